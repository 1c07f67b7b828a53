// SPDX-License-Identifier: MIT
// Every double the formulas can produce, by its bit pattern: formatting never
// crashes, shows no exponent or grouping, and reads back within half a step
// and the 15 significant digits (of the value or of 1000) it is taken to first.

#include "numbers/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace cirranox;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < sizeof(double))
        return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    for (int decimals = 0; decimals <= 2; ++decimals) {
        const QString shown = formatNumber(value, NumberPattern(decimals));
        if (!std::isfinite(value)) {
            if (!shown.isEmpty())
                std::abort();
            continue;
        }
        for (const QChar c : shown)
            if (!(c.isDigit() || c == u'.' || c == u'-'))
                std::abort();
        const auto back = parseNumber(shown);
        const double step = decimals == 0 ? 1.0 : decimals == 1 ? 0.1 : 0.01;
        if (!back ||
            std::fabs(*back - value) > step / 2 + std::max(std::fabs(value), 1000.0) * 1e-14)
            std::abort();
    }
    return 0;
}
