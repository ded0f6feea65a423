// The demonstration's decision trace: every decision of its sweep against the panel's
// pseudocode traced by hand line by line, the live demonstration's trace against the
// silent recording's, and small sets whose whole sequence of decisions is written out.

#include "coretest.h"
#include "exercise.h"
#include "pointfamilies.h"

#include <sstream>
#include <string>

namespace lacunex::test {
namespace {

// One decision as the hand trace and the recorded trace both state it.
struct Decision {
    DecisionKind kind;
    int left; // G: an index, -1 for the border
    YInterval interval;
    int right; // D: an index, the count for the border, -1 before line 8
    int previousMinHeight;
    int minHeight;
    int examinedIndex;
    std::vector<YInterval> waiting;
    friend bool operator==(const Decision &, const Decision &) = default;
};

void PrintTo(const Decision &d, std::ostream *os)
{
    *os << "{kind " << static_cast<int>(d.kind) << ", G " << d.left << ", y " << d.interval.top
        << ".." << d.interval.bottom << ", D " << d.right << ", dYmin " << d.previousMinHeight
        << "->" << d.minHeight << ", rectangle " << d.examinedIndex << ", waiting";
    for (const YInterval &w : d.waiting)
        *os << ' ' << w.top << ".." << w.bottom;
    *os << '}';
}

// The panel's pseudocode run by hand, line by line, written from its text alone: what
// each line decides, with dYmin before and after it and the parts of the border's pass
// still waiting (the lower part of every split whose upper part is being swept).
struct HandTrace {
    std::vector<Position> byX; // sorted as the sweep takes them (by x, then y)
    int dYmin = 0;
    std::int64_t bestArea = 0;
    int examined = 0;
    std::vector<YInterval> waiting; // next first
    std::vector<Decision> decisions;

