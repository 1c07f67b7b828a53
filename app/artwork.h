// SPDX-License-Identifier: MIT
#pragma once

class QColor;
class QPixmap;
class QString;
class QWidget;

namespace cirranox {

// A picture from the resources at the screens' pixel density: "name@2x.png"
// beside "name.png" where the density is above 1 and such a file exists.
// Decoded directly, so no copy stays in QPixmapCache.
QPixmap picture(const QString& path);

// Text drawn in `colour` on every label of `window` (the splash and About
// pictures are dark); the labels keep no background of their own.
void setTextColour(QWidget& window, const QColor& colour);

} // namespace cirranox
