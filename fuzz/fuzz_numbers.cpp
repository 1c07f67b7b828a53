// SPDX-License-Identifier: MIT
// Any text a user can type or paste: reading it never crashes, and whatever
// reads as a number formats and reads back consistently.

#include "numbers/boxnumbers.h"
#include "numbers/numbers.h"

#include <QLocale>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace cirranox;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QLocale locales[] = {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)};
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QLocale& locale : locales) {
        const auto value = parseNumber(text, locale);
        // A box reads a number as it is and with its own unit after it.
        const NumberReading inBox = readBoxNumber(text + QStringLiteral(" °C"), u"°C", locale);
        if (value && inBox.value != value)
            std::abort();
        if (!value)
            continue;
        if (!std::isfinite(*value))
            std::abort();
        for (int decimals = 0; decimals <= 2; ++decimals) {
            const QString shown = formatNumber(*value, NumberPattern(decimals), locale);
            const auto back = parseNumber(shown, locale);
            if (!back)
                std::abort(); // what we show must read back as a number
            const double step = decimals == 0 ? 1.0 : decimals == 1 ? 0.1 : 0.01;
            if (std::fabs(*back - *value) > step / 2 + std::max(std::fabs(*value), 1000.0) * 1e-14)
                std::abort();
        }
        if (parseNumber(numberToText(*value)) != value)
            std::abort();
    }
    return 0;
}
