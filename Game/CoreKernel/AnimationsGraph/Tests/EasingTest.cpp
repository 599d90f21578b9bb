/*
 * Checks the numeric curves behind the animations: the easing functions, their blending and the
 * helper curves. Easings are reached as plain function pointers from float to float, so one table
 * can run the shared range checks over them and another can compare chosen points with written-out
 * formulas. Exact comparison is used where a value must be clamped or passed through unchanged,
 * and a tolerance where rounding may differ.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Game/CoreKernel/AnimationsGraph/Animations/AnimationsHelper.h"
#include "Game/CoreKernel/AnimationsGraph/Animations/Easing.h"

namespace {

using Engine::Scene::Quaternion;
using Engine::Scene::Vec3;
using Game::CoreKernel::AnimationsGraph::Animations::AnimationsHelper;
using Game::CoreKernel::AnimationsGraph::Animations::Easing;

struct Named {
    std::string name;
    float (*f)(float);
};

// Elastic.InOut is absent because its ends are not exact; it has its own checks. A new easing gets
// the range checks once it is listed here.
std::vector<Named> AllEasings() {
    return {
        {"Linear", &Easing::Linear},
        {"Quadratic.In", &Easing::Quadratic::In},
        {"Quadratic.Out", &Easing::Quadratic::Out},
        {"Quadratic.InOut", &Easing::Quadratic::InOut},
        {"Cubic.In", &Easing::Cubic::In},
        {"Cubic.Out", &Easing::Cubic::Out},
        {"Cubic.InOut", &Easing::Cubic::InOut},
        {"Quartic.In", &Easing::Quartic::In},
        {"Quartic.Out", &Easing::Quartic::Out},
        {"Quartic.InOut", &Easing::Quartic::InOut},
        {"Quintic.In", &Easing::Quintic::In},
        {"Quintic.Out", &Easing::Quintic::Out},
        {"Quintic.InOut", &Easing::Quintic::InOut},
        {"Sinusoidal.In", &Easing::Sinusoidal::In},
        {"Sinusoidal.Out", &Easing::Sinusoidal::Out},
        {"Sinusoidal.InOut", &Easing::Sinusoidal::InOut},
        {"Exponential.In", &Easing::Exponential::In},
        {"Exponential.Out", &Easing::Exponential::Out},
        {"Exponential.InOut", &Easing::Exponential::InOut},
        {"Circular.In", &Easing::Circular::In},
        {"Circular.Out", &Easing::Circular::Out},
        {"Circular.InOut", &Easing::Circular::InOut},
        {"Elastic.In", &Easing::Elastic::In},
        {"Elastic.Out", &Easing::Elastic::Out},
        {"Back.In", &Easing::Back::In},
        {"Back.Out", &Easing::Back::Out},
        {"Back.InOut", &Easing::Back::InOut},
        {"Bounce.In", &Easing::Bounce::In},
        {"Bounce.Out", &Easing::Bounce::Out},
        {"Bounce.InOut", &Easing::Bounce::InOut},
    };
}

// Inputs outside 0 to 1 are held at the nearer end, so -3 must give exactly the value at 0, and 7
// the value at 1.
TEST(EasingTest, EveryEasingRunsFromZeroToOneAndHoldsItsEndsOutside) {
    for (const Named& e : AllEasings()) {
        EXPECT_FLOAT_EQ(e.f(0.f), 0.f) << e.name;
        EXPECT_FLOAT_EQ(e.f(1.f), 1.f) << e.name;
        EXPECT_EQ(e.f(-3.f), e.f(0.f)) << e.name;
        EXPECT_EQ(e.f(7.f), e.f(1.f)) << e.name;
        EXPECT_TRUE(std::isfinite(e.f(0.37f))) << e.name;
    }
    // Elastic.InOut has small residues at its ends.
    EXPECT_NEAR(Easing::Elastic::InOut(0.f), 0.f, 1e-3f);
    EXPECT_NEAR(Easing::Elastic::InOut(1.f), 1.f, 1e-3f);
    // Pins the residue itself: snapping the start of the curve to 0 would fail here.
    EXPECT_NE(Easing::Elastic::InOut(0.f), 0.f);
    EXPECT_EQ(Easing::Elastic::InOut(-1.f), Easing::Elastic::InOut(0.f));
}

TEST(EasingTest, FamiliesFollowTheirFormulas) {
    struct Case {
        const char* name;
        float (*f)(float);
        float k;
        float expected;
    };
    const float s = Easing::Back::S;
    // Quadratic.InOut at 0.25 is 2 x 0.25 x 0.25 = 0.125, and at 0.75 it is 1 - 0.125 = 0.875.
    // Circular.In at 0.6 is 1 - sqrt(1 - 0.36) = 0.2. Bounce.Out picks its arc by the input: 0.2
    // lies below 1 / 2.75, about 0.364, and 0.95 lies above 2.5 / 2.75, about 0.909.
    const Case cases[] = {
        {"Quadratic.InOut low", &Easing::Quadratic::InOut, 0.25f, 0.125f},
        {"Quadratic.InOut high", &Easing::Quadratic::InOut, 0.75f, 0.875f},
        {"Cubic.Out", &Easing::Cubic::Out, 0.5f, 0.875f},
        {"Quartic.InOut", &Easing::Quartic::InOut, 0.75f, 1.f - 0.5f * 0.0625f},
        {"Exponential.In", &Easing::Exponential::In, 0.5f, std::pow(2.f, -5.f)},
        {"Circular.In", &Easing::Circular::In, 0.6f, 0.2f},
        {"Back.In", &Easing::Back::In, 0.5f, 0.25f * ((s + 1.f) * 0.5f - s)},
        {"Bounce.Out first arc", &Easing::Bounce::Out, 0.2f, 7.5625f * 0.04f},
        {"Bounce.Out last arc", &Easing::Bounce::Out, 0.95f,
         7.5625f * (0.95f - 2.625f / 2.75f) * (0.95f - 2.625f / 2.75f) + 0.984375f},
        {"Sinusoidal.InOut", &Easing::Sinusoidal::InOut, 0.5f, 0.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.f(c.k), c.expected, 1e-6f) << c.name;
    // Back overshoots below 0 on the way in and above 1 on the way out.
    EXPECT_LT(Easing::Back::In(0.3f), 0.f);
    EXPECT_GT(Easing::Back::Out(0.7f), 1.f);
    EXPECT_FLOAT_EQ(Easing::Back::S, 1.70158f);
    // S2 is S scaled by 1.525: 1.70158 x 1.525 is about 2.59491.
    EXPECT_FLOAT_EQ(Easing::Back::S2, 2.5949094f);
    EXPECT_EQ(Easing::DEFAULT()(0.3f), Easing::Quadratic::Out(0.3f));
}

// A null easing stands for Linear. At 0.4 Cubic.In gives 0.064 and Quadratic.Out 0.64, so a weight
// of 2 extrapolates to 0.064 + 0.576 x 2 = 1.216, where a clamped weight would stop at 0.64.
TEST(EasingTest, MixBlendsTwoEasingsByAnUnclampedWeight) {
    EXPECT_EQ(Easing::Mix(nullptr, nullptr, 0.7f)(0.4f), Easing::Linear(0.4f));
    EXPECT_EQ(Easing::Mix(&Easing::Cubic::In, &Easing::Quadratic::Out, 0.f)(0.4f), Easing::Cubic::In(0.4f));
    float a = Easing::Cubic::In(0.4f);
    float b = Easing::Quadratic::Out(0.4f);
    EXPECT_FLOAT_EQ(Easing::Mix(&Easing::Cubic::In, &Easing::Quadratic::Out, 2.f)(0.4f), a + (b - a) * 2.f);
    EXPECT_FLOAT_EQ(Easing::Mix(nullptr, &Easing::Quadratic::Out, 0.5f)(0.4f), 0.4f + (b - 0.4f) * 0.5f);
}

// SmoothStep takes its two edges first and the value last, and holds 0 and 1 outside them.
TEST(EasingTest, HelperCurves) {
    EXPECT_EQ(AnimationsHelper::SmoothStep(0.f, 1.f, 0.5f), 0.5f);
    EXPECT_EQ(AnimationsHelper::SmoothStep(2.f, 4.f, 1.f), 0.f);
    EXPECT_EQ(AnimationsHelper::SmoothStep(2.f, 4.f, 9.f), 1.f);
    // An empty range is a step, never NaN.
    EXPECT_EQ(AnimationsHelper::SmoothStep(3.f, 3.f, 3.f), 1.f);
    EXPECT_EQ(AnimationsHelper::SmoothStep(3.f, 3.f, 2.f), 0.f);

    EXPECT_EQ(AnimationsHelper::InOutCubic(-1.f), 0.f);
    // The lower half is four times the cube: 4 x 0.25 x 0.25 x 0.25 = 4 / 64. The upper half
    // mirrors it: 1 - 0.5 x 0.5 x 0.5 / 2 = 0.9375.
    EXPECT_FLOAT_EQ(AnimationsHelper::InOutCubic(0.25f), 4.f / 64.f);
    EXPECT_FLOAT_EQ(AnimationsHelper::InOutCubic(0.75f), 1.f - 0.5f / 8.f);
    EXPECT_EQ(AnimationsHelper::InOutCubic(5.f), 1.f);
}

TEST(EasingTest, MiddleRotationBlendsTheTwoHeadingsByPathLength) {
    // Starts outside the range of a path share, so a call that does not write it is noticed.
    float weight = -1.f;
    Quaternion straight = AnimationsHelper::GetMiddleRotation({0, 0, 0}, {0, 1, 0}, {0, 3, 0}, weight);
    EXPECT_TRUE(Quaternion::Approximately(straight, Quaternion::Identity()));
    // The weight is the first leg's share of the path: lengths 1 and 2 give 1 / 3.
    EXPECT_FLOAT_EQ(weight, 1.f / 3.f);

    // Up, then right, with equal legs: halfway between 0 and -90 degrees.
    Quaternion corner = AnimationsHelper::GetMiddleRotation({0, 0, 5}, {0, 2, 0}, {2, 2, -5}, weight);
    EXPECT_FLOAT_EQ(weight, 0.5f);
    // The z values change along the path, yet the result turns about z alone.
    EXPECT_TRUE(Quaternion::Approximately(corner, Quaternion::Euler(0, 0, -45)));
    EXPECT_TRUE(Quaternion::Approximately(
        AnimationsHelper::GetMiddleRotation({0, 0, 5}, {0, 2, 0}, {2, 2, -5}), corner));

    // A path of no length has no blend to divide by.
    Quaternion still = AnimationsHelper::GetMiddleRotation({1, 1, 0}, {1, 1, 0}, {1, 1, 0}, weight);
    // The weight falls back to 0 and the rotation stays finite, since dividing 0 by 0 would give
    // NaN.
    EXPECT_EQ(weight, 0.f);
    EXPECT_TRUE(std::isfinite(still.w));
}

}  // namespace
