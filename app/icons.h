// SPDX-License-Identifier: MIT
#pragma once

class QIcon;
class QPixmap;

namespace cirranox {

// The application icon, drawn from its bitmaps at the size asked for.
QIcon applicationIcon();
// The application icon, `side` pixels square at the screens' density.
QPixmap iconPicture(int side);
// An icon of no pictures, for a window no desktop shows an icon for (no
// title bar, no taskbar entry): a null QIcon would give it the application's,
// decoded at every size and sent to the window manager for nothing.
QIcon noIcon();

} // namespace cirranox
