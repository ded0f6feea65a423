/*
 * Builds the sentence shown when a result file is refused. problemText picks the French source
 * sentence for the problem, which is then translated under Context. The field name fills the
 * sentence when it has a %1, and the line number is put in front when the error names a line.
 */
#include "resulterrortext.h"

#include <QCoreApplication>

namespace lacunex::posfile {

namespace {

// The context of this file's texts in the translations.
constexpr const char *Context = "ResultFile";

QString text(const char *sourceText)
{
    return QCoreApplication::translate(Context, sourceText);
}

// The sentence for a problem; %1 stands for the field where it has one.
const char *problemText(ResultProblem problem)
{
    // None gives an empty sentence, as does any value the switch does not list.
    switch (problem) {
    case ResultProblem::None:
        return "";
    case ResultProblem::NotAResult:
        return QT_TRANSLATE_NOOP("ResultFile", "ce fichier n'est pas un résultat de Lacunex.");
    case ResultProblem::UnknownVersion:
        return QT_TRANSLATE_NOOP("ResultFile",
                                 "résultat de version « %1 », que ce programme ne sait pas lire.");
    case ResultProblem::BadField:
        return QT_TRANSLATE_NOOP("ResultFile", "champ « %1 » incorrect, inconnu ou répété.");
    case ResultProblem::MissingField:
        return QT_TRANSLATE_NOOP("ResultFile", "le champ « %1 » manque.");
    case ResultProblem::BadRow:
        return QT_TRANSLATE_NOOP("ResultFile",
                                 "ligne de question incorrecte (six valeurs attendues : "
                                 "question, type, réponse, attendue, juste, indice).");
    case ResultProblem::TooLarge:
        return QT_TRANSLATE_NOOP("ResultFile", "fichier trop grand pour un résultat.");
    }
    return "";
}

} // namespace

QString resultErrorText(const ResultError &error)
{
    QString sentence = text(problemText(error.problem));
    // Only the texts for UnknownVersion, BadField and MissingField hold %1; checking first means
    // arg is only called on a sentence that has a place for the field.
    if (sentence.contains(QLatin1String("%1")))
        sentence = sentence.arg(QString::fromStdString(error.field));
    if (error.line == 0)
        return sentence;
    return text(QT_TRANSLATE_NOOP("ResultFile", "ligne %1 : %2")).arg(error.line).arg(sentence);
}

} // namespace lacunex::posfile
