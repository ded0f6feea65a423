/*
 * Builds the French texts of the exercise: status-line strings, the side panel's HTML and one-line
 * spoken forms. The status functions are chosen by the exercise's state. feedback turns an
 * AnswerGrade into an explanation built from the question's interval and its left side G. rule
 * explains the decision behind yes/no and part questions from the question's DecisionEvent. The
 * spoken forms reuse the status texts and panel pieces, flattened by oneLine. panelHtml puts the
 * same pieces into escaped paragraphs. While the exercise runs it shows the current question; once
 * it has ended it shows the summary, the mistake counts and any question under review.
 */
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
    // Expects sorted numbers. A duplicate breaks a run, because an equal value is not one more
    // than the previous one.
    QStringList groups;
    // i jumps to the end of each run. Trace of {1,2,3,4,5,8,11}: the run 1…5 has length 5 and
    // gives "1 à 5"; 8 stands alone because 11 is not 9; then 11 follows.
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t end = i + 1;
        while (end < numbers.size() && numbers[end] == numbers[end - 1] + 1)
            ++end;
        // A run of two, such as {3,4}, is listed as "3" and "4", not as a range.
        if (end - i >= 3) {
            groups << QCoreApplication::translate("ExerciseText", "%1 à %2")
                          .arg(numbers[i])
                          .arg(numbers[end - 1]);
        } else {
            // This inner loop already leaves i at end, so the assignment below matters only for
            // the range branch.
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
    // No groups gives an empty string, and a single group is returned with no separator.
    if (parts.size() < 2)
        return parts.join(QString());
    // Only the last group gets lastSeparator; the others are joined by commas. Groups "1 à 5",
    // "8", "11" with " et " give "1 à 5, 8 et 11".
    const QString last = parts.takeLast();
    return parts.join(QStringLiteral(", ")) + lastSeparator + last;
}

// More groups than this make the status line too long to read: it gives their count.
constexpr qsizetype StatusGroups = 6;

// The lines of a status text as one line: each ended by a stop unless it has its own.
QString oneLine(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    // The last line is never given a stop; only a line that another line follows gets one.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        // An empty line has no last character, so it receives a lone stop.
        const QChar last = lines[i].isEmpty() ? QChar() : lines[i].back();
        if (last != QLatin1Char('.') && last != QLatin1Char('?') && last != QLatin1Char('!'))
            lines[i] += QLatin1Char('.');
    }
    return lines.join(QLatin1Char(' '));
}

bool onIntervalLine(IntervalPlace place)
{
    // These two places mean the position lies on the interval's top or bottom line rather than
    // clearly outside it.
    return place == IntervalPlace::OnTop || place == IntervalPlace::OnBottom;
}

} // namespace

QString ExerciseText::question(QuestionKind kind)
{
    // RightSide has its text after the switch, and so does any value that none of the cases match.
    switch (kind) {
    case QuestionKind::HeightTest:
        return tr("Cet intervalle est-il assez haut ?");
    case QuestionKind::NewBest:
        return tr("Nouveau meilleur ?");
    case QuestionKind::PartChoice:
        return tr("Quelle partie le balayage poursuit-il ?");
    case QuestionKind::RightSide:
        break;
    }
    return tr("Quelle position arrête le rectangle à droite ?");
}

QString ExerciseText::answerName(const Exercise &exercise, QuestionKind kind, std::int32_t answer)
{
    // A right-side answer is an entry index; every other kind carries a Choice cast to int.
    if (kind == QuestionKind::RightSide)
        return entryName(exercise, answer);
    // NoPart, and any value outside the listed choices, gives the "no part" name.
    switch (static_cast<Choice>(answer)) {
    case Choice::Yes:
        return tr("oui");
    case Choice::No:
        return tr("non");
    case Choice::UpperPart:
        return tr("la partie du haut");
    case Choice::LowerPart:
        return tr("la partie du bas");
    case Choice::NoPart:
        break;
    }
    return tr("aucune partie");
}

