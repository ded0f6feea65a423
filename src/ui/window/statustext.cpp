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

QString iterations(std::int32_t count, bool interrupted, std::optional<std::int32_t> bestFrom)
{
    QString text = QStringLiteral("%1 itérations").arg(count);
    if (interrupted)
        text += QStringLiteral(" (interrompue)");
    if (bestFrom)
        text += QStringLiteral(" (meilleur des itérations %1 à %2)").arg(*bestFrom).arg(count);
    return text;
}

} // namespace lacunex::statustext
