/*
 * Holds the window's point set, its display mode and the search for the largest empty rectangle
 * among the positions. NewPositions fills or re-sorts the shared Positions table and frames it
 * with sentinels at -1 and PosNb. Each search runs one pass per left side, from the left sentinel
 * through every position in sorted order. A pass starts with the full picture height as its band
 * and splits that band, recursively, at each position it meets inside. A TSweepContext shared by
 * every level carries the pass's left side, its split bounds and dYcur, the height at or below
 * which a band cannot beat BestArea and is dropped.
 */
#include "mainlogic.h"

#include "windowservices.h"

#include <string>

namespace {

// The first entry after `index` whose Y lies strictly between top and bottom, or the
// right sentinel PosNb when there is none.
std::int32_t NextInside(std::int32_t index, std::int32_t top, std::int32_t bottom)
{
    ++index;
    // The bounds are strict, so positions on the band's top or bottom line are passed over. The
    // scan stops at PosNb, where the right sentinel stands.
    while (index < PosNb && !(top < Positions[index].Y && Positions[index].Y < bottom))
        ++index;
    return index;
}

// The working values at the start of a search: border-pass split bounds outside every
// position's Y, and the minimum height setting.
TSweepContext StartContext()
{
    TSweepContext c;
    c.SplitHi = PicWidth;
    c.SplitLo = -1;
    c.dYcur = dYmin;
    return c;
}

} // namespace

void TMainLogic::SetMode(std::int32_t m)
{
    // Setting the current mode again does nothing, so TickIndex is not reset here.
    if (m == Mode)
        return;
    Mode = m;
    if (m == mdPositions)
        TickIndex = 0;
    services_.SetTimerActive(Mode != mdIdle && Mode != mdDemo);
}

std::int32_t TMainLogic::Random(std::int32_t n)
{
    std::uniform_int_distribution<std::int32_t> pick(0, n - 1);
    return pick(random_);
}

void TMainLogic::NewPositions(std::int32_t count)
{
    if (count < 0 || count > MaxPositions)
        return;
    ClearBest();
    // With count 0, PosNb and the entries stay as they are; only the sort and the sentinels below
    // are redone.
    if (count > 0) {
        PosNb = count;
        // Every new set starts from the current time.
        random_.seed(static_cast<std::mt19937::result_type>(services_.MillisecondClock()));
        for (std::int32_t i = 0; i < PosNb; ++i) {
            Positions[i].X = Random(PicWidth);
            Positions[i].Y = Random(PicHeight);
            Positions[i].Num = static_cast<std::uint8_t>(i);
        }
    }
    SortPositions();
    services_.RedrawPicture();
    // The sentinels are written after the sort, since entry PosNb lies outside the sorted range.
    Positions[-1].X = 0;
    Positions[-1].Y = PicHeight - 1;
    Positions[PosNb].X = PicWidth - 1;
    Positions[PosNb].Y = PicHeight - 1;
    services_.UpdateSelection();
    TickIndex = 0;
    // A new set during a demonstration keeps mdDemo, so a running DemoSweep goes on over the new
    // entries.
    if (Mode != mdDemo)
        SetMode(mdPositions);
}

void TMainLogic::ClearBest()
{
    BestX = 0;
    BestY = 0;
    BestW = 0;
    BestH = 0;
    BestArea = 0;
}

bool TMainLogic::RaiseMinHeight(TSweepContext &c) const
{
    const std::int64_t width = PicWidth - c.LeftX;
    // Example: LeftX 200 gives width 1000. With BestArea 45000 and dYcur 20, 1000 * 21 <= 45000,
    // so dYcur becomes 45. Any band 45 high or less then has an area of at most 45000.
    if (width * (static_cast<std::int64_t>(c.dYcur) + 1) > BestArea)
        return false;
    // The test above makes the quotient at least dYcur + 1.
    c.dYcur = static_cast<std::int32_t>(BestArea / width);
    return true;
}

bool TMainLogic::UpdateBest(TSweepContext &c, std::int32_t top, std::int32_t w, std::int32_t h)
{
    const std::int32_t area = w * h;
    // The comparison is strict, so an equal area keeps the rectangle found first.
    if (area <= BestArea)
        return false;
    BestX = c.LeftX;
    BestY = top;
    BestW = w;
    BestH = h;
    BestArea = area;
    return true;
}

