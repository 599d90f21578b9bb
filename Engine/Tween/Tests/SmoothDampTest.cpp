#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Scene/Math.h"
#include "Engine/Tween/SmoothDamp.h"

using Engine::Tween::SmoothDamp;

TEST(SmoothDampTest, ApproachesWithoutOvershootAndKeepsVelocity) {
    float value = 0.f;
    float velocity = 0.f;
    float previous = value;
    for (int frame = 0; frame < 30; ++frame) {
        value = SmoothDamp(value, 10.f, velocity, 0.1f, INFINITY, 1.f / 60);
        EXPECT_GE(value, previous);
        EXPECT_LE(value, 10.f);
        previous = value;
    }
    EXPECT_NEAR(value, 10.f, 0.5f);
    EXPECT_GT(velocity, 0.f);
    for (int frame = 0; frame < 120; ++frame)
        value = SmoothDamp(value, 10.f, velocity, 0.1f, INFINITY, 1.f / 60);
    EXPECT_NEAR(value, 10.f, 1e-3f);
    EXPECT_NEAR(velocity, 0.f, 1e-2f);
}

TEST(SmoothDampTest, MaxSpeedCapsAndZeroDeltaChangesNothing) {
    float velocity = 0.f;
    float value = 0.f;
    for (int frame = 0; frame < 60; ++frame) value = SmoothDamp(value, 100.f, velocity, 0.1f, 5.f, 1.f / 60);
    EXPECT_LE(value, 5.f + 1e-3f);  // one second at most 5 units per second

    float kept = velocity;
    EXPECT_EQ(SmoothDamp(value, 100.f, velocity, 0.1f, 5.f, 0.f), value);
    EXPECT_EQ(velocity, kept);
}

TEST(SmoothDampTest, VectorsFollowTheSameCurveAsFloats) {
    using Engine::Scene::Vec3;
    Vec3 value{};
    Vec3 velocity{};
    float scalar = 0.f;
    float scalarVelocity = 0.f;
    for (int frame = 0; frame < 20; ++frame) {
        value = SmoothDamp(value, Vec3{3.f, 0.f, 0.f}, velocity, 0.2f, INFINITY, 1.f / 60);
        scalar = SmoothDamp(scalar, 3.f, scalarVelocity, 0.2f, INFINITY, 1.f / 60);
    }
    EXPECT_NEAR(value.x, scalar, 1e-4f);
    EXPECT_NEAR(velocity.x, scalarVelocity, 1e-3f);
    EXPECT_EQ(value.y, 0.f);

    Engine::Scene::Vec2 p{0.f, 0.f}, v{};
    for (int frame = 0; frame < 600; ++frame)
        p = SmoothDamp(p, Engine::Scene::Vec2{1.f, 1.f}, v, 0.1f, INFINITY, 1.f / 60);
    EXPECT_NEAR(p.x, 1.f, 1e-4f);
    EXPECT_NEAR(p.y, 1.f, 1e-4f);
}
