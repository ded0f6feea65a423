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
    // Follows each paint of the picture, whose keyboard selection it also follows: a
    // focused position moved by the keyboard is announced with its new coordinates.
    Announcer(const Session &session, PictureView *picture, QWidget *parent = nullptr);

    // While each step of the demonstration waits, paused, for a key, its pauses and
    // resumptions are not said: its steps are.
    void setStepsWaitForKey(bool on) { stepsWaitForKey_ = on; }
    // After a paint: announces the decision step shown, or the examined rectangle, a pause,
    // a resumption or another speed of the demonstration, or the result now shown, when it
    // was not announced yet; its end also when it shows again after stepping back through
    // the recorded steps.
    void follow();
    // After a search command: announces its result, also when it is the one last said; a
    // demonstration's end or interruption only when it was not said yet.
    void announceResult();
    // After a positions file was read into the set.
    void announceFileRead(std::int32_t count);
    // After an edit of the set: a position added (with its coordinates) or removed.
    void announcePositionAdded(std::int32_t number, std::int32_t x, std::int32_t y);
    void announcePositionRemoved(std::int32_t number);
    // After the user chose another pace of the demonstration, named so (a radio button's
    // new state does not reach Orca).
    void announcePace(const QString &pace);
    // After a change of the exercise (nullptr: none kept): a new question, the feedback on
    // an answer, a hint, the summary at the end or a question under review, each once.
    void followExercise(const Exercise *exercise);
    // Says a sentence asked for by a key (the exercise's positions by ear).
    void say(const QString &sentence) { announce(sentence); }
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
    bool stepsWaitForKey_ = false;
    // The exercise as last announced.
    struct ExerciseSaid {
        int state = -1; // an ExerciseState, -1 for none
        std::int32_t question = 0;
        std::int32_t answered = 0;
        bool hint = false;
        bool review = false;
        friend bool operator==(const ExerciseSaid &, const ExerciseSaid &) = default;
    } exercise_;
};

} // namespace lacunex
