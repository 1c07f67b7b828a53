// SPDX-License-Identifier: MIT
#pragma once
// Answers the user can take away: selectable with the mouse and the keyboard,
// a Tab stop, and copied whole by Ctrl+C or the context menu's "Copy".

#include <QString>

class QAction;
class QLabel;
class QLineEdit;
class QWidget;

namespace cirranox {

// Makes `result` copyable. `unit`, when given, is the label beside it that
// shows the unit; a copy takes the number with it ("105.2 °F").
void makeCopyable(QLabel* result, const QLabel* unit = nullptr);
void makeCopyable(QLineEdit* result, const QLabel* unit = nullptr);

// Puts `action` in the context menu of a copyable `result`, after "Copy".
void addToAnswerMenu(QWidget* result, QAction* action);

// What a copy of `result` takes: the part selected, when only a part is;
// otherwise the whole answer with its unit. Empty for an empty result.
QString answerToCopy(const QWidget* result);

} // namespace cirranox
