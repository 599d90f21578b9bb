/*
 * Checks what AnimationCurve returns on, between and outside its keys, and that key edits keep the
 * keys ordered by time with one key per time.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Animation/AnimationCurve.h"

using Engine::Animation::AnimationCurve;
using Engine::Animation::Keyframe;
using Engine::Animation::WrapMode;

TEST(AnimationCurveTest, EvaluatesKeysAndHermiteSegmentsBetweenThem) {
    auto line = AnimationCurve::Linear(0.f, 0.f, 2.f, 10.f);
    auto smooth = AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f);
    // Slope 2 at both ends of a 0..1 segment from 0 to 1: the cubic overshoots nothing but
    // bends: h10 + h11 carry the tangents.
    AnimationCurve tangents{Keyframe(0.f, 0.f, 0.f, 2.f), Keyframe(1.f, 1.f, 2.f, 0.f)};
    struct Case {
        const AnimationCurve* curve;
        float time;
        float expected;
    };
    // At 0.25 the smooth curve gives 3t² - 2t³ = 0.1875 - 0.03125 = 0.15625. The tangents add 2 *
    // (0.140625 - 0.046875) = 0.1875 there, but cancel out at 0.5, where h10 and h11 are 0.125 and
    // -0.125.
    const Case cases[] = {
        {&line, 0.f, 0.f},
        {&line, 2.f, 10.f},
        {&line, 0.5f, 2.5f},
        {&line, 1.5f, 7.5f},
        {&smooth, 0.5f, 0.5f},
        {&smooth, 0.25f, 0.15625f},
        {&smooth, 1.f, 1.f},
        {&tangents, 0.5f, 0.5f},
        {&tangents, 0.25f, 0.15625f + 2.f * (0.140625f - 0.046875f)},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.time), c.expected, 1e-5f) << c.time;
}

TEST(AnimationCurveTest, WrapModesOutsideTheKeys) {
    // Rises by 2 per second over a span of 2 s that starts at 1, so wrapping has to work relative
    // to the first key and not to time 0.
    auto curve = AnimationCurve::Linear(1.f, 0.f, 3.f, 4.f);
    EXPECT_EQ(curve.Evaluate(-5.f), 0.f);  // clamp by default
    EXPECT_EQ(curve.Evaluate(10.f), 4.f);
    curve.SetPostWrapMode(WrapMode::Once);
    EXPECT_EQ(curve.Evaluate(10.f), 4.f);
    curve.SetPostWrapMode(WrapMode::Loop);
    EXPECT_NEAR(curve.Evaluate(4.f), 2.f, 1e-5f);  // 4 wraps to 2
    curve.SetPostWrapMode(WrapMode::PingPong);
    EXPECT_NEAR(curve.Evaluate(4.f), 2.f, 1e-5f);  // back from 3 to 2
    // 1.5 s past the end mirrors back to time 1.5, where the value is (1.5 - 1) * 2 = 1.
    EXPECT_NEAR(curve.Evaluate(4.5f), 1.f, 1e-5f);
    curve.SetPreWrapMode(WrapMode::Loop);
    EXPECT_NEAR(curve.Evaluate(0.f), 2.f, 1e-5f);  // 0 wraps to 2
}

TEST(AnimationCurveTest, StepsEmptyAndSingleKeyCurvesAndKeyEditing) {
    AnimationCurve step{Keyframe(0.f, 1.f, 0.f, INFINITY), Keyframe(1.f, 5.f, INFINITY, 0.f)};
    EXPECT_EQ(step.Evaluate(0.99f), 1.f);
    EXPECT_EQ(step.Evaluate(1.f), 5.f);
    EXPECT_EQ(AnimationCurve().Evaluate(3.f), 0.f);
    EXPECT_EQ(AnimationCurve{Keyframe(2.f, 7.f)}.Evaluate(-1.f), 7.f);

    AnimationCurve curve{Keyframe(1.f, 1.f), Keyframe(0.f, 0.f)};  // sorted on construction
    EXPECT_EQ(curve[0].time, 0.f);
    EXPECT_EQ(curve.AddKey(0.5f, 3.f), 1);
    EXPECT_EQ(curve.AddKey(0.5f, 4.f), -1);  // one key per time
    // The refused key did not overwrite the value already at 0.5.
    EXPECT_EQ(curve.Evaluate(0.5f), 3.f);
    // Moving the key from 0.5 to 2 takes it past the one at 1, so its index changes from 1 to 2.
    EXPECT_EQ(curve.MoveKey(1, Keyframe(2.f, 9.f)), 2);
    EXPECT_EQ(curve.EndTime(), 2.f);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.Length(), 2);
    EXPECT_THROW(curve.RemoveKey(5), std::out_of_range);
}
