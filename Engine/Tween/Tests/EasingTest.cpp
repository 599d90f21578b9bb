#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Tween/Easing.h"

using Engine::Tween::Ease;
using Engine::Tween::Easing;

namespace {

struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

}  // namespace

TEST(EasingTest, KnownValues) {
    const EasePoint points[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::Default, 0.5f, 0.75f},  // the default is OutQuad
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::InExpo, 0.f, 0.f},
        // Back with overshoot 1.70158: (s + 1) t^3 - s t^2, and its mirror.
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
    };
    for (const auto& p : points) {
        EXPECT_NEAR(Easing::Evaluate(p.ease, p.t), p.expected, 1e-5f)
            << Easing::Name(p.ease) << " at " << p.t;
    }
}

TEST(EasingTest, EveryEaseStartsAtZeroEndsAtOneAndClampsOutside) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        auto ease = static_cast<Ease>(i);
        EXPECT_NEAR(Easing::Evaluate(ease, 0.f), 0.f, 1e-5f) << Easing::Name(ease);
        EXPECT_NEAR(Easing::Evaluate(ease, 1.f), 1.f, 1e-5f) << Easing::Name(ease);
        EXPECT_EQ(Easing::Evaluate(ease, -3.f), Easing::Evaluate(ease, 0.f)) << Easing::Name(ease);
        EXPECT_EQ(Easing::Evaluate(ease, 7.f), Easing::Evaluate(ease, 1.f)) << Easing::Name(ease);
        Ease parsed;
        ASSERT_TRUE(Easing::TryParse(Easing::Name(ease), parsed));
        EXPECT_EQ(parsed, ease);
    }
}

TEST(EasingTest, OutBackOvershootsByTenPercentAndHonoursItsOvershootParameter) {
    float peak = 0.f;
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, Easing::Evaluate(Ease::OutBack, i / 1000.f));
    EXPECT_NEAR(peak, 1.0998f, 1e-3f);
    // No overshoot turns back into a cubic.
    EXPECT_NEAR(Easing::Evaluate(Ease::OutBack, 0.5f, 0.f), Easing::Evaluate(Ease::OutCubic, 0.5f), 1e-6f);
}
