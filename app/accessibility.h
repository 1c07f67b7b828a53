// SPDX-License-Identifier: MIT
#pragma once
// What a screen reader hears beyond Qt's own: a label that shows a value
// reads its caption with the value, a new result is announced once, and
// decoration (rule lines, blank labels) stays out of the way.

#include <QString>

#include <functional>

class QAccessibleEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QObject;
class QWidget;

namespace cirranox {

// From now on `label` reads as its accessible name followed by what it shows,
// "Wind chill: -8.9 °F", and by the accessible name of `qualifier` when that
// has one (the heat risk and its advice beside a heat index). The name is
// worked out when a screen reader reaches the label, so a clock that ticks
// sends nothing. `caption`, the label beside it that the name takes the place
// of, and `qualifier` are not read on their own: flat review meets each once.
void readAsValue(QLabel* label, QLabel* caption, QLabel* qualifier = nullptr);

// Runs `refresh` whenever a screen reader reads `label`, while `context`
// lives: a clock that stands still out of sight shows the time of the reading.
void refreshBeforeReading(QLabel* label, QObject* context, std::function<void()> refresh);

// Shows `text` in a label and tells screen readers of its new name, which Qt
// leaves unsaid for a label with an accessible name of its own.
void showText(QLabel* label, const QString& text);

// Shows `text` in a label marked by readAsValue and, unless told not to,
// announces the new value once (an empty one is not announced).
void showValue(QLabel* label, const QString& text, bool announceIt = true);
// The same, for a value whose marks a screen reader would not make sense of:
// `spoken` is what it reads ("22:00 on the previous day" for "22:00 (−1)").
void showValue(QLabel* label, const QString& text, const QString& spoken, bool announceIt = true);

// Has screen readers say `message` once, now, about `source`.
void announce(QWidget* source, const QString& message);

// What a screen reader reads as the name of `widget`.
QString spokenName(QWidget* widget);

// Sends an accessibility event of the program's own. A watcher, when set,
// sees each one first: the offscreen platform has no bridge to deliver them.
void sendAccessibilityEvent(QAccessibleEvent& event);
using AccessibilityWatcher = void (*)(QAccessibleEvent& event);
void watchAccessibilityEvents(AccessibilityWatcher watcher);

// Qt's line edit takes its first caret position for a move and reports it on
// the first focus, just before the focus itself; Orca then counts the box as
// already spoken and says nothing. Settles the caret of every box in `window`
// once it is built.
void settleCarets(QWidget* window);

// Has screen readers say the new choice of `box` each time the user changes it
// from the keyboard, followed by what `consequence` then says (an answer that
// changed with it), if anything; the choice itself is read with the box on
// focus. From the open list, where a reader follows the list itself, only the
// consequence is said, once the list has closed.
void speakChoices(QComboBox* box, std::function<QString()> consequence = {});

// Empties `box` with no word to screen readers of its text, caret or
// selection going: the program empties it, not the user, and a reader would
// say "selection deleted" or "text unselected" as if the user had.
void emptyQuietly(QLineEdit* box);

// A screen reader that asks about a control while it is hidden (the main
// window is built behind the splash, the panels wait behind the one in front)
// keeps "not visible" for it: Qt later reports "showing", never "visible", and
// flat review skipped the whole window. So nothing about a hidden control
// reaches the reader but its showing, hiding and end, and the page area lists
// only the panel in front: the reader first asks about a control once it
// shows. Whether `event` is passed on.
bool reachesScreenReaders(const QAccessibleEvent& event);

// Installs the accessible interfaces for labels, rule lines, text boxes and
// list boxes, and keeps screen readers from hearing of controls that are not
// on screen. Call once at start-up.
void installWidgetAccessibility();

} // namespace cirranox
