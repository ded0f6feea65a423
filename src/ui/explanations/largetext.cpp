/*
 * Reads and writes the larger-text choice under one QSettings key, and gives off when nothing is
 * stored yet.
 */
#include "largetext.h"

#include <QSettings>
#include <QString>

namespace lacunex {

namespace {

constexpr const char *LargeTextKey = "explanations/largeText";

} // namespace

bool largeTextStored()
{
    return QSettings().value(QLatin1String(LargeTextKey), false).toBool();
}

void storeLargeText(bool on)
{
    QSettings().setValue(QLatin1String(LargeTextKey), on);
}

} // namespace lacunex
