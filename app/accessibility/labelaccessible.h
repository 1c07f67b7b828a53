// SPDX-License-Identifier: MIT
#pragma once
// A label that shows a value reads its caption with the value, and a label
// with nothing to say stays out of a screen reader's way.

#include <QString>

#include <functional>

class QAccessibleInterface;
class QLabel;
class QObject;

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

// The interface of a text label (not a picture), for the factory.
QAccessibleInterface* newLabelAccessible(QLabel* label);

} // namespace cirranox
