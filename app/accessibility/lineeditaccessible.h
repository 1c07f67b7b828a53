// SPDX-License-Identifier: MIT
#pragma once

class QAccessibleInterface;
class QLineEdit;
class QWidget;

namespace cirranox {

// Qt's line edit takes its first caret position for a move and reports it on
// the first focus, just before the focus itself; Orca then counts the box as
// already spoken and says nothing. Settles the caret of every box in `window`
// once it is built. Seen with Qt 6.4.2 (Debian 12), not yet tried on 6.8
// (Debian 13); no Qt bug report found.
void settleCarets(QWidget* window);

// The interface of a single-line text box, for the factory.
QAccessibleInterface* newLineEditAccessible(QLineEdit* edit);

} // namespace cirranox
