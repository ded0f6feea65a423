#pragma once

#include "search.h"

#include <QCoreApplication>
#include <QLabel>
#include <QString>

#include <cstdint>
#include <tuple>

namespace lacunex {

class Exercise;
class Session;

// The one object through which a screen reader hears what happens on the picture: each
// rectangle a demonstration examines, a search's result, a file read, and the exercise's
// questions, feedback, hints and summary. It is a label of
// one pixel behind the picture whose accessible name is the latest sentence (a change of
// name reaches the accessibility bus); its text stays empty, so nothing shows.
class Announcer : public QLabel {
    Q_OBJECT

public:
    explicit Announcer(const Session &session, QWidget *parent = nullptr);

    // After a paint: announces the examined rectangle or the result now shown, when it
    // was not announced yet.
    void follow();
    // After a search command: announces its result, also when it is the one last said.
    void announceResult();
    // After a positions file was read into the set.
    void announceFileRead(std::int32_t count);
    // After a change of the exercise (nullptr: none kept): a new question, the feedback on
    // an answer, a hint or the summary at the end, each once.
    void followExercise(const Exercise *exercise);
    // The latest sentence.
    QString sentence() const { return accessibleName(); }

private:
    void announce(const QString &sentence);

    const Session &session_;
    // What was announced last: the demonstration's step and the result, each with the
    // prepared set it belongs to.
    std::tuple<std::uint32_t, std::int32_t, Rect> step_{};
    std::tuple<std::uint32_t, BestRect> result_{};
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
