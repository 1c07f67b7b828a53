// SPDX-License-Identifier: MIT
// The calculators' inputs as a user types them, one line a box: whatever the
// text, reading it never crashes, and every answer a formula gives is a finite
// number in its physical range, with its category for the severe indices.

#include "calculators/heatindex.h"
#include "calculators/humidity.h"
#include "calculators/psychrometer.h"
#include "calculators/severeindices.h"
#include "calculators/windchill.h"
#include "numbers/numbers.h"

#include <QList>
#include <QString>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace cirranox;

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

template <typename O> void finite(const O& outcome)
{
    if (outcome.ok())
        check(std::isfinite(outcome.value()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList boxes = text.split(u'\n');
    std::array<std::optional<double>, 3> in;
    for (int i = 0; i < 3; ++i)
        in[i] = parseNumber(boxes.value(i));
    const double a = in[0].value_or(0), b = in[1].value_or(0), c = in[2].value_or(0);

    finite(windChillF(a, b));
    finite(windChillC(a, b));
    const HeatIndex hi = heatIndexF(a, b);
    finite(hi);
    if (hi.ok())
        heatRisk(hi.value());
    const RelativeHumidity rh = relativeHumidityFromDewpoint(a, b);
    if (rh.ok())
        check(rh.value() >= 0 && rh.value() <= 100);
    const auto moisture = psychrometerMoisture(a, b, c);
    if (moisture.ok())
        check(moisture->relativeHumidity >= 0 && moisture->relativeHumidity <= 100 &&
              std::isfinite(moisture->dewpointC) && moisture->dewpointC <= a + 1e-9);
    for (SevereIndex index : {SevereIndex::TotalTotals, SevereIndex::KIndex,
                              SevereIndex::LiftedIndex, SevereIndex::Sweat, SevereIndex::Cape}) {
        const auto band = interpretSevere(index, a);
        const SevereDomain domain = severeDomain(index);
        // Inside its domain every value has a category, outside none.
        check(band.has_value() == (a >= domain.min && a <= domain.max));
        if (band)
            check(severeAnswer(*band, a, QLocale::c()).endsWith(u'.'));
    }
    return 0;
}
