#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace lacunex {

namespace {

// Where the build embeds the program's translations.
const QString TranslationsFolder = QStringLiteral(":/i18n");

// The primary language of one entry of QLocale::uiLanguages(): "fr" for "fr-CA", "fr_FR".
QString primaryLanguage(const QString &entry)
{
    return entry.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

// The locale whose numbers go with the language: the user's own when it is of that
// language (its territory's conventions), otherwise the language's main one.
QLocale numbersLocale(Language language)
{
    const QLocale::Language wanted =
        language == Language::French ? QLocale::French : QLocale::English;
    const QLocale system = QLocale::system();
    if (system.language() == wanted)
        return QLocale(wanted, system.territory());
    return QLocale(wanted);
}

} // namespace

Language languageFor(const QStringList &uiLanguages)
{
    for (const QString &entry : uiLanguages) {
        const QString primary = primaryLanguage(entry);
        if (primary == QLatin1String("fr") || primary == QLatin1String("c") ||
            primary == QLatin1String("posix"))
            return Language::French;
        if (primary == QLatin1String("en"))
            return Language::English;
    }
    return Language::English;
}

Language systemLanguage()
{
    return languageFor(QLocale::system().uiLanguages());
}

Translations::Translations(Language language) : language_(language)
{
    if (language_ == Language::French) {
        // French is the texts' own language: the program's file holds only plural forms.
        (void)program_.load(QStringLiteral("lacunex_fr"), TranslationsFolder);
        (void)qt_.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    } else {
        // Qt's own texts are written in English: nothing of Qt's to load.
        (void)program_.load(QStringLiteral("lacunex_en"), TranslationsFolder);
    }
}

void Translations::install()
{
    if (!program_.isEmpty())
        QCoreApplication::installTranslator(&program_);
    if (!qt_.isEmpty())
        QCoreApplication::installTranslator(&qt_);
    QLocale::setDefault(numbersLocale(language_));
}

QString Translations::translate(const char *context, const char *sourceText) const
{
    const QString translated = program_.translate(context, sourceText);
    return translated.isEmpty() ? QString::fromUtf8(sourceText) : translated;
}

} // namespace lacunex
