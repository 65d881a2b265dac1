/*
 * Checks the conventions of the vector, rotation and curve functions by known results, including
 * those for zero vectors, huge numbers and NaN.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include "engine/core/curve.h"

using namespace Engine;

namespace {

TEST(Math, RotationsAreLeftHandedAndApplyZThenXThenY) {
    EXPECT_TRUE(Approximately(FromEuler({0, 90, 0}) * Axis::Forward, Axis::Right));
    EXPECT_TRUE(Approximately(FromEuler({90, 0, 0}) * Axis::Forward, -Axis::Up));
    // Z takes right to up, X takes up to forward, and Y takes forward back to right. Another order
    // would end elsewhere.
    EXPECT_TRUE(Approximately(FromEuler({90, 90, 90}) * Axis::Right, Axis::Right));
    EXPECT_NEAR(SignedAngle(Axis::Forward, -Axis::Right, Axis::Up), -90, 1e-3);

    for (const Vec3& angles : {Vec3(10, 200, 30), Vec3(350, 0, 181), Vec3(90, 40, 0), Vec3()}) {
        EXPECT_LT(glm::distance(ToEuler(FromEuler(angles)), angles), 0.05f);
    }
    for (const Vec3& direction : {Vec3(0.6f, 0, -0.8f), Axis::Up}) {
        EXPECT_TRUE(Approximately(LookRotation(direction) * Axis::Forward, direction));
    }
}

TEST(Math, DegenerateArgumentsGiveStatedResults) {
    const Vec3 v{1, 2, 3};
    EXPECT_EQ(Normalized({1e-5f, 0, 0}), Vec3());
    EXPECT_EQ(Project(v, {}), Vec3());
    EXPECT_EQ(ProjectOnPlane(v, {}), v);
    EXPECT_EQ(Angle(v, {}), 0);
    EXPECT_EQ(LookRotation({}), Quat());
    // A half goes to the even neighbour. Numbers too large for an int give its limit.
    EXPECT_EQ(RoundToInt(12.5f), 12);
    EXPECT_EQ(RoundToInt(1e30f), std::numeric_limits<int>::max());
    EXPECT_EQ(FloorToInt(std::nanf("")), 0);
}

TEST(Curves, InterpolateByTheirTangentsAndStayLevelOutside) {
    // With slopes 0 and 4 at its ends the curve is x squared, so 0.5 gives 0.25. The smooth curve
    // below takes its points unsorted.
    const Curve square{{{0, 0, 0, 0}, {2, 4, 4, 0}}};
    EXPECT_FLOAT_EQ(square.Evaluate(0.5f), 0.25f);
    EXPECT_EQ(square.Evaluate(-1), 0);
    EXPECT_EQ(square.Evaluate(9), 4);
    EXPECT_FLOAT_EQ(Curve::Smooth({{2, 4}, {0, 0}, {1, 2}}).Evaluate(0.25f), 0.5f);
    EXPECT_EQ(Curve().Evaluate(1), 0);
}

}  // namespace
