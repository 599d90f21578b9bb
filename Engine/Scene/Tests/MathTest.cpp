/*
 * Checks the scene maths on hand-computed values: float comparison, Euler angles and quaternions,
 * matrix inverse, rectangles and bounds. Vectors go through ExpectNear, which compares each
 * component within a tolerance, while rotations are compared as rotations. The tests share no
 * state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Engine/Scene/Math.h"

namespace Engine::Scene {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

TEST(MathTest, NearlyEqualIsRelativeWithAFloorOfEightSmallestFloats) {
    // The smallest positive float. Near zero a relative limit shrinks to nothing, so a fixed floor
    // decides: a gap of 7 steps is equal, 8 is not.
    const float tiny = std::numeric_limits<float>::denorm_min();
    struct Case {
        float a, b;
        bool equal;
    };
    const Case cases[] = {
        {1000.f, std::nextafter(1000.f, 2000.f), true},
        // 16 and 18 steps of 2^-14 above 1000: just inside and just past a millionth.
        {1000.f, 1000.f + 16.f / 16384.f, true},
        {1000.f, 1000.f + 18.f / 16384.f, false},
        {-1000.f, -1000.f - 18.f / 16384.f, false},
        // Eight and nine steps of 2^-23 above 1.
        {1.f, 1.f + 8.f / 8388608.f, true},
        {1.f, 1.f + 9.f / 8388608.f, false},
        {0.f, 7.f * tiny, true},
        {0.f, 8.f * tiny, false},
        {-4.f * tiny, 3.f * tiny, true},
        {0.f, -0.f, true},
        {1e-30f, 2e-30f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
        EXPECT_EQ(Mathf::NearlyEqual(c.a, c.b), c.equal);
        // Swapping the arguments must not change the answer.
        EXPECT_EQ(Mathf::NearlyEqual(c.b, c.a), c.equal);
    }
}

TEST(MathTest, EulerAnglesRoundTripInZeroTo360) {
    struct Case {
        Vec3 in;
        Vec3 out;
    };
    // Results wrap into one turn: -90 + 360 = 270, 450 - 360 = 90 and -20 becomes 340.
    const Case cases[] = {
        {{0, 0, 90}, {0, 0, 90}},     {{0, 0, -90}, {0, 0, 270}},       {{0, 0, 450}, {0, 0, 90}},
        {{30, 45, 60}, {30, 45, 60}}, {{-20, 200, 10}, {340, 200, 10}}, {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        ExpectNear(Quaternion::Euler(c.in).EulerAngles(), c.out, 1e-3f);
    }
}

TEST(MathTest, EulerAppliesZThenXThenY) {
    // Z 90 turns right into up; then X 90 turns up into forward.
    ExpectNear(Quaternion::Euler(90, 0, 90) * Vec3::Right(), Vec3::Forward());
    // Z alone gives up. With X applied first, the case above would also end at up, not forward.
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vec3::Right(), Vec3::Up());
    // Gimbal lock still reproduces the same rotation.
    Quaternion locked = Quaternion::Euler(90, 30, 40);
    // At X 90 the Y and Z turns share an axis, so several angle triples describe one rotation;
    // compare rotations, not angles.
    EXPECT_TRUE(Quaternion::Approximately(Quaternion::Euler(locked.EulerAngles()), locked));
}

TEST(MathTest, MatrixInverseUndoesTrs) {
    Matrix4x4 m = Matrix4x4::TRS({3, -2, 5}, Quaternion::Euler(10, 70, -35), {2, 0.5f, 3});
    Vec3 p{1.5f, -4, 2};
    ExpectNear(m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
    Matrix4x4 identity = m * m.Inverse();
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(identity(i, j), i == j ? 1.f : 0.f, 1e-5f);
}

TEST(MathTest, RectAndBounds) {
    Rect r = Rect::MinMax(-1, -2, 3, 4);
    EXPECT_EQ(r.Size(), (Vec2{4, 6}));
    EXPECT_EQ(r.Center(), (Vec2{1, 1}));
    EXPECT_TRUE(r.Contains({-1, -2}));
    // The minimum edge belongs to the rectangle, the maximum edge does not: x = 3 is outside.
    EXPECT_FALSE(r.Contains({3, 0}));

    // Starts as a single point at (1, 1, 0) and grows just enough to take in the new one.
    Bounds b{{1, 1, 0}, {0, 0, 0}};
    b.Encapsulate(Vec3{-1, 4, 2});
    ExpectNear(b.Min(), {-1, 1, 0});
    ExpectNear(b.Max(), {1, 4, 2});
}

}  // namespace
}  // namespace Engine::Scene
