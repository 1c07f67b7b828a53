// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

class QAccessibleInterface;
class QComboBox;

namespace cirranox {

// Has screen readers say the new choice of `box` each time the user changes it
// from the keyboard, followed by what `consequence` then says (an answer that
// changed with it), if anything; the choice itself is read with the box on
// focus. From the open list, where a reader follows the list itself, only the
// consequence is said, once the list has closed.
void speakChoices(QComboBox* box, std::function<QString()> consequence = {});

// The interface of a pick-only list box, for the factory.
QAccessibleInterface* newComboBoxAccessible(QComboBox* box);

} // namespace cirranox
