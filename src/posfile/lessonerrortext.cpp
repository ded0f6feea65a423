/*
 * Turns a refused lesson's LessonError into one translated sentence. problemText maps each problem
 * to a French source text. The QT_TRANSLATE_NOOP marks let translation tools collect these texts
 * without translating them there. text() does the run-time lookup in the "LessonFile" context.
 * lessonErrorText then fills the placeholders and adds the "Leçon refusée" prefix, with the line
 * number when the error has one.
 */
#include "lessonerrortext.h"

#include <QCoreApplication>

namespace lacunex::posfile {

namespace {

// The context of this file's texts in the translations.
constexpr const char *Context = "LessonFile";

QString text(const char *sourceText)
{
    // Context must equal the literal in every QT_TRANSLATE_NOOP mark; otherwise no translation is
    // found and the French source text is shown.
    return QCoreApplication::translate(Context, sourceText);
}

// The sentence for a problem; %1 stands for the field's key where it has one (for an
// unknown version: the version found, then %2 the version read).
const char *problemText(LessonProblem problem)
{
    switch (problem) {
    case LessonProblem::None:
        // None has no sentence, so lessonErrorText would give only the prefix.
        return "";
    case LessonProblem::NotALesson:
        return QT_TRANSLATE_NOOP("LessonFile", "ce fichier n'est pas une leçon de Lacunex.");
    case LessonProblem::UnknownVersion:
        return QT_TRANSLATE_NOOP("LessonFile",
                                 "leçon de version « %1 », que ce programme ne sait pas lire "
                                 "(il lit la version %2).");
    case LessonProblem::BadLine:
        return QT_TRANSLATE_NOOP("LessonFile",
                                 "ligne sans « : », alors qu'une leçon n'a que des lignes "
                                 "« champ: valeur ».");
    case LessonProblem::UnknownField:
        return QT_TRANSLATE_NOOP("LessonFile", "champ inconnu « %1 ».");
    case LessonProblem::RepeatedField:
        return QT_TRANSLATE_NOOP("LessonFile", "le champ « %1 » est déjà donné plus haut.");
    case LessonProblem::BadNumber:
        return QT_TRANSLATE_NOOP("LessonFile",
                                 "nombre incorrect ou hors limites dans le champ « %1 ».");
    case LessonProblem::BadValue:
        return QT_TRANSLATE_NOOP("LessonFile", "valeur inconnue dans le champ « %1 ».");
    case LessonProblem::BadText:
        return QT_TRANSLATE_NOOP("LessonFile",
                                 "texte qui n'est pas en UTF-8 ou contient des caractères de "
                                 "contrôle.");
    case LessonProblem::RepeatedPosition:
        return QT_TRANSLATE_NOOP("LessonFile", "ce numéro de position est déjà donné plus haut.");
    case LessonProblem::TooManyPositions:
        return QT_TRANSLATE_NOOP("LessonFile", "plus de 256 positions.");
    case LessonProblem::MissingField:
        return QT_TRANSLATE_NOOP("LessonFile", "il manque le champ « %1 ».");
    case LessonProblem::TooLarge:
        return QT_TRANSLATE_NOOP("LessonFile", "fichier trop grand pour une leçon.");
    }
    // Reached only for a value the switch does not list.
    return "";
}

} // namespace

QString lessonErrorText(const LessonError &error)
{
    QString sentence = text(problemText(error.problem));
    // Only this problem has two placeholders. With version "7" found, %1 becomes 7 and %2 becomes
    // LessonVersion.
    if (error.problem == LessonProblem::UnknownVersion)
        sentence =
            sentence.arg(QString::fromStdString(error.version), QString::number(LessonVersion));
    else if (sentence.contains(QStringLiteral("%1")))
        sentence = sentence.arg(QString::fromStdString(error.field));
    if (error.line <= 0)
        return text(QT_TRANSLATE_NOOP("LessonFile", "Leçon refusée : %1")).arg(sentence);
    // The chained arg() calls fill the lowest remaining placeholder first: the line number goes
    // into %1, then the sentence into %2.
    return text(QT_TRANSLATE_NOOP("LessonFile", "Leçon refusée, ligne %1 : %2"))
        .arg(error.line)
        .arg(sentence);
}

} // namespace lacunex::posfile