void TMainLogic::SearchFast()
{
    ClearBest();
    SetMode(mdSearch);
    TSweepContext c = StartContext();
    const std::uint64_t start = services_.MillisecondClock();
    for (std::int32_t i = -1; i < PosNb; ++i) {
        c.LeftX = Positions[i].X;
        // Entries are sorted by x, so LeftX only grows from pass to pass, and the bound can rise
        // even without a new best.
        RaiseMinHeight(c);
        FastSweep(c, i, 0, PicHeight - 1);
        if (i + 1 < PosNb) {
            // The next pass starts from position i + 1, whose Y becomes both split bounds.
            c.SplitLo = Positions[i + 1].Y;
            c.SplitHi = c.SplitLo;
        }
    }
    if (BestArea < 1) {
        services_.Beep();
        services_.SetStatusText("");
    } else {
        const std::uint64_t elapsed = services_.MillisecondClock() - start;
        services_.SetStatusText(std::to_string(elapsed) + " ms");
    }
    SetMode(mdResult);
}

void TMainLogic::FastSweep(TSweepContext &c, std::int32_t index, std::int32_t top,
                           std::int32_t bottom)
{
    for (;;) {
        const std::int32_t h = bottom - top;
        if (h <= c.dYcur)
            return;
        // Skipped entries lie outside this band, so the search resumes after index. The X found is
        // the right side of the widest rectangle from LeftX within the band.
        index = NextInside(index, top, bottom);
        if (UpdateBest(c, top, Positions[index].X - c.LeftX, h))
            RaiseMinHeight(c);
        if (index == PosNb)
            return;
        const std::int32_t y = Positions[index].Y;
        // The lower part (y, bottom) is swept only while y < SplitHi, and the loop keeps the upper
        // part only while y > SplitLo. So with both bounds at a start position's Y, each part kept
        // still has that Y strictly inside. The border pass's bounds of -1 and PicWidth never cut.
        if (y < c.SplitHi)
            FastSweep(c, index, y, bottom);
        if (y <= c.SplitLo)
            return;
        bottom = y;
    }
}

void TMainLogic::ShowMinHeight(const TSweepContext &c)
{
    services_.SetStatusText("dYmin = " + std::to_string(c.dYcur));
}

void TMainLogic::SearchDemo()
{
    ClearBest();
    DemoPos = -1;
    DemoRect = {};
    TSweepContext c = StartContext();
    SetMode(mdDemo);
    DemoBetter = false;
    ShowMinHeight(c);
    for (;;) {
        c.LeftX = Positions[DemoPos].X;
        if (RaiseMinHeight(c))
            ShowMinHeight(c);
        DemoSweep(c, DemoPos, 0, PicHeight - 1);
        ++DemoPos;
        if (DemoPos >= PosNb)
            break;
        c.SplitLo = Positions[DemoPos].Y;
        c.SplitHi = c.SplitLo;
    }
    services_.SetStatusText(std::to_string(c.IterCount) + " itérations");
    SetMode(mdResult);
}

void TMainLogic::DemoSweep(TSweepContext &c, std::int32_t index, std::int32_t top,
                           std::int32_t bottom)
{
    for (;;) {
        // After an event handler changes the mode, this level and every remaining pass end at
        // their first step.
        if (Mode != mdDemo)
            return;
        ++c.IterCount;
        const std::int32_t h = bottom - top;
        if (h <= c.dYcur)
            return;
        index = NextInside(index, top, bottom);
        DemoRect = {c.LeftX, top, Positions[index].X, bottom};
        DemoBetter = UpdateBest(c, top, Positions[index].X - c.LeftX, h);
        if (DemoBetter && RaiseMinHeight(c))
            ShowMinHeight(c);
        services_.RepaintPictureNow();
        services_.ProcessPendingEvents();
        services_.Pause(services_.IsCtrlDown() ? DemoPauseCtrlMs : DemoPauseMs);
        if (index >= PosNb)
            return;
        std::int32_t y = Positions[index].Y;
        // This is the mirror of FastSweep's order: the upper part is swept first, and the loop
        // then continues on the lower part.
        if (y > c.SplitLo)
            DemoSweep(c, index, top, y);
        // Handlers run inside the nested steps may have replaced the point set.
        y = Positions[index].Y;
        if (y >= c.SplitHi)
            return;
        top = y;
    }
}
