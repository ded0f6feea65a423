/*
 * Turns the numbers and states the session reports into the status line's texts, each passed
 * through QCoreApplication::translate under the "StatusText" context so the translations apply.
 * Numbers shown inside sentences are formatted with the current QLocale.
 */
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
    // Passing `count` as translate's last argument fills %Ln with the locale's digit grouping and
    // picks the plural form the translation gives for that count.
    QString text = QCoreApplication::translate("StatusText", "%Ln itérations", nullptr, count);
    if (interrupted)
        text += QCoreApplication::translate("StatusText", " (interrompue)");
    if (bestFrom)
        text += QCoreApplication::translate("StatusText", " (meilleur des itérations %1 à %2)")
                    .arg(QLocale().toString(*bestFrom))
                    .arg(QLocale().toString(count));
    return text;
}

QString broughtIntoRange(const QString &field, long long typed, int value, int minimum, int maximum)
{
    const QLocale locale;
    // The single multi-argument arg() fills %1 to %5 in one pass, so a field name that itself
    // contains "%2" is not filled again.
    return QCoreApplication::translate("StatusText", "« %1 » va de %2 à %3 : %4 est devenu %5")
        .arg(field, locale.toString(minimum), locale.toString(maximum), locale.toString(typed),
             locale.toString(value));
}

QString editWaitsForExercise()
{
    return QCoreApplication::translate(
        "StatusText", "Les positions ne changent pas pendant l'exercice (Échap ou F4 le termine).");
}

} // namespace lacunex::statustext
