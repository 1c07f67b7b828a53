// SPDX-License-Identifier: MIT
#pragma once
// A value the program will not work with: the user is told why, then finds
// the box that holds it ready for retyping.

#include <QString>

class QWidget;

namespace cirranox {

class Platform;

// Shows `message` over `asker`'s window and, once it is closed, gives `box`
// the focus with its text selected, so what is typed next replaces it.
void refuse(Platform& platform, QWidget* asker, QWidget* box, const QString& message);

} // namespace cirranox
