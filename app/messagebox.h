// SPDX-License-Identifier: MIT
#pragma once

#include <QMessageBox>

#include <memory>

class QString;
class QWidget;

namespace cirranox {

// The program's message box, built but not shown: the text, an OK button, no
// icon, the title "Cirranox", over the window that holds `parent`, in the
// application's message font whatever the asking panel's own font. The
// desktop platform shows it (QtPlatform's box maker).
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, const QString& text);

} // namespace cirranox
