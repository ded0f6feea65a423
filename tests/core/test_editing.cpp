// Editing the point set with the mouse: moving, adding and removing positions, and
// bringing earlier states back as undo and redo do.

#include "coretest.h"

#include <algorithm>

namespace lacunex::test {
namespace {

// The set as (x, y, number) in its sorted order.
std::vector<Position> positionsOf(const Session &s)
{
    // The edit state keeps its positions sorted by x, each with the number it was given, so the
    // expectations below list them in that order.
    return s.editState().positions;
}

// The number of the picked position, -1 for none.
int pickedNumber(const Session &s)
{
    // selectedIndex indexes points() directly; a negative index means nothing is picked and maps
    // to -1, so steps compare by number rather than by slot.
    return s.selectedIndex() < 0 ? -1 : s.points()[s.selectedIndex()].number;
}

// One edit with what it should return: when done is false the edit is refused, and positions and
// picked must match the state before it.
struct EditStep {
    const char *what;
    std::function<bool(Session &)> edit;
    bool done;
    std::vector<Position> positions; // sorted, with their numbers
    int picked;                      // number of the picked position
};

class Editing : public CoreTest {
protected:
    // Each test starts from the worked example: positions numbered 0, 1 and 2 in the order given.
    void SetUp() override { loadPoints(session, WorkedExample); }
};

TEST_F(Editing, SequenceOfEditsThenUndoAndRedoAcrossAllKinds)
{
    // The steps share one session, each starting where the previous one left it, so every
    // expectation depends on all earlier steps.
    const std::vector<EditStep> steps = {
        {"move 1 to the bottom left",
         [](Session &s) {
             // A click 10 pixels below position 1 at (600, 200) still picks it.
             s.pick({600, 210});
             return s.moveSelected({100, 700});
         },
         true,
         {{100, 700, 1}, {300, 400, 0}, {900, 600, 2}},
         1},
        {"add a position in the top right corner",
         [](Session &s) {
             // The added position takes the next number, 3, and becomes the picked one.
             return s.addPosition({1199, 0});
         },
         true,
         {{100, 700, 1}, {300, 400, 0}, {900, 600, 2}, {1199, 0, 3}},
         3},
        {"drag 3 beyond the picture: kept inside it",
         [](Session &s) {
             // Clamped to (0, 799), so it now sorts first.
             return s.moveSelected({-40, 5000});
         },
         true,
         {{0, 799, 3}, {100, 700, 1}, {300, 400, 0}, {900, 600, 2}},
         3},
        {"remove 0: the numbers after it move down",
         [](Session &s) {
             // Removing 0 renumbers the rest down by one (1→0, 2→1, 3→2) and clears the pick.
             s.pick({300, 400});
             return s.removeSelected();
         },
         true,
         {{0, 799, 2}, {100, 700, 0}, {900, 600, 1}},
         -1},
        {"nothing picked: nothing removed",
         [](Session &s) { return s.removeSelected(); },
         false,
         {{0, 799, 2}, {100, 700, 0}, {900, 600, 1}},
         -1},
        {"remove 2",
         [](Session &s) {
             // (0, 799) holds number 2 after the renumbering above.
             s.pick({0, 799});
             return s.removeSelected();
         },
         true,
         {{100, 700, 0}, {900, 600, 1}},
         -1},
        {"two positions stay",
         [](Session &s) {
             // Removal is refused at two positions, yet the pick still lands on number 0.
             s.pick({100, 700});
             return s.removeSelected();
         },
         false,
         {{100, 700, 0}, {900, 600, 1}},
         0},
    };

    // The starting state plus one per accepted edit: 6 states for the 5 accepted steps.
    std::vector<EditState> states{session.editState()};
    for (const EditStep &step : steps) {
        SCOPED_TRACE(step.what);
        // Cleared so that only this step's shown counts are checked.
        fake.shownCounts.clear();
        EXPECT_EQ(step.edit(session), step.done);
        EXPECT_EQ(positionsOf(session), step.positions);
        EXPECT_EQ(pickedNumber(session), step.picked);
        EXPECT_EQ(session.count(), static_cast<std::int32_t>(step.positions.size()));
        if (!step.done)
            continue;
        // after every edit: the new count shown without a new set, no result, the
        // positions shown with the sentinels in place
        EXPECT_EQ(fake.shownCounts, std::vector<std::int32_t>{session.count()});
        EXPECT_EQ(session.countSetting(), session.count());
        EXPECT_EQ(session.best(), BestRect{});
        EXPECT_EQ(session.mode(), Mode::Positions);
        // points() holds count positions followed by a right sentinel at index count.
        EXPECT_EQ(session.points()[session.count()].x, PictureWidth - 1);
        states.push_back(session.editState());
    }

    // Undo back to the start, then redo to the end: every state comes back exactly.
    for (std::size_t i = states.size() - 1; i-- > 0;) {
        session.restoreEdit(states[i]);
        EXPECT_EQ(session.editState(), states[i]) << "undo to state " << i;
    }
    for (std::size_t i = 1; i < states.size(); ++i) {
        session.restoreEdit(states[i]);
        EXPECT_EQ(session.editState(), states[i]) << "redo to state " << i;
    }
}

TEST_F(Editing, AddStopsAt256Positions)
{
    // Full set: adding is refused and the count stays.
    session.setCount(MaxPositions);
    EXPECT_FALSE(session.addPosition({5, 5}));
    EXPECT_EQ(session.count(), MaxPositions);
    session.setCount(MaxPositions - 1);
    // The added position gets number MaxPositions - 1, one past the previous highest.
    EXPECT_TRUE(session.addPosition({5, 5}));
    EXPECT_EQ(session.count(), MaxPositions);
    EXPECT_EQ(pickedNumber(session), MaxPositions - 1);
    EXPECT_EQ(session.points()[MaxPositions].x, PictureWidth - 1) << "right sentinel";
}

TEST_F(Editing, DragsReachEveryCornerAndNoFurther)
{
    session.pick({300, 400});
    // Each target outside the picture clamps to the corner at the same index, e.g. (PictureWidth,
    // -9) to (PictureWidth - 1, 0).
    const Point corners[] = {{-1, -1}, {PictureWidth, -9}, {5000, 5000}, {-3, PictureHeight}};
    const Point inside[] = {{0, 0},
                            {PictureWidth - 1, 0},
                            {PictureWidth - 1, PictureHeight - 1},
                            {0, PictureHeight - 1}};
    for (std::size_t i = 0; i < std::size(corners); ++i) {
        ASSERT_TRUE(session.moveSelected(corners[i]));
        const Position &p = session.points()[session.selectedIndex()];
        EXPECT_EQ((Point{p.x, p.y}), inside[i]);
        EXPECT_EQ(p.number, 0);
    }
}

TEST_F(Editing, NothingChangesDuringADemonstration)
{
    const EditState before = session.editState();
    // Runs at the demonstration's first handling of events; every edit and the restore must be
    // ignored, so the positions stay as before.
    fake.atEventRound(1, [&] {
        session.pick({300, 400}); // stops it; it still winds down
        EXPECT_FALSE(session.moveSelected({10, 10}));
        EXPECT_FALSE(session.addPosition({10, 10}));
        EXPECT_FALSE(session.removeSelected());
        session.restoreEdit(EditState{{{1, 1, 0}, {2, 2, 1}}, -1});
    });
    session.search(true);
    EXPECT_EQ(session.editState().positions, before.positions);
}

} // namespace
} // namespace lacunex::test
