// SPDX-License-Identifier: MIT
#pragma once
// A number as a box takes it: bare, or followed by the unit the box shows, as
// an answer is copied ("100.0 °C", "49 %"), so an answer pastes back into a box.
// Kept apart from readNumber, which reads the number alone.

#include "numbers.h"

namespace cirranox {

// readNumber's rules for the number, and then:
// - a unit the program writes may follow it, with or without white space
//   between; one of `unit`'s spellings ("mph" for "MPH", "mb" for
//   "millibars") passes, any other known unit is WrongUnit, with
//   `typedUnit` and `boxUnit` set. A box with no unit (`unit` empty) takes
//   none.
// - where the locale's decimal separator is not "," and the text would be a
//   number with "." in place of its one ",", it is OtherDecimalSeparator
//   ("1,5" in English), not a bare NotANumber.
NumberReading readBoxNumber(QStringView text, QStringView unit, const QLocale& locale);

} // namespace cirranox
