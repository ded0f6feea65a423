#include "statustext.h"

namespace lacunex::statustext {

QString searchTime(std::uint64_t milliseconds)
{
    return QStringLiteral("%1 ms").arg(milliseconds);
}

QString workingMinHeight(std::int32_t minHeight)
{
    return QStringLiteral("dYmin = %1").arg(minHeight);
}

QString iterations(std::int32_t count, bool interrupted)
{
    return QStringLiteral("%1 itérations").arg(count) +
           (interrupted ? QStringLiteral(" (interrompue)") : QString());
}

} // namespace lacunex::statustext
