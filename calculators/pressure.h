// SPDX-License-Identifier: MIT
#pragma once
// Pressure units the calculators share.

namespace cirranox {

// One inch of mercury at 0 °C under standard gravity, in hectopascals [NIST-SP811]
constexpr double kHpaPerInHg = 33.8639;

constexpr double inHgToHpa(double inHg)
{
    return inHg * kHpaPerInHg;
}
constexpr double hpaToInHg(double hpa)
{
    return hpa / kHpaPerInHg;
}

} // namespace cirranox