    void decide(DecisionKind kind, int g, int top, int bottom, int d, int before)
    {
        decisions.push_back({kind, g, {top, bottom}, d, before, dYmin, examined, waiting});
    }
    // Line 3, and as line 10 says, after a new best.
    void raise(int xG)
    {
        const std::int64_t width = PictureWidth - xG;
        if (width * (dYmin + 1) <= bestArea)
            dYmin = static_cast<int>(bestArea / width);
    }
    // balayer(G, haut, bas), G an index in byX or -1 for the border (line 6).
    void sweep(int g, int top, int bottom)
    {
        const int n = static_cast<int>(byX.size());
        const bool border = g < 0;
        const int xG = border ? 0 : byX[static_cast<std::size_t>(g)].x;
        const int yG = border ? 0 : byX[static_cast<std::size_t>(g)].y;
        int d = g;
        for (;;) {
            if (bottom - top <= dYmin) { // line 7
                decide(DecisionKind::GivenUp, g, top, bottom, -1, dYmin);
                return;
            }
            decide(DecisionKind::Taller, g, top, bottom, -1, dYmin);
            const int tested = dYmin;
            // line 8: D, the next position by x strictly between top and bottom
            ++d;
            while (d < n && !(top < byX[static_cast<std::size_t>(d)].y &&
                              byX[static_cast<std::size_t>(d)].y < bottom))
                ++d;
            decide(DecisionKind::RightFound, g, top, bottom, d, tested);
            decide(DecisionKind::Examined, g, top, bottom, d, tested); // line 9
            const int xD = d >= n ? PictureWidth - 1 : byX[static_cast<std::size_t>(d)].x;
            const std::int64_t area = std::int64_t{xD - xG} * (bottom - top);
            const bool larger = area > bestArea; // line 10
            if (larger) {
                bestArea = area;
                raise(xG);
            }
            decide(larger ? DecisionKind::NewBest : DecisionKind::NotLarger, g, top, bottom, d,
                   tested);
            ++examined;
            if (d >= n) { // line 11
                decide(DecisionKind::RightBorderReached, g, top, bottom, d, dYmin);
                return;
            }
            const int yD = byX[static_cast<std::size_t>(d)].y;
            const bool upper = yD > yG || border; // line 12
            const bool lower = yD < yG || border; // line 13
            if (upper) {
                if (lower)
                    waiting.insert(waiting.begin(), {yD, bottom});
                decide(lower ? DecisionKind::UpperFirst : DecisionKind::UpperOnly, g, top, bottom,
                       d, dYmin);
                sweep(g, top, yD);
            }
            if (!lower) { // line 14
                decide(upper ? DecisionKind::PartDone : DecisionKind::NeitherPart, g, top, bottom,
                       d, dYmin);
                return;
            }
            if (upper)
                waiting.erase(waiting.begin());
            decide(upper ? DecisionKind::LowerNext : DecisionKind::LowerOnly, g, top, bottom, d,
                   dYmin);
            top = yD; // reprendre en 7
        }
    }
    void run(const PointSet &points, int minHeight)
    {
        for (std::int32_t i = 0; i < points.count(); ++i)
            byX.push_back(points[i]);
        dYmin = minHeight;                                        // line 1
        for (int g = -1; g < static_cast<int>(byX.size()); ++g) { // line 2
            const int before = dYmin;
            decide(DecisionKind::PassStarted, g, 0, PictureHeight - 1, -1, before);
            raise(g < 0 ? 0 : byX[static_cast<std::size_t>(g)].x); // line 3
            if (dYmin != before)
                decide(DecisionKind::PassRaise, g, 0, PictureHeight - 1, -1, before);
            sweep(g, 0, PictureHeight - 1); // line 4
        }
    }
};

std::vector<Decision> decisionsOf(const DecisionTrace &trace)
{
    std::vector<Decision> out;
    for (const DecisionEvent &e : trace.events())
        out.push_back({e.kind, e.leftIndex, e.interval, e.rightIndex, e.previousMinHeight,
                       e.minHeight, e.examinedIndex, trace.waiting(e)});
    return out;
}

std::int32_t countOf(const DecisionTrace &trace, std::initializer_list<DecisionKind> kinds)
{
    std::int32_t n = 0;
    for (const DecisionEvent &e : trace.events())
        for (const DecisionKind k : kinds)
            n += e.kind == k ? 1 : 0;
    return n;
}

using DecisionTraceTest = CoreTest;

TEST_F(DecisionTraceTest, DemonstrationDecidesAsThePseudocodeTracedByHand)
{
    std::vector<std::vector<Point>> sets = {
        WorkedExample,
        {{400, 300}, {600, 600}, {900, 300}},
        {{700, 600}, {400, 300}, {700, 300}, {900, 300}},
        {{100, 100}, {200, 700}, {300, 400}, {500, 200}, {800, 650}, {1000, 350}},
        {{0, 0}, {1199, 799}, {600, 0}, {600, 799}}};
    for (const auto &family : families::all)
        for (const std::int32_t n : {8, 32})
            sets.push_back(family.make(n, 7));
    for (std::size_t s = 0; s < sets.size(); ++s) {
        SCOPED_TRACE("set " + std::to_string(s) + " of " + std::to_string(sets[s].size()));
        loadPoints(session, sets[s]);
        session.search(true);
        const DecisionTrace &trace = session.player().decisions();
        HandTrace hand;
        hand.run(session.points(), session.minHeight());

        const std::vector<Decision> recorded = decisionsOf(trace);
        ASSERT_EQ(recorded.size(), hand.decisions.size());
        for (std::size_t i = 0; i < recorded.size(); ++i)
            ASSERT_EQ(recorded[i], hand.decisions[i]) << "decision " << i;
        // D's coordinates are the entry's, the right border's for the count
        for (const DecisionEvent &e : trace.events())
            if (e.rightIndex >= 0) {
                EXPECT_EQ(e.rightX, session.points()[e.rightIndex].x);
                EXPECT_EQ(e.rightY, session.points()[e.rightIndex].y);
            }

        // one height test per iteration, one examination per rectangle, one start per pass
        const DemoTotals &totals = session.lastSearch();
        EXPECT_EQ(countOf(trace, {DecisionKind::Taller, DecisionKind::GivenUp}), totals.stepCount);
        EXPECT_EQ(countOf(trace, {DecisionKind::Examined}), totals.examinedCount);
        EXPECT_EQ(countOf(trace, {DecisionKind::NewBest, DecisionKind::NotLarger}),
                  totals.examinedCount);
        EXPECT_EQ(countOf(trace, {DecisionKind::PassStarted}), session.count() + 1);
        EXPECT_EQ(trace.events().back().minHeight, totals.workingMinHeight);

        // the silent recording decides the same, frames and all
        const RecordedDemonstration silent =
            recordDemonstration(session.points(), session.minHeight());
        EXPECT_EQ(silent.decisions.events(), trace.events());
        EXPECT_EQ(silent.decisions.waitingParts(), trace.waitingParts());
        EXPECT_EQ(silent.frames, session.player().history());
    }
}

// Each recorded step owns the decisions from the end of the previous one's to its own
// verdict, after its examination of the same G, interval and D; those after the last step
// lead to the end.
void expectStepsOwnTheirDecisions(const DemoPlayer &player)
{
    const DecisionTrace &trace = player.decisions();
    const std::vector<DemoFrame> &frames = player.history();
    ASSERT_FALSE(frames.empty());
    std::int32_t start = 0;
    for (const DemoFrame &f : frames) {
        SCOPED_TRACE("rectangle " + std::to_string(f.examinedCount));
        ASSERT_EQ(f.decisions.first, start);
        ASSERT_LT(f.decisions.first + 1, f.decisions.end);
        for (std::int32_t i = f.decisions.first; i < f.decisions.end; ++i)
            EXPECT_EQ(trace[static_cast<std::size_t>(i)].examinedIndex, f.examinedCount - 1);
        const DecisionEvent &verdict = trace[static_cast<std::size_t>(f.decisions.end - 1)];
        const DecisionEvent &examined = trace[static_cast<std::size_t>(f.decisions.end - 2)];
        EXPECT_EQ(verdict.kind, f.step.better ? DecisionKind::NewBest : DecisionKind::NotLarger);
        EXPECT_EQ(examined.kind, DecisionKind::Examined);
        EXPECT_EQ(verdict.leftIndex, f.step.leftIndex);
        EXPECT_EQ(verdict.interval, (YInterval{f.step.rect.top, f.step.rect.bottom}));
        EXPECT_EQ(verdict.rightIndex, f.rightIndex);
        EXPECT_EQ(verdict.previousMinHeight, f.testedMinHeight);
        EXPECT_EQ(verdict.minHeight, f.workingMinHeight);
        start = f.decisions.end;
    }
    for (std::size_t i = static_cast<std::size_t>(start); i < trace.size(); ++i)
        EXPECT_EQ(trace[i].examinedIndex, frames.back().examinedCount);
}

TEST_F(DecisionTraceTest, EveryStepOwnsTheDecisionsThatLeadToIt)
{
    loadPoints(session, families::uniform(32, 3));
    session.search(true);
    expectStepsOwnTheirDecisions(session.player());
}

TEST_F(DecisionTraceTest, SetPreparedAgainMidwayKeepsTheRestOfTheTraceWhole)
{
    // The minimum height changed during the fourth rectangle's pause: the steps and
    // decisions so far are dropped, the sweep goes on with its waiting parts.
    loadPoints(session, {{100, 100}, {200, 700}, {300, 400}, {500, 200}, {800, 650}, {1000, 350}});
    fake.atEventRound(4, [&] { session.setMinHeight(21); });
    session.search(true);
    ASSERT_TRUE(session.lastSearch().restarted);
    EXPECT_EQ(session.player().history().front().examinedCount, 5);
    expectStepsOwnTheirDecisions(session.player());
}

TEST_F(DecisionTraceTest, StoppedDemonstrationDecidesNothingMore)
{
    loadPoints(session, WorkedExample);
    // a click on the picture during the third rectangle's pause stops it
    fake.atEventRound(3, [&] { session.pick({-1, 0}); });
    session.search(true);
    ASSERT_TRUE(session.lastSearch().interrupted);
    const DecisionTrace &trace = session.player().decisions();
    ASSERT_EQ(session.player().history().size(), 3u);
    EXPECT_EQ(trace.size(), static_cast<std::size_t>(session.player().history()[2].decisions.end));
    EXPECT_EQ(trace.events().back().kind, DecisionKind::NewBest);
}

TEST_F(DecisionTraceTest, ANewDemonstrationOrSetStartsAFreshTrace)
{
    loadPoints(session, WorkedExample);
    session.search(true);
    const std::size_t first = session.player().decisions().size();
    session.search(true);
    EXPECT_EQ(session.player().decisions().size(), first);
    EXPECT_EQ(session.player().history().front().decisions.first, 0);
    session.setMinHeight(30); // the set prepared again: its steps and decisions are gone
    EXPECT_EQ(session.player().decisions().size(), 0u);
}

TEST(DecisionTraceWaiting, DroppingTheEventsKeepsTheWaitingParts)
{
    // a border pass split twice, its events then dropped while it goes on
    DecisionTrace trace;
    DecisionEvent split;
    split.kind = DecisionKind::UpperFirst;
    split.interval = {0, 799};
    split.rightY = 400;
    trace.record(split);
    split.interval = {0, 400};
    split.rightY = 200;
    trace.record(split);
    EXPECT_EQ(trace.waiting(trace.events().back()),
              (std::vector<YInterval>{{200, 400}, {400, 799}}));

    trace.dropEvents();
    DecisionEvent lower;
    lower.kind = DecisionKind::LowerNext;
    trace.record(lower);
    EXPECT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace.waiting(trace[0]), (std::vector<YInterval>{{400, 799}}));
    trace.record(lower);
    trace.record(lower); // nothing left to pop
    EXPECT_TRUE(trace.waiting(trace[2]).empty());
    EXPECT_EQ(trace.closeExamined(), (DecisionRange{0, 3}));
}

// The decisions in short: P pass start (G), R dYmin risen at a pass's start, T taller
// (top-bottom), X given up (top-bottom<=dYmin), D found (index, | the border), E examined,
// B new best (^ new dYmin when it rose), N not larger, U upper part first with the lower
// one waiting, L the waiting lower part, u upper part only, l lower part only, = D on G's
// row, | the right border ends the part, . the part ends after its upper part.
std::string shortForm(const DecisionTrace &trace, std::int32_t count)
{
    std::ostringstream out;
    for (const DecisionEvent &e : trace.events()) {
        if (out.tellp() > 0)
            out << ' ';
        const YInterval &y = e.interval;
        switch (e.kind) {
        case DecisionKind::PassStarted:
            out << 'P' << e.leftIndex;
            break;
        case DecisionKind::PassRaise:
            out << 'R' << e.minHeight;
            break;
        case DecisionKind::Taller:
            out << 'T' << y.top << '-' << y.bottom;
            break;
        case DecisionKind::GivenUp:
            out << 'X' << y.top << '-' << y.bottom << "<=" << e.previousMinHeight;
            break;
        case DecisionKind::RightFound:
            if (e.rightIndex == count)
                out << "D|";
            else
                out << 'D' << e.rightIndex;
            break;
        case DecisionKind::Examined:
            out << 'E';
            break;
        case DecisionKind::NewBest:
            out << 'B';
            if (e.minHeightRose())
                out << '^' << e.minHeight;
            break;
        case DecisionKind::NotLarger:
            out << 'N';
            break;
        case DecisionKind::UpperFirst:
            out << 'U';
            break;
        case DecisionKind::LowerNext:
            out << 'L';
            break;
        case DecisionKind::UpperOnly:
            out << 'u';
            break;
        case DecisionKind::LowerOnly:
            out << 'l';
            break;
        case DecisionKind::NeitherPart:
            out << '=';
            break;
        case DecisionKind::RightBorderReached:
            out << '|';
            break;
        case DecisionKind::PartDone:
            out << '.';
            break;
        }
    }
    return out.str();
}

struct SequenceCase {
    const char *name;
    std::vector<Point> points;
    const char *decisions;
};

void PrintTo(const SequenceCase &c, std::ostream *os)
{
    *os << c.name;
}

class DecisionSequence : public CoreTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(DecisionSequence, RecordsEveryDecisionInOrder)
{
    const SequenceCase &c = GetParam();
    loadPoints(session, c.points);
    ASSERT_EQ(session.minHeight(), 20);
    const RecordedDemonstration r = recordDemonstration(session.points(), session.minHeight());
    EXPECT_EQ(shortForm(r.decisions, session.count()), c.decisions);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    SmallSets, DecisionSequence,
    ::testing::Values(
        // The border's pass splits twice, so two lower parts wait; the lower ones and
        // the last pass are given up; passes from a position keep the part holding G.
        SequenceCase{"WorkedExample", WorkedExample,
            "P-1 T0-799 D0 E B^199 U T0-400 D1 E B^200 U X0-200<=200 L X200-400<=200 "
            "L T400-799 D2 E B^299 U X400-600<=299 L X600-799<=299 "
            "P0 R399 T0-799 D1 E N l T200-799 D2 E B u T200-600 D| E B | . "
            "P1 R599 T0-799 D2 E N u T0-600 D| E N | . "
            "P2 R1198 X0-799<=1198"},
        // D on G's row from a position: neither part holds G, both are dropped.
        SequenceCase{"TieOnOneRow", {{400, 300}, {600, 600}, {900, 300}},
            "P-1 T0-799 D0 E B^266 U T0-300 D| E B^299 | L T300-799 D1 E N "
            "U T300-600 D| E N | L X600-799<=299 "
            "P0 R449 T0-799 D1 E N u T0-600 D2 E N = . "
            "P1 R599 T0-799 D2 E N l X300-799<=599 "
            "P2 R1199 X0-799<=1199"},
        // A position in the corner stops nothing; its pass from x = 0 raises nothing.
        SequenceCase{"PositionOnTheBorder", {{0, 0}},
            "P-1 T0-799 D| E B^798 | P0 T0-799 D| E N |"}),
    [](const ::testing::TestParamInfo<SequenceCase> &p) { return std::string(p.param.name); });
// clang-format on

} // namespace
} // namespace lacunex::test
