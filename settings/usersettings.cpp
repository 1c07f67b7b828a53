// SPDX-License-Identifier: MIT
#include "usersettings.h"

#include "numbers/geometry.h"
#include "numbers/numbers.h"

#include <cmath>

namespace cirranox::settings {

namespace {

// A stored edge beyond this is not a place any desktop has.
constexpr double kMaxStoredTwips = 15.0 * 100000;

std::optional<int> edgeFrom(const QString& text, const QLocale& locale)
{
    // A missing key reads as empty text, so it ends here as no edge rather than as 0.
    if (text.isEmpty())
        return std::nullopt;
    const std::optional<double> twips = parseNumber(text, locale);
    // The limit is 1,500,000 twips to either side, tested before the rounding below so that a huge
    // stored number never reaches the int conversion.
    if (!twips || std::fabs(*twips) > kMaxStoredTwips)
        return std::nullopt;
    // Single precision, as the edges are written.
    return twipsToPixels(int(std::lround(float(*twips))));
}

QString edgeText(int pixels)
{
    // Narrowed to float as edgeFrom narrows what it parses, so both directions work at one
    // precision.
    return numberToText(float(pixelsToTwips(pixels)));
}

} // namespace

UserSettings loadUserSettings(const Store& store, const QLocale& locale)
{
    // The order of the keys fixes the indexes below: 0 top, 1 left, 2 on top, 3 zone.
    const QStringList stored =
        store.readSettings({kWindowTop, kWindowLeft, kAlwaysOnTop, kTimeZone});
    UserSettings values;
    values.place.top = edgeFrom(stored.value(0), locale);
    values.place.left = edgeFrom(stored.value(1), locale);
    // An exact, case-sensitive match: a missing key or another spelling reads as off.
    values.keepOnTop = stored.value(2) == kTrue;
    values.zone = stored.value(3);
    return values;
}

bool loadKeepOnTop(const Store& store)
{
    return store.readSetting(kAlwaysOnTop) == kTrue;
}

bool saveWindowPlace(Store& store, QPoint topLeft)
{
    // Both edges go in one call, so a failed write can't pair a new top with an old left.
    return store.writeSettings(
        {{kWindowTop, edgeText(topLeft.y())}, {kWindowLeft, edgeText(topLeft.x())}});
}

bool saveKeepOnTop(Store& store, bool onTop)
{
    return store.writeSetting(kAlwaysOnTop, QString(onTop ? kTrue : kFalse));
}

} // namespace cirranox::settings
