// SPDX-License-Identifier: MIT
#pragma once
// The program's own accessibility events, and which of all events reach a
// screen reader.

#include <QString>

class QAccessibleEvent;
class QLineEdit;
class QWidget;

namespace cirranox {

// What a screen reader reads as the name of `widget`.
QString spokenName(QWidget* widget);

// Sends an accessibility event of the program's own. A watcher, when set,
// sees each one first: the offscreen platform has no bridge to deliver them.
void sendAccessibilityEvent(QAccessibleEvent& event);
using AccessibilityWatcher = void (*)(QAccessibleEvent& event);
void watchAccessibilityEvents(AccessibilityWatcher watcher);

// Empties `box` with no word to screen readers of its text, caret or
// selection going: the program empties it, not the user, and a reader would
// say "selection deleted" or "text unselected" as if the user had.
void emptyQuietly(QLineEdit* box);

// A screen reader that asks about a control while it is hidden (the main
// window is built behind the splash, the panels wait behind the one in front)
// keeps "not visible" for it: Qt later reports "showing", never "visible", and
// flat review skipped the whole window (Qt 6.4.2, Debian 12; not yet tried on
// 6.8, Debian 13; no Qt bug report found). So nothing about a hidden control
// reaches the reader but its showing, hiding and end, and the page area lists
// only the panel in front: the reader first asks about a control once it
// shows. Whether `event` is passed on.
bool reachesScreenReaders(const QAccessibleEvent& event);

} // namespace cirranox
