#include "runtime/tween/CatmullRomPath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using rt::CatmullRomPath;
using rt::Vec3;

TEST(CatmullRomPathTest, PassesThroughEveryControlPointFromFirstToLast) {
    // A reward coin's flight: start, a high middle point, the counter.
    const std::vector<Vec3> points{{-200, -300, -200}, {60, 250, -200}, {300, 700, -200}, {310, 690, -200}};
    const CatmullRomPath path(points, 10);
    EXPECT_EQ(path.Evaluate(0), points.front());
    EXPECT_EQ(path.Evaluate(1), points.back());
    for (size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(rt::Length(path.Evaluate(path.FractionAtPoint(i)) - points[i]), 1e-2f);
    }
    EXPECT_LT(path.FractionAtPoint(1), path.FractionAtPoint(2));
}

TEST(CatmullRomPathTest, WalksAtAnEvenSpeedAndBendsAwayFromTheChords) {
    const CatmullRomPath path({{0, 0, 0}, {100, 100, 0}, {200, 0, 0}}, 20);
    const float step = path.length() / 50;
    for (int k = 0; k < 50; ++k) {
        const float d = rt::Length(path.Evaluate((k + 1) / 50.0f) - path.Evaluate(k / 50.0f));
        EXPECT_NEAR(d, step, step * 0.05f) << k;
    }
    // A curve, not two straight lines: a quarter of the way it is above the chord to the apex.
    const Vec3 quarter = path.Evaluate(0.25f);
    EXPECT_GT(quarter.y, quarter.x);
    EXPECT_GT(path.length(), 2 * std::sqrt(2.0f) * 100);
}

TEST(CatmullRomPathTest, TooFewPointsStayPut) {
    EXPECT_EQ(CatmullRomPath(std::vector<Vec3>{}).Evaluate(0.5f), Vec3{});
    EXPECT_EQ(CatmullRomPath(std::vector<Vec3>{{3, 4, 5}}).Evaluate(0.5f), (Vec3{3, 4, 5}));
    EXPECT_EQ(CatmullRomPath(std::vector<Vec3>{{3, 4, 5}}).length(), 0);
}

}  // namespace
