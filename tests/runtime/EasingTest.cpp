/*
 * Runs every curve from index 0 up to kEaseCount through the same checks: its end points, its
 * shape, its symmetry and its name. The name decides which shape rules apply, because the tests
 * look for family words such as Back or Bounce and for the prefixes In, Out and InOut. A curve
 * whose name breaks that pattern would be held to the wrong rules.
 */
#include "runtime/tween/Easing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using rt::Ease;

Ease At(int i) { return static_cast<Ease>(i); }

bool Among(Ease e, std::initializer_list<const char*> families) {
    const std::string name(rt::EaseName(e));
    return std::any_of(families.begin(), families.end(), [&](const char* f) { return name.find(f) != std::string::npos; });
}

TEST(EasingTest, EveryCurveStartsAtZeroAndEndsAtOneAndClampsItsInput) {
    for (int i = 0; i < rt::kEaseCount; ++i) {
        SCOPED_TRACE(std::string(rt::EaseName(At(i))));
        EXPECT_NEAR(rt::Evaluate(At(i), 0), 0, 1e-6);
        EXPECT_NEAR(rt::Evaluate(At(i), 1), 1, 1e-6);
        EXPECT_EQ(rt::Evaluate(At(i), -3), rt::Evaluate(At(i), 0));
        EXPECT_EQ(rt::Evaluate(At(i), 7), rt::Evaluate(At(i), 1));
    }
}

TEST(EasingTest, CurvesWithoutOvershootRiseMonotonicallyAndTheOthersLeaveTheRange) {
    for (int i = 0; i < rt::kEaseCount; ++i) {
        const Ease e = At(i);
        SCOPED_TRACE(std::string(rt::EaseName(e)));
        const bool swings = Among(e, {"Back", "Elastic", "Bounce"});
        float previous = 0, lowest = 0, highest = 1;
        bool monotonic = true;
        for (int k = 0; k <= 1000; ++k) {
            const float v = rt::Evaluate(e, static_cast<float>(k) / 1000);
            // Compares each sample with the one before it, so a single fall larger than the
            // rounding slack clears the flag for good.
            monotonic = monotonic && v >= previous - 1e-6f;
            lowest = std::min(lowest, v);
            highest = std::max(highest, v);
            previous = v;
        }
        if (!swings) {
            EXPECT_TRUE(monotonic);
        }
        // The extremes start at 0 and 1, so passing either by more than 0.01 shows a real
        // overshoot and not rounding.
        if (Among(e, {"Back", "Elastic"})) {
            EXPECT_TRUE(lowest < -0.01f || highest > 1.01f);
        }
        if (Among(e, {"Bounce"})) {
            EXPECT_FALSE(monotonic);
            EXPECT_GE(lowest, -1e-6f);
            EXPECT_LE(highest, 1 + 1e-6f);
        }
    }
}

TEST(EasingTest, InOutCurvesPassTheMiddleAndOutCurvesMirrorInCurves) {
    for (int i = 0; i < rt::kEaseCount; ++i) {
        const Ease e = At(i);
        const std::string name(rt::EaseName(e));
        SCOPED_TRACE(name);
        if (name.rfind("InOut", 0) == 0) {
            EXPECT_NEAR(rt::Evaluate(e, 0.5f), 0.5f, 1e-5);
        }
        // Matches only at position 0, so an InOut name is not taken for an Out one. OutBack, for
        // example, is checked against InBack.
        if (name.rfind("Out", 0) == 0) {
            Ease in;
            ASSERT_TRUE(rt::ParseEase("In" + name.substr(3), in));
            // At t = 0.1 the Out curve must equal 1 minus the In curve at 0.9.
            for (float t : {0.1f, 0.35f, 0.8f}) EXPECT_NEAR(rt::Evaluate(e, t), 1 - rt::Evaluate(in, 1 - t), 1e-5);
        }
    }
}

TEST(EasingTest, NamesRoundTripAndUnknownNamesAreRejected) {
    for (int i = 0; i < rt::kEaseCount; ++i) {
        Ease parsed;
        ASSERT_TRUE(rt::ParseEase(rt::EaseName(At(i)), parsed));
        EXPECT_EQ(parsed, At(i));
    }
    Ease parsed = Ease::Linear;
    EXPECT_FALSE(rt::ParseEase("OutWobble", parsed));
    EXPECT_EQ(parsed, Ease::Linear);
}

}  // namespace