// Only the decision kinds listed below have an explanation; any other kind yields an empty string.
QString ExerciseText::rule(const Exercise &exercise, const ExerciseQuestion &q)
{
    const DecisionEvent &d = q.decision;
    switch (d.kind) {
    // The height is bottom − top, compared with the minimum height as it was before the decision.
    // For example, top 2 and bottom 9 give 7.
    case DecisionKind::Taller:
        return tr("hauteur %1 > dYmin %2 : l'intervalle est examiné (ligne 7).")
            .arg(q.bottom - q.top)
            .arg(d.previousMinHeight);
    case DecisionKind::GivenUp:
        return tr("hauteur %1 ≤ dYmin %2 : l'intervalle est abandonné (ligne 7).")
            .arg(q.bottom - q.top)
            .arg(d.previousMinHeight);
    case DecisionKind::NewBest: {
        // The area decisions read the exercise's current frame for the examined rectangle and the
        // best area it had to beat.
        const DemoFrame &f = exercise.frame();
        const QString text = tr("aire %1 > meilleure %2 : nouveau meilleur rectangle (ligne 10).")
                                 .arg(area(f.step.rect))
                                 .arg(f.previousBestArea);
        // When the new best raised the minimum height, a sentence giving the new dYmin is
        // appended.
        return d.minHeightRose() ? tr("%1 dYmin monte à %2.").arg(text).arg(d.minHeight) : text;
    }
    case DecisionKind::NotLarger: {
        const DemoFrame &f = exercise.frame();
        return tr("aire %1 ≤ meilleure %2 : le rectangle est mis de côté (ligne 10).")
            .arg(area(f.step.rect))
            .arg(f.previousBestArea);
    }
    case DecisionKind::RightBorderReached:
        return tr("D est le bord droit : la partie est finie, aucune ne continue (ligne 11).");
    // From the left border the interval splits at rightY into top … rightY and rightY … bottom,
    // and the upper part is swept first.
    case DecisionKind::UpperFirst:
        return tr("depuis le bord gauche, les deux parties sont balayées, celle du haut "
                  "d'abord : y = %1 … %2 ; celle du bas, y = %2 … %3, attend (ligne 12).")
            .arg(q.top)
            .arg(d.rightY)
            .arg(q.bottom);
    case DecisionKind::UpperOnly:
        // Here the upper part runs from top to rightY, and it is the one that contains G's y.
        return tr("yD %1 > yG %2 : seule la partie du haut, y = %3 … %1, contient G et "
                  "continue ; l'autre est laissée (ligne 12).")
            .arg(d.rightY)
            .arg(leftY(exercise, q))
            .arg(q.top);
    case DecisionKind::LowerOnly:
        // Here the lower part runs from rightY to bottom, and it is the one that contains G's y.
        return tr("yD %1 < yG %2 : seule la partie du bas, y = %1 … %3, contient G et "
                  "continue ; l'autre est laissée (ligne 13).")
            .arg(d.rightY)
            .arg(leftY(exercise, q))
            .arg(q.bottom);
    case DecisionKind::NeitherPart:
        return tr("yD = yG = %1 : aucune partie ne contient G strictement ; la partie est "
                  "finie (ligne 14).")
            .arg(d.rightY);
    default:
        break;
    }
    return QString();
}

QString ExerciseText::entryName(const Exercise &exercise, std::int32_t index)
{
    // Indices below zero name the left border, and indices at or past rightBorder() name the right
    // border. Anything in between must be a valid index into points().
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
    // The score is added only after a first answer, so question one never shows "0 / 0".
    if (exercise.score().answered > 0)
        text += QLatin1Char('\n') + tr("Score : %1").arg(score(exercise.score()));
    return text;
}

