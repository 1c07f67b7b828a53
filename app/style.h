// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

#include <initializer_list>

class QApplication;
class QColor;
class QIcon;
class QLabel;
class QPalette;
class QPixmap;
class QString;
class QWidget;

namespace cirranox {

// Everything the program sets up once its QApplication exists: the four below.
void setUpApplication(QApplication& app);

// Names the program to the desktop (application, organisation, version,
// desktop file) and gives every window the application icon.
void setApplicationIdentity();
// What a screen reader hears of the tab strip, labels and rule lines.
void installAccessibility();
// The style Qt chose (the desktop's, or -style's), with dialog buttons that
// take icons only from the desktop's icon theme.
void installStyle();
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

// Text drawn in `colour` on every label of `window` (the splash and About
// pictures are dark); the labels keep no background of their own.
void setTextColour(QWidget& window, const QColor& colour);

// A picture from the resources at the screens' pixel density: "name@2x.png"
// beside "name.png" where the density is above 1 and such a file exists.
// Decoded directly, so no copy stays in QPixmapCache.
QPixmap picture(const QString& path);
// The application icon, `side` pixels square at the screens' density.
QPixmap iconPicture(int side);
// An icon of no pictures, for a window no desktop shows an icon for (no
// title bar, no taskbar entry): a null QIcon would give it the application's,
// decoded at every size and sent to the window manager for nothing.
QIcon noIcon();

} // namespace cirranox
