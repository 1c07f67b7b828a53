// SPDX-License-Identifier: MIT
#pragma once
// Colours that stay readable under the desktop's palette, light or dark. The
// program's own colours (a dark-blue mark, a grey output box, an etched rule)
// hold where the palette is light; a dark palette gets the nearest colour
// that reads, measured the way WCAG 2 measures contrast [WCAG21].

#include <QColor>

class QPalette;

namespace cirranox {

// The dark blue of the marks beside results.
inline const QColor kMarkBlue(0, 0, 192);
// The grey of the Output box, under black text.
inline const QColor kOutputGrey(192, 192, 192);

// WCAG 2 AA for body text.
constexpr double kMinimumContrast = 4.5;

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double relativeLuminance(const QColor& colour);
// (lighter + 0.05) / (darker + 0.05), from 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// `wanted`, or where it does not reach kMinimumContrast on `background`, the
// least change of it toward white or black that does.
QColor readableOn(const QColor& wanted, const QColor& background);

// A palette whose windows are darker than their text.
bool isDark(const QPalette& palette);

// `from` moved `share` (0 to 1) of the way to `to`.
QColor blend(const QColor& from, const QColor& to, double share);

} // namespace cirranox
