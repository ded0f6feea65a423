#include "statustext.h"

#include <QCoreApplication>
#include <QLocale>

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
    QString text = QCoreApplication::translate("StatusText", "%Ln itérations", nullptr, count);
    if (interrupted)
        text += QCoreApplication::translate("StatusText", " (interrompue)");
    if (bestFrom)
        text += QCoreApplication::translate("StatusText", " (meilleur des itérations %1 à %2)")
                    .arg(QLocale().toString(*bestFrom))
                    .arg(QLocale().toString(count));
    return text;
}

} // namespace lacunex::statustext