QString ExerciseText::feedback(const Exercise &exercise, const AnswerGrade &grade)
{
    // grade.question counts from 1, hence the −1 when indexing questions().
    const ExerciseQuestion &q = exercise.questions()[static_cast<std::size_t>(grade.question - 1)];
    // Yes/no and part questions get a verdict followed by the rule. Right-side questions get an
    // explanation of the particular mistake.
    if (q.kind != QuestionKind::RightSide)
        return (grade.right() ? tr("Juste : %1") : tr("Non : %1")).arg(rule(exercise, q));
    const QString chosen = entryName(exercise, grade.chosen);
    switch (grade.mistake) {
    // WrongChoice has no right-side wording here and falls through to the empty string at the end.
    case AnswerMistake::WrongChoice:
        break;
    case AnswerMistake::None:
        // A right border that was correct means no position after G has its y strictly between top
        // and bottom.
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
        // Choosing G itself counts as not after G, but it gets its own wording.
        if (grade.chosen == q.leftIndex)
            return tr("Non : %1 est G lui-même ; le rectangle s'arrête à une position après G.")
                .arg(chosen);
        return tr("Non : %1 n'est pas après G (%2) dans l'ordre des x.")
            .arg(chosen, entryName(exercise, q.leftIndex));
    case AnswerMistake::OutsideInterval: {
        // grade.chosen indexes points() directly here, so this case needs a position rather than a
        // border.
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
        // blocker is the in-interval position that comes first by x and stops the rectangle before
        // the chosen one.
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
    // Whether this is the last question picks "fin" or "suite" in the key prompt.
    const bool last = exercise.question().number == exercise.questionCount();
    // lastGrade() is dereferenced without a check, so this text may only be built in the Answered
    // state.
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
    // Example: missing {1,3,5,7,9,11,13} gives seven groups, so only the count is shown. Missing
    // {1,…,10} is a single group, "1 à 10", so the list is shown.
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
        .arg(question(exercise.question().kind));
}

std::int32_t ExerciseText::leftY(const Exercise &exercise, const ExerciseQuestion &q)
{
    // Indexes points() without a check; a left border (a negative leftIndex) must not reach here.
    return exercise.points()[q.leftIndex].y;
}

std::int32_t ExerciseText::area(const Rect &r)
{
    // Width times height: left 2, right 7, top 1, bottom 4 gives 5 × 3 = 15.
    return (r.right - r.left) * (r.bottom - r.top);
}

QString ExerciseText::details(const Exercise &exercise)
{
    const ExerciseQuestion &q = exercise.question();
    const DecisionEvent &d = q.decision;
    switch (q.kind) {
    case QuestionKind::NewBest: {
        const DemoFrame &f = exercise.frame();
        const Rect &r = f.step.rect;
        // A previous best of zero or less reads as "aucune" instead of a number.
        const QString best =
            f.previousBestArea > 0 ? QString::number(f.previousBestArea) : tr("aucune");
        return tr("Rectangle examiné : D = %1 ; largeur %2 × hauteur %3 = aire %4 ; meilleure "
                  "aire jusqu'ici : %5")
            .arg(entryName(exercise, d.rightIndex))
            .arg(r.right - r.left)
            .arg(r.bottom - r.top)
            .arg(area(r))
            .arg(best);
    }
    case QuestionKind::PartChoice:
        // When D is the right border no G is given, since no part continues.
        if (d.rightIndex >= exercise.rightBorder())
            return tr("D = le bord droit");
        return tr("D = %1 ; G : %2")
            .arg(entryName(exercise, d.rightIndex),
                 q.leftIndex < 0 ? tr("le bord gauche") : tr("y = %1").arg(leftY(exercise, q)));
    case QuestionKind::HeightTest:
    case QuestionKind::RightSide:
        break;
    }
    return QString();
}

QString ExerciseText::answerKeys(QuestionKind kind)
{
    switch (kind) {
    case QuestionKind::HeightTest:
    case QuestionKind::NewBest:
        return tr("O ou Y : oui ; N : non ; H : indice ; Échap ou F4 : arrêter.");
    case QuestionKind::PartChoice:
        return tr("↑ : la partie du haut ; ↓ : la partie du bas ; Fin : aucune (le passage ou "
                  "la partie est fini) ; H : indice ; Échap ou F4 : arrêter.");
    case QuestionKind::RightSide:
        break;
    }
    // The right-side keys are returned after the switch.
    return tr("Clic sur une position, Fin pour le bord droit, ou les flèches puis "
              "Entrée ; H : indice ; Échap ou F4 : arrêter.");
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
        .arg(q.decision.previousMinHeight);
}

QString ExerciseText::hint(const Exercise &exercise)
{
    const ExerciseQuestion &q = exercise.question();
    switch (q.kind) {
    case QuestionKind::HeightTest:
        return tr("Indice : comparez la hauteur, bas − haut, à dYmin ; l'intervalle n'est "
                  "examiné que s'il est strictement plus haut (ligne 7).");
    case QuestionKind::NewBest:
        return tr("Indice : comparez l'aire, largeur × hauteur, à la meilleure aire ; seule une "
                  "aire strictement plus grande fait un nouveau meilleur (ligne 10).");
    case QuestionKind::PartChoice:
        return tr("Indice : au bord droit, aucune partie ne continue ; depuis le bord gauche, la "
                  "partie du haut d'abord ; depuis une position, la partie qui contient le y de "
                  "G : yD > yG, celle du haut ; yD < yG, celle du bas ; égaux, aucune.");
    case QuestionKind::RightSide:
        break;
    }
    // The list is empty when there is one candidate or none. Otherwise the ringed indices become
    // point numbers, which go through numberList's grouping.
    const std::vector<std::int32_t> rings = exercise.hintRings();
    if (rings.empty())
        // One candidate or none: naming them would give the answer; the rule is said.
        return tr("Indice : parcourez les positions après G par x ; la première dont le y est "
                  "strictement entre %1 et %2 arrête le rectangle, sinon le bord droit.")
            .arg(q.top)
            .arg(q.bottom);
    std::vector<std::int32_t> numbers;
    for (const std::int32_t i : rings)
        numbers.push_back(exercise.points()[i].number);
    return tr("Indice : le rectangle s'arrête à la première position après G, par x, dont le y "
              "est strictement dans l'intervalle ; les candidates, cerclées : %1.")
        .arg(numberList(numbers, tr(" et ")));
}

QString ExerciseText::insideList(const Exercise &exercise)
{
    const ExerciseQuestion &q = exercise.question();
    QStringList names;
    // Each index returned by insideInterval() becomes a named entry, kept in the order given.
    for (const std::int32_t i : exercise.insideInterval())
        names << entryName(exercise, i);
    if (names.isEmpty())
        return tr("Aucune position n'a son y strictement entre %1 et %2.").arg(q.top).arg(q.bottom);
    return tr("Dans l'intervalle y = %1 … %2, par x : %3 ; G est à x = %4.")
        .arg(q.top)
        .arg(q.bottom)
        .arg(names.join(QStringLiteral(", ")))
        .arg(q.leftX);
}

QString ExerciseText::walkedPosition(const Exercise &exercise, std::int32_t index)
{
    const ExerciseQuestion &q = exercise.question();
    const std::int32_t y = exercise.points()[index].y;
    // The bounds are strict: a y equal to top or bottom counts as outside the interval.
    QString place =
        q.top < y && y < q.bottom ? tr("dans l'intervalle") : tr("hors de l'intervalle");
    // Being G overrides the inside/outside label.
    if (index == q.leftIndex)
        place = tr("c'est G");
    return tr("%1, %2").arg(entryName(exercise, index), place);
}

QString ExerciseText::reviewStatus(const Exercise &exercise)
{
    const ExerciseQuestion &q = exercise.question();
    // A null grade means the question was never reached before the exercise stopped.
    const AnswerGrade *g = exercise.gradeOf(q.number);
    const QString given =
        g == nullptr ? tr("pas posée")
                     : (g->right() ? tr("votre réponse, %1, est juste") : tr("votre réponse : %1"))
                           .arg(answerName(exercise, q.kind, g->chosen));
    // The text has two lines, a header and then the answers. reviewHtml drops the header and keeps
    // the answer line.
    return tr("Revue, question %1 / %2 : %3\nRéponse : %4 ; %5")
        .arg(q.number)
        .arg(exercise.questionCount())
        .arg(question(q.kind), answerName(exercise, q.kind, q.expected), given);
}

QString ExerciseText::spokenReview(const Exercise &exercise)
{
    const ExerciseQuestion &q = exercise.question();
    // Adds G's side and the interval and, for questions other than right-side ones, the rule. All
    // of it is flattened into one line.
    QString text = reviewStatus(exercise) + QLatin1Char('\n') + leftSide(exercise) +
                   QLatin1Char('\n') + interval(exercise);
    if (q.kind != QuestionKind::RightSide)
        text += QLatin1Char('\n') + rule(exercise, q);
    return oneLine(text);
}

QString ExerciseText::spokenQuestion(const Exercise &exercise)
{
    // The score was said with the last answer's feedback.
    QString text = numberedQuestion(exercise) + QLatin1Char('\n') + leftSide(exercise) +
                   QLatin1Char('\n') + interval(exercise);
    // details() is empty for height and right-side questions, so nothing is added for them.
    const QString more = details(exercise);
    if (!more.isEmpty())
        text += QLatin1Char('\n') + more;
    return oneLine(text);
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
    // The text is escaped here, so callers pass plain text. Tags built elsewhere, such as headings
    // and bold lines, escape their own text.
    return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped());
}

} // namespace

