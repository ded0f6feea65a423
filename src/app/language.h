#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace lacunex {

// The languages the program speaks. French is the language its texts are written in.
enum class Language { French, English };

// The language for the user's list of preferred languages, best first, as
// QLocale::uiLanguages() gives it: the first entry that is French or English wins, and the
// C/POSIX locale ("C", no language chosen) counts as French; a list that names neither
// gives English, the program's only translation.
Language languageFor(const QStringList &uiLanguages);

// The language of the user's environment (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
Language systemLanguage();

// The translations of one language: the program's own (in French, only its plural forms)
// and, in French, Qt's own texts (dialogs, buttons, the command line's usage). Usable
// before an application object exists; install() needs one.
class Translations {
public:
    explicit Translations(Language language);
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // Installs the translators in the application and makes the default locale's numbers
    // those of the language (decimal comma in French, point in English). The translators
    // leave the application when this object goes.
    void install();

    // The translation of a text marked with QT_TRANSLATE_NOOP, without an application
    // object: for the lines written before one exists, or when it could not start.
    QString translate(const char *context, const char *sourceText) const;

private:
    Language language_;
    QTranslator program_;
    QTranslator qt_;
};

} // namespace lacunex
