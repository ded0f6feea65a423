#pragma once

// The exercise's words: the question, the feedback on an answer, the score and the
// summary, for the status line and the "Explications" panel. The grading is the core's;
// this only says it.

#include "exercise.h"

#include <QCoreApplication>
#include <QString>

namespace lacunex {

class ExerciseText {
    Q_DECLARE_TR_FUNCTIONS(ExerciseText)

public:
    // The question of that kind: "Quelle position arrête le rectangle à droite ?", "Cet
    // intervalle est-il assez haut ?", "Nouveau meilleur ?", "Quelle partie le balayage
    // poursuit-il ?".
    static QString question(QuestionKind kind = QuestionKind::RightSide);
    // An answer in words: an entry's name, "oui", "non", "la partie du haut", ...
    static QString answerName(const Exercise &exercise, QuestionKind kind, std::int32_t answer);
    // The rule that decides a question other than a right side, with its numbers:
    // "hauteur 10 ≤ dYmin 179 : l'intervalle est abandonné (ligne 7)."
    static QString rule(const Exercise &exercise, const ExerciseQuestion &question);
    // The status line while a question waits: its number and the question.
    static QString askingStatus(const Exercise &exercise);
    // One sentence on an answer: right, or why the chosen one cannot be it.
    static QString feedback(const Exercise &exercise, const AnswerGrade &grade);
    // "k / n", "k / n, 2 indices", with "(interrompu)" after an early end.
    static QString score(const ExerciseScore &score);
    // The status line after an answer: the sentence and the score.
    static QString answeredStatus(const Exercise &exercise);
    // The status line at the end: the score and the questions missed.
    static QString endStatus(const Exercise &exercise);
    // What a screen reader is told: the question with G and its interval, the feedback
    // with the score, or the summary; one line each.
    static QString spokenQuestion(const Exercise &exercise);
    static QString spokenAnswer(const Exercise &exercise);
    static QString spokenEnd(const Exercise &exercise);
    // H: the rule to apply; for a right side with two candidates or more, them too.
    static QString hint(const Exercise &exercise);
    // L: the positions inside the interval, in x order, and G's x.
    static QString insideList(const Exercise &exercise);
    // X: a position's name and whether it lies inside the interval.
    static QString walkedPosition(const Exercise &exercise, std::int32_t index);
    // After the end, the question under review: the question, the sweep's answer and the
    // student's, for the status line (two lines) and a screen reader (one).
    static QString reviewStatus(const Exercise &exercise);
    static QString spokenReview(const Exercise &exercise);
    // The panel's text, as HTML: the question with G and its interval, the hint, the
    // feedback and the score, or the summary at the end.
    static QString panelHtml(const Exercise &exercise);
    // "la position 3 (300, 400)", "le bord droit", "le bord gauche".
    static QString entryName(const Exercise &exercise, std::int32_t index);

private:
    // "Question 2 / 8 : " and the question; the current question's G and its interval.
    static QString numberedQuestion(const Exercise &exercise);
    static QString leftSide(const Exercise &exercise);
    static QString interval(const Exercise &exercise);
    // What a verdict or a part's choice is about: the rectangle and its area, or D.
    static QString details(const Exercise &exercise);
    // The keys that answer that kind of question.
    static QString answerKeys(QuestionKind kind);
    static QString missedByKindHtml(const ExerciseSummary &summary);
    static QString reviewHtml(const Exercise &exercise);
    static std::int32_t leftY(const Exercise &exercise, const ExerciseQuestion &question);
    static std::int32_t area(const Rect &rect);
};

} // namespace lacunex
