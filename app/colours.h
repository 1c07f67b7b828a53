// SPDX-License-Identifier: MIT
#pragma once
// Every fixed colour of the program, and how colours stay readable under the
// desktop's palette, light or dark. The program's own colours (a dark-blue
// mark, a grey output box, an etched rule) hold where the palette is light; a
// dark palette gets the nearest colour that reads, measured the way WCAG 2
// measures contrast [WCAG21].

#include <QColor>
#include <QString>

class QPalette;

namespace cirranox {

// The dark blue of the marks beside results.
inline const QColor kMarkBlue(0, 0, 192);
// The grey of the Output box, under black text.
inline const QColor kOutputGrey(192, 192, 192);
inline const QColor kOutputText(Qt::black);
// The etched rules across the main window: a grey shadow line over a white
// highlight line.
inline const QColor kRuleShadow(128, 128, 128);
inline const QColor kRuleHighlight(Qt::white);
// The captions drawn on the splash and About pictures, which are dark.
inline const QColor kArtworkText(Qt::white);
// The About window's close button: the captions' white over a veil of the
// picture's night blue, so the sky shows through, thicker under the pointer or
// the focus and when pressed; its edge the white half seen through.
inline const QColor kVeil(8, 20, 52, 170);
inline const QColor kVeilHover(40, 60, 110, 200);
inline const QColor kVeilPressed(70, 90, 140, 220);
inline const QColor kVeilEdge(255, 255, 255, 170);

// The printed charts' shades, mildest first: the NWS frostbite blues and
// purple [NWS-WCCHART], Environment Canada's blues to violet [MSC-WCCHART],
// and the NWS heat index yellows to red [NWS-HICHART]. Shown under any
// palette: a chart reads as the services print it.
constexpr QRgb kFrostbiteShades[] = {0xa9d8f5, 0x5b8fd8, 0x40208c};
constexpr QRgb kCanadaShades[] = {0xbfe3f5, 0x6fa8dc, 0x3d5fb0, 0x5b1f8f};
constexpr QRgb kHeatShades[] = {0xffff99, 0xffd700, 0xff8c00, 0xc00000};

// WCAG 2 AA for body text.
constexpr double kMinimumContrast = 4.5;

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double relativeLuminance(const QColor& colour);
// (lighter + 0.05) / (darker + 0.05), from 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// `wanted`, or where it does not reach kMinimumContrast on `background`, the
// least change of it toward white or black that does.
QColor readableOn(const QColor& wanted, const QColor& background);

// Black or white, whichever reads better on `ground` (black where they tie).
QColor blackOrWhiteOn(const QColor& ground);

// A reference page's colours under `palette`: a light theme gets a pale blue
// table header and a dark grey note, a dark one the same relief in its own
// shades, each readable on its ground.
struct PageColours
{
    QColor header;
    QColor headerText;
    QColor note;
};
PageColours pageColours(const QPalette& palette);

// `colour` as a style sheet writes it, alpha and all: "rgba(8, 20, 52, 170)".
QString styleSheetColour(const QColor& colour);

// A palette whose windows are darker than their text.
bool isDark(const QPalette& palette);

// `from` moved `share` (0 to 1) of the way to `to`.
QColor blend(const QColor& from, const QColor& to, double share);

} // namespace cirranox
