// SPDX-License-Identifier: MIT
#include "colours.h"

#include <QPalette>

#include <algorithm>
#include <array>

namespace cirranox {

namespace {

// y with y^5 = a, by Newton's method from 1; a in (0, 1].
constexpr double fifthRoot(double a)
{
    double y = 1.0;
    for (int i = 0; i < 60; ++i)
        y = (4.0 * y + a / (y * y * y * y)) / 5.0;
    return y;
}

// The sRGB transfer function [WCAG21] of each 8-bit channel value, worked out
// when the program is compiled. bench_startup, given a build that calls
// std::pow at run time as OTHER, shows that build about 170 KiB larger 2 s
// after start. x^2.4 is x^2 times the fifth root of x^2.
constexpr auto kLinear = [] {
    std::array<double, 256> table{};
    for (int v = 0; v < 256; ++v) {
        const double c = v / 255.0;
        const double x = (c + 0.055) / 1.055;
        table[v] = c <= 0.04045 ? c / 12.92 : x * x * fifthRoot(x * x);
    }
    return table;
}();

} // namespace

double relativeLuminance(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return 0.2126 * kLinear[rgb.red()] + 0.7152 * kLinear[rgb.green()] +
           0.0722 * kLinear[rgb.blue()];
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor blend(const QColor& from, const QColor& to, double share)
{
    const QColor f = from.toRgb();
    const QColor t = to.toRgb();
    auto mix = [share](double a, double b) { return a + (b - a) * share; };
    return QColor::fromRgbF(float(mix(f.redF(), t.redF())), float(mix(f.greenF(), t.greenF())),
                            float(mix(f.blueF(), t.blueF())));
}

QColor readableOn(const QColor& wanted, const QColor& background)
{
    if (contrastRatio(wanted, background) >= kMinimumContrast)
        return wanted;
    // Toward whichever end lies farther from the background; white and black
    // reach 4.5:1 on any colour, so one of them always does.
    const QColor end = contrastRatio(Qt::white, background) >= contrastRatio(Qt::black, background)
                           ? QColor(Qt::white)
                           : QColor(Qt::black);
    for (int step = 1; step <= 20; ++step) {
        const QColor candidate = blend(wanted, end, step / 20.0);
        if (contrastRatio(candidate, background) >= kMinimumContrast)
            return candidate;
    }
    return end;
}

QColor blackOrWhiteOn(const QColor& ground)
{
    return contrastRatio(Qt::black, ground) >= contrastRatio(Qt::white, ground) ? QColor(Qt::black)
                                                                                : QColor(Qt::white);
}

PageColours pageColours(const QPalette& palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const QColor header = blend(base, palette.color(QPalette::Highlight), 0.2);
    return {header, readableOn(text, header), readableOn(blend(text, base, 0.3), base)};
}

QString styleSheetColour(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(rgb.red())
        .arg(rgb.green())
        .arg(rgb.blue())
        .arg(rgb.alpha());
}

bool isDark(const QPalette& palette)
{
    return relativeLuminance(palette.color(QPalette::Window)) <
           relativeLuminance(palette.color(QPalette::WindowText));
}

} // namespace cirranox
