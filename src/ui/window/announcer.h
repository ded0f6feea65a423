#pragma once

#include "search.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <tuple>

namespace lacunex {

class Exercise;
class PictureView;
class Session;

// The one object through which a screen reader hears what happens on the picture: each
// rectangle a demonstration examines, its pauses, speeds, end or interruption, a search's
// result, a file read, and the exercise's questions, feedback, hints and summary. It is
// an empty widget of one pixel behind the picture that screen readers see as a
// notification named by the latest sentence, shown again with each one (Orca speaks a
// notification when it shows; it ignores a label's change of name).
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(const Session &session, QWidget *parent = nullptr);

    // The picture whose keyboard selection is followed: a focused position moved by the
    // keyboard is announced with its new coordinates.
    void setPicture(PictureView *picture) { picture_ = picture; }
    // After a paint: announces the decision step shown, or the examined rectangle, a pause, a
    // resumption or another speed of the demonstration, or the result now shown, when it was not
    // announced yet; its end also when it shows again after stepping back through the recorded
    // steps.
    void follow();
    // After a search command: announces its result, also when it is the one last said; a
    // demonstration's end or interruption only when it was not said yet.
    void announceResult();
    // After a positions file was read into the set.
    void announceFileRead(std::int32_t count);
    // After a change of the exercise (nullptr: none kept): a new question, the feedback on
    // an answer, a hint or the summary at the end, each once.
    void followExercise(const Exercise *exercise);
    // The latest sentence.
    QString sentence() const { return sentence_; }

signals:
    // Each sentence as it is said.
    void said(const QString &sentence);

private:
    void announce(const QString &sentence);
    // The result as a fast search gives it: its area and sides.
    QString resultSentence() const;
    // The result as the last search ended: a fast search's, a demonstration's end with
    // its counts, or its interruption.
    QString endSentence() const;

    // The focused position's new name when it moved since the last paint, else nothing.
    QString focusedPositionMoved();

    QString sentence_;
    PictureView *picture_ = nullptr;
    // The focused position as last seen: its number (-1: none) and name.
    std::int32_t focusedNumber_ = -1;
    QString focusedName_;

    const Session &session_;
    // What was announced last: the demonstration's step and the result, each with the
    // prepared set it belongs to.
    std::tuple<std::uint32_t, std::int32_t, Rect> step_{};
    std::tuple<std::uint32_t, BestRect> result_{};
    // The decision step last announced, with its prepared set (0: none shown).
    std::tuple<std::uint32_t, std::size_t> decision_{};
    // Whether the last paint showed an examined rectangle.
    bool stepShown_ = false;
    // The running demonstration's pause and speed as last announced.
    bool demonstrating_ = false;
    bool paused_ = false;
    int speed_ = 0;
    // The exercise as last announced.
    struct ExerciseSaid {
        int state = -1; // an ExerciseState, -1 for none
        std::int32_t question = 0;
        std::int32_t answered = 0;
        bool hint = false;
        friend bool operator==(const ExerciseSaid &, const ExerciseSaid &) = default;
    } exercise_;
};

} // namespace lacunex
