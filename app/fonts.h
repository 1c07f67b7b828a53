// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

#include <initializer_list>

class QApplication;
class QWidget;

namespace cirranox {

// The dialog font the fixed layouts were drawn for, as the default of every
// window. A desktop theme may set its own, which menus and dialogs then follow.
void setDefaultFont(QApplication& app);

// The font of the fixed layouts: 8.25 pt Arial (Liberation Sans on Linux,
// its metric twin). Every property is set, so nothing of a desktop theme's
// font, nor of its per-class fonts, reaches the controls under it.
QFont layoutFont();
// `window`'s own controls keep layoutFont() whatever the desktop's font.
void keepLayoutFont(QWidget& window);

// The bold Arial the captions were drawn with, at sizes such as 8.25 or
// 9.75 pt that .ui font properties cannot hold.
QFont captionFont(qreal points);
void setFonts(std::initializer_list<QWidget*> widgets, const QFont& font);

} // namespace cirranox
