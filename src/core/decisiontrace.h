#pragma once

// The decisions of the demonstration's sweep, one event each, in the order the sweep
// takes them: a pass's start and its rise of dYmin, every height test, every D found,
// every examination and its verdict, every choice of the part to go on with at D and
// every end of a part. The sweep emits them into the same recorder as its frames, so the
// panel's sentences, the drawing of given-up intervals and the exercise's questions all
// read one trace.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lacunex {

// The lines of the sweep's pseudocode as the panel numbers them (1 to SweepLineCount).
enum class SweepLine {
    Start = 1,   // best: none; dYmin: the minimum height setting
    Pass,        // for the left side G: the left border, then every position by x
    RaiseAtPass, //   raise dYmin for the width left to the right of G
    SweepPass,   //   sweep(G, 0, 799)
    End,         // answer: the best rectangle
    SweepHeader, // sweep(G, top, bottom):
    HeightTest,  //   bottom - top <= dYmin: give up, too low
    FindRight,   //   D: the next position strictly between top and bottom, or the right border
    Examine,     //   the rectangle G..D x top..bottom, area = width x height
    NewBest,     //   larger than the best: new best, raise dYmin
    RightBorder, //   D is the right border: done
    UpperPart,   //   yD > yG (always in the border pass): sweep(G, top, yD)
    LowerPart,   //   yD < yG (always in the border pass): top = yD, again from HeightTest
    PartDone,    //   otherwise: done
};
inline constexpr int SweepLineCount = static_cast<int>(SweepLine::PartDone);

// What the sweep decided.
enum class DecisionKind : std::uint8_t {
    PassStarted,        // line 2: a pass from G begins over the whole height 0..799
    PassRaise,          // line 3: dYmin rose for the narrower width right of G
    Taller,             // line 7: the interval is taller than dYmin: it is examined
    GivenUp,            // line 7: the interval is no taller than dYmin: given up, the part ends
    RightFound,         // line 8: D is found, a position or the right border
    Examined,           // line 9: the rectangle G..D x top..bottom is examined
    NewBest,            // line 10: larger than the best: the new best, dYmin may rise
    NotLarger,          // line 10: no larger than the best: set aside
    UpperFirst,         // line 12, border pass: the upper part top..yD is swept first, the
                        //   lower one yD..bottom waits
    LowerNext,          // line 13, border pass: the waiting lower part yD..bottom is swept
    UpperOnly,          // line 12, pass from a position: only the upper part holds yG; the
                        //   lower one is dropped (line 14 once the upper one is done)
    LowerOnly,          // line 13, pass from a position: only the lower part holds yG; the
                        //   upper one is dropped (line 14)
    NeitherPart,        // line 14, pass from a position: D lies on G's row, neither part holds
                        //   yG strictly; both are dropped and the part ends
    RightBorderReached, // line 11: D is the right border, the part ends
    PartDone,           // line 14: the upper part from a position is done, and with it the
                        //   part it was taken from
};
inline constexpr int DecisionKindCount = static_cast<int>(DecisionKind::PartDone) + 1;

// The pseudocode line that takes a decision.
constexpr SweepLine lineOf(DecisionKind kind)
{
    switch (kind) {
    case DecisionKind::PassStarted:
        return SweepLine::Pass;
    case DecisionKind::PassRaise:
        return SweepLine::RaiseAtPass;
    case DecisionKind::Taller:
    case DecisionKind::GivenUp:
        return SweepLine::HeightTest;
    case DecisionKind::RightFound:
        return SweepLine::FindRight;
    case DecisionKind::Examined:
        return SweepLine::Examine;
    case DecisionKind::NewBest:
    case DecisionKind::NotLarger:
        return SweepLine::NewBest;
    case DecisionKind::UpperFirst:
    case DecisionKind::UpperOnly:
        return SweepLine::UpperPart;
    case DecisionKind::LowerNext:
    case DecisionKind::LowerOnly:
        return SweepLine::LowerPart;
    case DecisionKind::RightBorderReached:
        return SweepLine::RightBorder;
    case DecisionKind::NeitherPart:
    case DecisionKind::PartDone:
        return SweepLine::PartDone;
    }
    return SweepLine::Start;
}

// An interval of y, top above bottom: the part of a pass between two horizontal lines.
struct YInterval {
    std::int32_t top = 0;
    std::int32_t bottom = 0;
    friend bool operator==(const YInterval &, const YInterval &) = default;
};

// One decision with what the panel and the exercise show of it.
struct DecisionEvent {
    DecisionKind kind = DecisionKind::PassStarted;
    std::int32_t leftIndex = -1; // G: a position's index, -1 for the left border
    std::int32_t leftX = 0;
    // The interval the decision is about: the whole height for a pass, the part tested,
    // examined or split.
    YInterval interval;
    // D from line 8 on: a position's index, or the point count for the right border;
    // -1 before D is found. rightX, rightY: D's coordinates (the right border's x).
    std::int32_t rightIndex = -1;
    std::int32_t rightX = 0;
    std::int32_t rightY = 0;
    // dYmin before the decision (the height test's bound) and after it (risen by a pass's
    // start or a new best).
    std::int32_t previousMinHeight = 0;
    std::int32_t minHeight = 0;
    // The examined rectangle the decision leads to, 0 for the first one: decisions after
    // an examination's verdict lead to the next one, those after the last one to the end.
    std::int32_t examinedIndex = 0;
    // The parts of the current pass still waiting, after this decision, as a chain in
    // DecisionTrace::waitingParts (read it with DecisionTrace::waiting); -1: none.
    std::int32_t waitingTop = -1;

    SweepLine line() const { return lineOf(kind); }
    bool minHeightRose() const { return minHeight > previousMinHeight; }
    friend bool operator==(const DecisionEvent &, const DecisionEvent &) = default;
};

// A part waiting to be swept, and the one waiting after it (-1: none).
struct WaitingPart {
    YInterval part;
    std::int32_t below = -1;
    friend bool operator==(const WaitingPart &, const WaitingPart &) = default;
};

// The decisions that lead to one examined rectangle: events first to end - 1, its
// verdict the last.
struct DecisionRange {
    std::int32_t first = 0;
    std::int32_t end = 0;
    friend bool operator==(const DecisionRange &, const DecisionRange &) = default;
};

// The decisions of a demonstration as it records them, with the stack of waiting parts
// kept as chains that share their tails, so that every event keeps its own list without
// a copy.
class DecisionTrace {
public:
    const std::vector<DecisionEvent> &events() const { return events_; }
    std::size_t size() const { return events_.size(); }
    const DecisionEvent &operator[](std::size_t i) const { return events_[i]; }
    const std::vector<WaitingPart> &waitingParts() const { return waitingParts_; }

    // The parts still waiting after the event, the next one first.
    std::vector<YInterval> waiting(const DecisionEvent &event) const;

    // Appends a decision, its waitingTop set from the stack of waiting parts, which an
    // upper part swept first pushes its lower part onto and the lower part's turn pops.
    void record(DecisionEvent event);
    // The decisions since the previous examined rectangle's, which this one's verdict
    // ends; the next rectangle's start after it.
    DecisionRange closeExamined();

    // Empty, the stack too: a new demonstration starts.
    void clear();
    // The decisions are dropped, but a sweep going on keeps its waiting parts.
    void dropEvents();

private:
    std::vector<DecisionEvent> events_;
    std::vector<WaitingPart> waitingParts_;
    std::int32_t waitingTop_ = -1;
    std::int32_t examinedStart_ = 0;
};

} // namespace lacunex
