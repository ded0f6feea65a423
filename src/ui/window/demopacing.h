#pragma once

#include <QObject>
#include <QString>

#include <cstddef>
#include <functional>
#include <utility>

class QWidget;

namespace lacunex {

class Announcer;
class DemoPlayer;

// How the demonstration goes from one examined rectangle to the next.
enum class DemoPace {
    Timed,  // after the pause of its speed (250 ms at ×1)
    Spoken, // after the pause of its speed, or longer: the time a screen reader takes to
            // say the step's sentence
    OnKey,  // each step waits, paused, for → or Space
};

// The pace of the demonstration for someone who listens to it: the pause after each
// examined rectangle runs through pauseAfterStep(), which lengthens it to the time its
// sentence takes to say, or turns it into a wait for the next key. The choice is
// remembered in the settings and offered in the "Explications" panel.
class DemoPacing : public QObject {
    Q_OBJECT

public:
    // Speech is estimated at this many milliseconds for each letter, space or sign, and
    // for each digit (a digit of a large number says a word or two), after a start.
    static constexpr int MillisecondsPerCharacter = 65;
    static constexpr int MillisecondsPerDigit = 250;
    static constexpr int SpeechStartMilliseconds = 500;

    DemoPacing(DemoPlayer &player, Announcer &announcer, QObject *parent = nullptr);

    DemoPace pace() const { return pace_; }
    // Another pace, remembered in the settings; it applies from the next pause on.
    void setPace(DemoPace pace);

    // The pause after an examined rectangle, as long as its speed asks; `wait` waits up to
    // the given milliseconds and returns what was left when the user's input ended it.
    // Returns what was left of `milliseconds`, as `wait` does. On key, the demonstration
    // is put on pause instead and nothing is waited.
    int pauseAfterStep(int milliseconds, const std::function<int(int)> &wait);
    // How long the pause after a step lasts at the current pace, the latest sentence said.
    int stepMilliseconds(int milliseconds) const;
    // About how long a screen reader takes to say the sentence.
    static int speakingMilliseconds(const QString &sentence);

    // The panel's choice of the pace: a group of radio buttons, kept in step with setPace().
    QWidget *createChooser(QWidget *parent);

signals:
    void paceChanged(DemoPace pace);

private:
    DemoPlayer &player_;
    Announcer &announcer_;
    DemoPace pace_ = DemoPace::Timed;
    // The step last said while the demonstration was paused (its recorded steps, the
    // shown one): the user has heard it already, and Space lets the demonstration go on
    // from it without waiting again.
    std::pair<std::size_t, std::size_t> heardWhilePaused_{0, 0};
};

} // namespace lacunex
