// SPDX-License-Identifier: MIT
#pragma once
// The window states in which the desktop, not the user, has the window's size
// and place, asked the same way by the main window and the maximise guard.

#include <Qt>

namespace cirranox {

// Maximised or full screen: a size the desktop chose.
inline constexpr Qt::WindowStates kEnlargedStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// Neither minimised nor enlarged: pos() and size() are the user's own.
constexpr bool isNormalState(Qt::WindowStates states)
{
    return !(states & (Qt::WindowMinimized | kEnlargedStates));
}

} // namespace cirranox
