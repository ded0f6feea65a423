// The engine for large point sets against CGAL's Largest_empty_iso_rectangle_2 on larger
// seeded random sets: uniform points, clusters and points on a coarse lattice (shared x and
// y, repeated points), in boxes of their own. The points stay strictly inside the box, where
// CGAL 5.5.1 answers correctly (it does not for points on the box's edges, which the
// enumeration test covers instead). Built only where CGAL is found.

#include "emptyrectinbox.h"

#include <CGAL/Largest_empty_iso_rectangle_2.h>
#include <CGAL/Simple_cartesian.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace lacunex::realsearch {
namespace {

using Kernel = CGAL::Simple_cartesian<double>;

// CGAL's largest empty rectangle's area over the same points and box.
double cgalArea(const std::vector<RealPoint> &points, const RealBox &box)
{
    CGAL::Largest_empty_iso_rectangle_2<Kernel> finder(Kernel::Iso_rectangle_2(
        Kernel::Point_2(box.xmin, box.ymin), Kernel::Point_2(box.xmax, box.ymax)));
    for (const RealPoint &p : points)
        finder.insert(Kernel::Point_2(p.x, p.y));
    return finder.get_largest_empty_iso_rectangle().area();
}

enum class Shape { Uniform, Clusters, Lattice };

// n points strictly inside `box`.
std::vector<RealPoint> makePoints(Shape shape, std::size_t n, const RealBox &box,
                                  std::mt19937_64 &random)
{
    std::uniform_real_distribution<double> unit(0.001, 0.999);
    std::vector<RealPoint> centres;
    for (int i = 0; i < 12; ++i)
        centres.push_back({unit(random), unit(random)});
    std::normal_distribution<double> spread(0, 0.02);
    std::uniform_int_distribution<int> lattice(1, 63);
    std::uniform_int_distribution<std::size_t> pick(0, centres.size() - 1);
    std::vector<RealPoint> points;
    for (std::size_t i = 0; i < n; ++i) {
        RealPoint p;
        switch (shape) {
        case Shape::Uniform:
            p = {unit(random), unit(random)};
            break;
        case Shape::Clusters: {
            const RealPoint &c = centres[pick(random)];
            p = {std::clamp(c.x + spread(random), 0.001, 0.999),
                 std::clamp(c.y + spread(random), 0.001, 0.999)};
            break;
        }
        case Shape::Lattice:
            p = {lattice(random) / 64.0, lattice(random) / 64.0};
            break;
        }
        points.push_back(
            {box.xmin + p.x * (box.xmax - box.xmin), box.ymin + p.y * (box.ymax - box.ymin)});
    }
    return points;
}

TEST(AgainstCgal, LargerSetsHaveTheSameLargestArea)
{
    std::mt19937_64 random(20261218);
    const RealBox boxes[] = {{0, 0, 1, 1}, {-250, 10, 750, 30}, {1e-3, -2e-3, 3e-3, 5e-3}};
    for (const Shape shape : {Shape::Uniform, Shape::Clusters, Shape::Lattice}) {
        for (const RealBox &box : boxes) {
            for (const std::size_t n : {2'000u, 8'000u}) {
                SCOPED_TRACE(testing::Message()
                             << "shape " << static_cast<int>(shape) << ", box " << box.xmin << ','
                             << box.ymin << ',' << box.xmax << ',' << box.ymax << ", n " << n);
                const std::vector<RealPoint> points = makePoints(shape, n, box, random);
                const RealSearchResult ours = findLargestEmptyRectInBox(points, box, 0);
                ASSERT_TRUE(ours.found);
                EXPECT_DOUBLE_EQ(ours.area, cgalArea(points, box));
            }
        }
    }
}

} // namespace
} // namespace lacunex::realsearch
