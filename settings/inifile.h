// SPDX-License-Identifier: MIT
#pragma once
// The program's few keys in a settings text, read and changed line by line.
// Everything else in the text (comments, other sections and keys, bytes that
// are not UTF-8, a byte order mark, CRLF line ends) is passed through as it
// is, and a value is only ever text: nothing is deserialised.

#include "settingskeys.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace cirranox::ini {

// Each key's value in the text's [Options] section, in the keys' order; a
// missing key reads as the empty text. Where a key is given twice, the last
// line counts.
QStringList readValues(const QByteArray& text, const QList<settings::Key>& keys);

// The text with each entry's line in [Options] given its new value. A key not
// there yet gets a line after the section's last key, a missing section is
// added at the end. A new key's line ends as the line it follows; where that
// has no line end, and in a new section, as the text's first line does.
QByteArray withValues(const QByteArray& text, const QList<settings::Entry>& entries);

} // namespace cirranox::ini
