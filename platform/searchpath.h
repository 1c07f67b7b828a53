// SPDX-License-Identifier: MIT
#pragma once
// The folders the program searches for other programs. A relative entry in
// PATH ("bin", "." or an empty one, which means the current folder) would run
// whatever lies in the folder the program was started from: the D-Bus
// library, finding no session bus, starts "dbus-launch" through PATH.

#include <QByteArray>
#include <QByteArrayView>

#include <optional>

namespace cirranox {

// `path` (a PATH value) with only its absolute entries, in their order;
// nothing when none is left.
std::optional<QByteArray> absoluteSearchPath(QByteArrayView path);

// Makes the process's own PATH that, before anything can start a helper, so
// every program it starts inherits it too. Where no entry is left PATH is
// removed, and the C library searches its default folders, never the current
// one (an empty PATH would mean the current folder).
void keepOnlyAbsoluteSearchPath();

} // namespace cirranox