QString ExerciseText::panelHtml(const Exercise &exercise)
{
    // An exercise that is not running gets the summary panel; a running one falls through to the
    // current question.
    if (!exercise.running()) {
        const ExerciseSummary s = exercise.summary();
        QString html = QStringLiteral("<h3>%1</h3>")
                           .arg(s.score.interrupted ? tr("Exercice arrêté") : tr("Exercice fini"));
        html += paragraph(
            tr("Score : %1 · %2 questions en tout").arg(score(s.score)).arg(s.questionCount));
        html += paragraph(
            s.missed.empty() ? tr("Questions manquées : aucune")
                             : tr("Questions manquées : %1").arg(numberList(s.missed, tr(" et "))));
        // QT_TR_NOOP only marks the strings for translation; tr(k.text) below translates them when
        // shown. Kinds with a count of zero are left out.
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
        html += missedByKindHtml(s);
        // The review keys are offered only when the exercise had questions.
        if (exercise.questionCount() > 0)
            html += paragraph(tr("← / → : revoir les questions, la première manquée d'abord, "
                                 "avec la bonne réponse dessinée."));
        if (exercise.reviewing())
            html += reviewHtml(exercise);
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
    if (const QString more = details(exercise); !more.isEmpty())
        html += paragraph(more);
    html += QStringLiteral("<p><b>%1</b></p>").arg(question(q.kind).toHtmlEscaped());
    // While asking, the panel shows the hint once shown, the score after a first answer, and the
    // keys. Otherwise the answer's feedback is shown.
    if (exercise.state() == ExerciseState::Asking) {
        if (exercise.hintShown())
            html += paragraph(hint(exercise));
        if (exercise.score().answered > 0)
            html += paragraph(tr("Score : %1").arg(score(exercise.score())));
        html += paragraph(answerKeys(q.kind));
        return html;
    }
    html += QStringLiteral("<p><b>%1</b></p>")
                .arg(feedback(exercise, *exercise.lastGrade()).toHtmlEscaped());
    html += paragraph(tr("Score : %1").arg(score(exercise.score())));
    html += paragraph(tr("Espace ou → : question suivante ; Échap ou F4 : arrêter."));
    return html;
}

QString ExerciseText::missedByKindHtml(const ExerciseSummary &s)
{
    const struct {
        QuestionKind kind;
        const char *text;
    } kinds[] = {
        {QuestionKind::HeightTest, QT_TR_NOOP("« Cet intervalle est-il assez haut ? » : %1")},
        {QuestionKind::RightSide,
         QT_TR_NOOP("« Quelle position arrête le rectangle à droite ? » : %1")},
        {QuestionKind::NewBest, QT_TR_NOOP("« Nouveau meilleur ? » : %1")},
        {QuestionKind::PartChoice, QT_TR_NOOP("« Quelle partie le balayage poursuit-il ? » : %1")},
    };
    QString list;
    // Question kinds with no misses are left out; with none at all the whole block is omitted.
    for (const auto &k : kinds)
        if (s.missedOf(k.kind) > 0)
            list += QStringLiteral("<li>%1</li>")
                        .arg(tr(k.text).arg(s.missedOf(k.kind)).toHtmlEscaped());
    if (list.isEmpty())
        return QString();
    return paragraph(tr("Questions manquées, par question :")) +
           QStringLiteral("<ul>%1</ul>").arg(list);
}

QString ExerciseText::reviewHtml(const Exercise &exercise)
{
    const ExerciseQuestion &q = exercise.question();
    QString html = QStringLiteral("<h3>%1</h3>")
                       .arg(tr("Revue : question %1 / %2")
                                .arg(q.number)
                                .arg(exercise.questionCount())
                                .toHtmlEscaped());
    html += paragraph(leftSide(exercise));
    html += paragraph(interval(exercise));
    if (const QString more = details(exercise); !more.isEmpty())
        html += paragraph(more);
    html += QStringLiteral("<p><b>%1</b></p>").arg(question(q.kind).toHtmlEscaped());
    // mid(1) skips the review header, which the heading above already gives.
    for (const QString &line : reviewStatus(exercise).split(QLatin1Char('\n')).mid(1))
        html += paragraph(line);
    // Right-side questions get no rule paragraph, since their explanation lies in the answer line.
    if (q.kind != QuestionKind::RightSide)
        html += paragraph(rule(exercise, q));
    return html;
}

} // namespace lacunex
