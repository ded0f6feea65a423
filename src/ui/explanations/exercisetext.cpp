#include "exercisetext.h"

#include <QCoreApplication>
#include <QStringList>

#include <vector>

namespace lacunex {

namespace {

// The groups of a sorted list of question numbers: runs of three or more as "1 à 5",
// the others one by one.
QStringList numberGroups(const std::vector<std::int32_t> &numbers)
{
    QStringList groups;
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t end = i + 1;
        while (end < numbers.size() && numbers[end] == numbers[end - 1] + 1)
            ++end;
        if (end - i >= 3) {
            groups << QCoreApplication::translate("ExerciseText", "%1 à %2")
                          .arg(numbers[i])
                          .arg(numbers[end - 1]);
        } else {
            for (; i < end; ++i)
                groups << QString::number(numbers[i]);
        }
        i = end;
    }
    return groups;
}

// "1 à 5, 8 et 11".
QString numberList(const std::vector<std::int32_t> &numbers, const QString &lastSeparator)
{
    QStringList parts = numberGroups(numbers);
    if (parts.size() < 2)
        return parts.join(QString());
    const QString last = parts.takeLast();
    return parts.join(QStringLiteral(", ")) + lastSeparator + last;
}

// More groups than this make the status line too long to read: it gives their count.
constexpr qsizetype StatusGroups = 6;

// The lines of a status text as one line: each ended by a stop unless it has its own.
QString oneLine(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        const QChar last = lines[i].isEmpty() ? QChar() : lines[i].back();
        if (last != QLatin1Char('.') && last != QLatin1Char('?') && last != QLatin1Char('!'))
            lines[i] += QLatin1Char('.');
    }
    return lines.join(QLatin1Char(' '));
}

bool onIntervalLine(IntervalPlace place)
{
    return place == IntervalPlace::OnTop || place == IntervalPlace::OnBottom;
}

} // namespace

QString ExerciseText::question()
{
    return tr("Quelle position arrête le rectangle à droite ?");
}

QString ExerciseText::entryName(const Exercise &exercise, std::int32_t index)
{
    if (index < 0)
        return tr("le bord gauche");
    if (index >= exercise.rightBorder())
        return tr("le bord droit");
    const Position &p = exercise.points()[index];
    return tr("la position %1 (%2, %3)").arg(p.number).arg(p.x).arg(p.y);
}

QString ExerciseText::askingStatus(const Exercise &exercise)
{
    QString text = numberedQuestion(exercise);
    if (exercise.score().answered > 0)
        text += QLatin1Char('\n') + tr("Score : %1").arg(score(exercise.score()));
    return text;
}

QString ExerciseText::feedback(const Exercise &exercise, const AnswerGrade &grade)
{
    const ExerciseQuestion &q = exercise.questions()[static_cast<std::size_t>(grade.question - 1)];
    const QString chosen = entryName(exercise, grade.chosen);
    switch (grade.mistake) {
    case AnswerMistake::None:
        if (grade.chosen >= exercise.rightBorder())
            return tr("Juste : après G, aucune position n'a son y strictement entre %1 et %2 ; "
                      "le bord droit arrête le rectangle.")
                .arg(q.top)
                .arg(q.bottom);
        return tr("Juste : %1 est la première après G, par x, dont le y est strictement "
                  "entre %2 et %3.")
            .arg(chosen)
            .arg(q.top)
            .arg(q.bottom);
    case AnswerMistake::NotAfterLeft:
        if (grade.chosen == q.leftIndex)
            return tr("Non : %1 est G lui-même ; le rectangle s'arrête à une position après G.")
                .arg(chosen);
        return tr("Non : %1 n'est pas après G (%2) dans l'ordre des x.")
            .arg(chosen, entryName(exercise, q.leftIndex));
    case AnswerMistake::OutsideInterval: {
        const std::int32_t y = exercise.points()[grade.chosen].y;
        if (onIntervalLine(grade.place))
            return tr("Non : %1 est sur la ligne y = %2 ; il faut un y strictement entre %3 "
                      "et %4.")
                .arg(chosen)
                .arg(y)
                .arg(q.top)
                .arg(q.bottom);
        return tr("Non : le y de %1 n'est pas entre %2 et %3 : elle est hors de l'intervalle.")
            .arg(chosen)
            .arg(q.top)
            .arg(q.bottom);
    }
    case AnswerMistake::NotFirst:
        return tr("Non : %1, elle aussi dans l'intervalle, vient avant %2 en x et arrête le "
                  "rectangle d'abord.")
            .arg(entryName(exercise, grade.blocker), chosen);
    case AnswerMistake::BorderTooFar:
        return tr("Non : %1, dont le y est entre %2 et %3, arrête le rectangle avant le bord "
                  "droit.")
            .arg(entryName(exercise, grade.blocker))
            .arg(q.top)
            .arg(q.bottom);
    }
    return QString();
}

QString ExerciseText::score(const ExerciseScore &score)
{
    // One hint or more, written out: the score reads the same with or without the
    // translation files' plural forms.
    QString text = tr("%1 / %2").arg(score.right).arg(score.answered);
    if (score.hinted == 1)
        text = tr("%1 / %2, 1 indice").arg(score.right).arg(score.answered);
    else if (score.hinted > 1)
        text = tr("%1 / %2, %3 indices").arg(score.right).arg(score.answered).arg(score.hinted);
    if (score.interrupted)
        text = tr("%1 (interrompu)").arg(text);
    return text;
}

QString ExerciseText::answeredStatus(const Exercise &exercise)
{
    const bool last = exercise.question().number == exercise.questionCount();
    return feedback(exercise, *exercise.lastGrade()) + QLatin1Char('\n') +
           (last ? tr("Score : %1 · Espace ou → : fin") : tr("Score : %1 · Espace ou → : suite"))
               .arg(score(exercise.score()));
}

