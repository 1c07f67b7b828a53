// SPDX-License-Identifier: MIT
#pragma once
// The clocks' labels: selectable, changed every second, and painted as
// cheaply as plain labels.

#include <QString>

class QLabel;

namespace cirranox {

// Qt paints a selectable label through a text document that is laid out
// again, several times over, at each change of text, and the layout inside
// the paint asks for a second paint. At rest, with no focus and nothing
// selected, `clock` is painted instead as Qt paints a plain label, to the
// same pixels; while the user selects in it or has reached it with the
// keyboard, Qt paints it as ever. Seen with Qt 6.4.2 (Debian 12), not yet
// on 6.8 (Debian 13); no Qt bug report found.
void paintPlainlyAtRest(QLabel* clock);

// Shows `text` in `clock` with one paint, and none when the text is the same.
void showClockText(QLabel* clock, const QString& text);

} // namespace cirranox
