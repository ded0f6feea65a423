#include "pointset.h"

#include <utility>

namespace {

bool Less(const TPosition &a, std::int32_t x, std::int32_t y)
{
    return a.X < x || (a.X == x && a.Y < y);
}

void Exchange(std::int32_t i, std::int32_t j)
{
    std::swap(Positions[i], Positions[j]);
}

} // namespace

void QuickSort(std::int32_t L, std::int32_t R)
{
    while (L < R) {
        const std::int32_t px = Positions[R].X;
        const std::int32_t py = Positions[R].Y;
        std::int32_t i = L - 1;
        std::int32_t j = R;
        for (;;) {
            ++i;
            while (i < R && Less(Positions[i], px, py))
                ++i;
            --j;
            while (j >= L && !Less(Positions[j], px, py))
                --j;
            if (j <= i)
                break;
            Exchange(i, j);
        }
        Exchange(i, R);
        QuickSort(L, i - 1);
        L = i + 1;
    }
}

void SortPositions()
{
    QuickSort(0, PosNb - 1);
}

void ResetProgramState()
{
    Positions.Clear();
    PosNb = 0;
    dYmin = 20;
    SelIndex = -1;
    SelPos = {};
    DemoRect = {};
    DemoPos = -1;
    DemoBetter = false;
}
