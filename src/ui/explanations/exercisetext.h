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
    // "Quelle position arrête le rectangle à droite ?"
    static QString question();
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
    // H: the positions after G inside the interval.
    static QString hint(const Exercise &exercise);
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
};

} // namespace lacunex