QString ExerciseText::endStatus(const Exercise &exercise)
{
    const ExerciseSummary s = exercise.summary();
    const QString head =
        s.score.interrupted ? tr("Exercice arrêté : %1") : tr("Exercice fini : %1");
    QString text = head.arg(score(s.score));
    if (numberGroups(s.missed).size() > StatusGroups)
        // Seven groups or more: seven questions or more.
        text +=
            QLatin1Char('\n') +
            tr("%1 questions manquées, la liste dans « Explications » (F2)").arg(s.missed.size());
    else if (!s.missed.empty())
        text +=
            QLatin1Char('\n') + tr("Questions manquées : %1").arg(numberList(s.missed, tr(" et ")));
    else if (s.score.answered > 0)
        text += QLatin1Char('\n') + tr("Aucune erreur");
    return text;
}

QString ExerciseText::numberedQuestion(const Exercise &exercise)
{
    return tr("Question %1 / %2 : %3")
        .arg(exercise.question().number)
        .arg(exercise.questionCount())
        .arg(question());
}

QString ExerciseText::leftSide(const Exercise &exercise)
{
    const ExerciseQuestion &q = exercise.question();
    return tr("G : %1, x = %2").arg(entryName(exercise, q.leftIndex)).arg(q.leftX);
}

QString ExerciseText::interval(const Exercise &exercise)
{
    const ExerciseQuestion &q = exercise.question();
    return tr("Intervalle : haut y = %1, bas y = %2 ; dYmin = %3")
        .arg(q.top)
        .arg(q.bottom)
        .arg(exercise.frame().testedMinHeight);
}

QString ExerciseText::hint(const Exercise &exercise)
{
    std::vector<std::int32_t> numbers;
    for (const std::int32_t i : exercise.candidates())
        numbers.push_back(exercise.points()[i].number);
    return numbers.empty() ? tr("Indice : après G, aucune position n'est dans l'intervalle.")
                           : tr("Indice : après G, dans l'intervalle : %1.")
                                 .arg(numberList(numbers, tr(" et ")));
}

QString ExerciseText::spokenQuestion(const Exercise &exercise)
{
    // The score was said with the last answer's feedback.
    return oneLine(numberedQuestion(exercise) + QLatin1Char('\n') + leftSide(exercise) +
                   QLatin1Char('\n') + interval(exercise));
}

QString ExerciseText::spokenAnswer(const Exercise &exercise)
{
    return oneLine(answeredStatus(exercise));
}

QString ExerciseText::spokenEnd(const Exercise &exercise)
{
    return oneLine(endStatus(exercise));
}

namespace {

QString paragraph(const QString &text)
{
    return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped());
}

} // namespace

QString ExerciseText::panelHtml(const Exercise &exercise)
{
    if (!exercise.running()) {
        const ExerciseSummary s = exercise.summary();
        QString html = QStringLiteral("<h3>%1</h3>")
                           .arg(s.score.interrupted ? tr("Exercice arrêté") : tr("Exercice fini"));
        html += paragraph(
            tr("Score : %1 · %2 questions en tout").arg(score(s.score)).arg(s.questionCount));
        html += paragraph(
            s.missed.empty() ? tr("Questions manquées : aucune")
                             : tr("Questions manquées : %1").arg(numberList(s.missed, tr(" et "))));
        const struct {
            AnswerMistake kind;
            const char *text;
        } kinds[] = {
            {AnswerMistake::NotAfterLeft, QT_TR_NOOP("pas après G : %1")},
            {AnswerMistake::OutsideInterval,
             QT_TR_NOOP("y pas strictement dans l'intervalle : %1")},
            {AnswerMistake::NotFirst, QT_TR_NOOP("pas la première par x : %1")},
            {AnswerMistake::BorderTooFar, QT_TR_NOOP("le bord droit au lieu d'une position : %1")},
        };
        QString list;
        for (const auto &k : kinds)
            if (s.count(k.kind) > 0)
                list += QStringLiteral("<li>%1</li>")
                            .arg(tr(k.text).arg(s.count(k.kind)).toHtmlEscaped());
        if (!list.isEmpty())
            html += paragraph(tr("Erreurs, par sorte :")) + QStringLiteral("<ul>%1</ul>").arg(list);
        return html;
    }
    const ExerciseQuestion &q = exercise.question();
    QString html = QStringLiteral("<h3>%1</h3>")
                       .arg(tr("Exercice : question %1 / %2")
                                .arg(q.number)
                                .arg(exercise.questionCount())
                                .toHtmlEscaped());
    html += paragraph(leftSide(exercise));
    html += paragraph(interval(exercise));
    html += QStringLiteral("<p><b>%1</b></p>").arg(question().toHtmlEscaped());
    if (exercise.state() == ExerciseState::Asking) {
        if (exercise.hintShown())
            html += paragraph(hint(exercise));
        if (exercise.score().answered > 0)
            html += paragraph(tr("Score : %1").arg(score(exercise.score())));
        html += paragraph(tr("Clic sur une position, Fin pour le bord droit, ou les flèches puis "
                             "Entrée ; H : indice ; Échap ou F4 : arrêter."));
        return html;
    }
    html += QStringLiteral("<p><b>%1</b></p>")
                .arg(feedback(exercise, *exercise.lastGrade()).toHtmlEscaped());
    html += paragraph(tr("Score : %1").arg(score(exercise.score())));
    html += paragraph(tr("Espace ou → : question suivante ; Échap ou F4 : arrêter."));
    return html;
}

} // namespace lacunex
