/*
 * Checks the vector, rotation and float Catmull-Rom curves against values worked out by hand,
 * against each other and against the static four-keyframe evaluation. Small helpers wrap literal
 * keyframes in fresh shared lists, since the curves hold on to the list they are given rather than
 * copying it. Most cases build a curve, sample it at keyframes, between them and outside the
 * range, and compare with a tolerance; exact equality is asked where both sides run the same
 * arithmetic. The remaining cases cover building times from raw values, refused arguments and
 * reuse of the float curve's storage.
 */
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Tools/Splines/CatmullRom.h"

namespace {

using Engine::Scene::Quaternion;
using Engine::Scene::Vec3;
using Tools::Splines::CatmullRomSpline;
using Tools::Splines::CatmullRomSplineFloat;
using Tools::Splines::CatmullRomSplineQ;

using Points = std::vector<CatmullRomSpline::Point>;
using QPoints = std::vector<CatmullRomSplineQ::Point>;

// Each call makes its own list, so two curves built from the same literal points do not see each
// other's SetPosition or SetTime.
std::shared_ptr<Points> Keys(Points points) {
    return std::make_shared<Points>(std::move(points));
}
std::shared_ptr<QPoints> QKeys(QPoints points) {
    return std::make_shared<QPoints>(std::move(points));
}

// Compares per component; an eps of 0 demands exact equality.
void ExpectVec(Vec3 actual, Vec3 expected, float eps = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

TEST(CatmullRomTest, SegmentLookupFollowsTheKeyframeTimes) {
    // Two keyframes share time 2. A query of exactly 2 would return whichever the binary search
    // meets first (index 1 here), so the table does not include it.
    CatmullRomSpline spline(Keys({{{0, 0, 0}, 1.f}, {{1, 0, 0}, 2.f}, {{2, 0, 0}, 2.f}, {{3, 0, 0}, 4.f}}),
                            false, false);
    struct Case {
        float time;
        int index;
    };
    // Time 3 lies after both keyframes at 2 and yields the later, index 2. Time 0.5 precedes the
    // first keyframe and yields the last index, 3, not 0 or -1.
    for (Case c : {Case{1.f, 0}, Case{1.5f, 0}, Case{3.f, 2}, Case{4.f, 3}, Case{9.f, 3}, Case{0.5f, 3}}) {
        EXPECT_EQ(spline.GetIndex(c.time), c.index) << c.time;
    }
    EXPECT_EQ(CatmullRomSpline(Keys({}), false, false).GetIndex(0.f), -1);
}

TEST(CatmullRomTest, OpenCurvePassesItsKeyframesAndClampsOutside) {
    CatmullRomSpline spline(Keys({{{0, 0, 0}, 0.f}, {{1, 2, 0}, 1.f}, {{3, 1, 0}, 3.f}, {{4, 4, 0}, 4.f}}),
                            false, false);
    // Outside times are clamped to 0 and 4 before the lookup. At the ends the missing neighbours
    // repeat the end keyframe, and Ratio returns 1 for the coinciding knots.
    ExpectVec(spline.Get(-5.f), {0, 0, 0});
    ExpectVec(spline.Get(1.f), {1, 2, 0});
    ExpectVec(spline.Get(3.f), {3, 1, 0});
    ExpectVec(spline.Get(40.f), {4, 4, 0});
    EXPECT_FLOAT_EQ(spline.Duration(), 4.f);
    // Between keyframes the curve is not the chord.
    Vec3 mid = spline.Get(2.f);
    // The chord from y 2 at time 1 to y 1 at time 3 gives 1.5 at time 2; the pyramid gives about
    // 1.333.
    EXPECT_GT(std::fabs(mid.y - 1.5f), 1e-3f);

    // With one keyframe all four indices are 0 and every ratio is 1, so the keyframe comes back
    // unchanged.
    ExpectVec(CatmullRomSpline(Keys({{{7, 8, 9}, 2.f}}), false, false).Get(-1.f), {7, 8, 9});
    ExpectVec(CatmullRomSpline(Keys({}), false, false).Get(1.f), {0, 0, 0});
    // Equal times: the later value, no division by zero.
    ExpectVec(CatmullRomSpline(Keys({{{0, 0, 0}, 1.f}, {{5, 0, 0}, 1.f}}), false, false).Get(1.f), {5, 0, 0});
}

TEST(CatmullRomTest, LinearZMovesStraightWhileXYCurve) {
    Points p{{{0, 0, 0}, 0.f}, {{1, 2, 0}, 1.f}, {{3, 1, 10}, 3.f}, {{4, 4, 0}, 4.f}};
    CatmullRomSpline curved(Keys(p), false, false);
    CatmullRomSpline linear(Keys(p), false, true);
    Vec3 a = curved.Get(2.f);
    Vec3 b = linear.Get(2.f);
    // Exact, because linearZ runs the same pyramid and then overwrites z alone.
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    // Halfway from z 0 at time 1 to z 10 at time 3 is 5; the full pyramid gives about 6.667 there.
    EXPECT_NEAR(b.z, 5.f, 1e-5f);
    EXPECT_GT(std::fabs(a.z - 5.f), 1e-3f);
}

TEST(CatmullRomTest, LoopWrapsByTheRepeatedKeyframe) {
    // The last keyframe repeats the first, so the period is 4 and index -1 wraps to 3, not to 4.
    Points p{{{0, 0, 0}, 0.f}, {{1, 0, 0}, 1.f}, {{1, 1, 0}, 2.f}, {{0, 1, 0}, 3.f}, {{0, 0, 0}, 4.f}};
    CatmullRomSpline loop(Keys(p), true, false);
    // Index 0 takes k3 shifted back by the period as its predecessor.
    Vec3 expected0 = CatmullRomSpline::Get({{0, 1, 0}, -1.f}, p[0], p[1], p[2], 0.5f);
    ExpectVec(loop.Get(0.5f), expected0, 0.f);
    // Index 3 takes k1 shifted forward as the keyframe after next.
    Vec3 expected3 = CatmullRomSpline::Get(p[2], p[3], p[4], {{1, 0, 0}, 5.f}, 3.5f);
    ExpectVec(loop.Get(3.5f), expected3, 0.f);
    // Time 4.5 maps to 0 + fmod(4.5, 4) = 0.5, and -0.5 maps to 4 - fmod(0.5, 4) = 3.5.
    ExpectVec(loop.Get(4.5f), loop.Get(0.5f), 1e-6f);
    ExpectVec(loop.Get(-0.5f), loop.Get(3.5f), 1e-6f);
}

TEST(CatmullRomTest, LoopWithoutAPeriodEvaluatesOpen) {
    // One keyframe (period 0) and two (the first repeated) must neither divide by zero nor
    // index past the keyframes.
    ExpectVec(CatmullRomSpline(Keys({{{2, 3, 4}, 1.f}}), true, false).Get(7.f), {2, 3, 4});
    // Period 2 and last index 1 pass the check in Locate, so this curve does wrap. Time -2 maps to
    // 2, which is index 1, and the keyframe after next goes from 3 down to 1 by repeated
    // subtraction.
    CatmullRomSpline two(Keys({{{0, 0, 0}, 0.f}, {{0, 0, 0}, 2.f}}), true, false);
    ExpectVec(two.Get(-2.f), {0, 0, 0});
    ExpectVec(two.Get(1.f), {0, 0, 0});
}

TEST(CatmullRomTest, KeyframeAccessIgnoresIndicesOutside) {
    CatmullRomSpline spline(Keys({{{0, 0, 0}, 0.f}, {{1, 0, 0}, 1.f}}), false, false);
    spline.SetKeyframe(1, {2, 0, 0}, 1.5f);
    spline.SetKeyframe(2, {9, 9, 9}, 9.f);
    spline.SetTime(-1, 9.f);
    EXPECT_FLOAT_EQ(spline.GetTime(1), 1.5f);
    EXPECT_FLOAT_EQ(spline.GetTime(2), 0.f);
    EXPECT_FLOAT_EQ(spline.GetTime(-1), 0.f);
    // The range was taken when the spline was built, so times past it still clamp to 1.
    EXPECT_FLOAT_EQ(spline.Duration(), 1.f);
    ExpectVec(spline.Get(5.f), spline.Get(1.f), 0.f);
    // The keyframe with x 2 now sits at 1.5, beyond the clamped end of 1, so the curve stops short
    // of it at about 1.48.
    EXPECT_LT(spline.Get(1.f).x, 2.f);
}

TEST(CatmullRomTest, BuildsTimesFromDistanceWithoutRepeats) {
    auto raw = std::make_shared<const std::vector<Vec3>>(
        std::vector<Vec3>{{0, 0, 0}, {0, 0, 0}, {3, 4, 0}, {3, 4, 0}, {3, 4, 12}});
    // The kept steps measure 5 and 12, so 17 units spread over 2 seconds from time 1 put the
    // keyframes at 1, about 1.588 and 3.
    CatmullRomSpline spline(raw, false, 2.f, 1.f, false, false);
    ASSERT_EQ(spline.Keyframes(), 3);
    EXPECT_FLOAT_EQ(spline.GetTime(0), 1.f);
    EXPECT_FLOAT_EQ(spline.GetTime(1), 1.f + 5.f / (17.f / 2.f));
    EXPECT_FLOAT_EQ(spline.GetTime(2), 3.f);
    EXPECT_FLOAT_EQ(spline.Duration(), 2.f);

    // In 2D only x and y count: the last step is a repeat.
    EXPECT_EQ(CatmullRomSpline(raw, false, 2.f, 0.f, true, false).Keyframes(), 2);
    auto distinct = std::make_shared<const std::vector<Vec3>>(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}});
    // Compares pointers: without repeats the input list itself is returned, not a copy.
    EXPECT_EQ(CatmullRomSpline::PreprocessPoints(distinct, false), distinct);
    EXPECT_EQ(CatmullRomSpline(std::make_shared<const std::vector<Vec3>>(), false, 1.f, 0.f, false, false)
                  .Keyframes(),
              0);
}

TEST(CatmullRomTest, RefusesMissingPointsAndNonPositiveDurations) {
    auto raw = std::make_shared<const std::vector<Vec3>>(std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}});
    try {
        CatmullRomSpline spline(std::shared_ptr<Points>(), false, false);
        FAIL() << spline.Keyframes();
    } catch (const Core::Common::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "points");
    }
    try {
        // The null check comes before the duration check and is made while the keyframes are being
        // built.
        CatmullRomSplineQ spline(std::shared_ptr<const std::vector<Quaternion>>(), false, 1.f, 0.f, false);
        FAIL() << spline.Keyframes();
    } catch (const Core::Common::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "points");
    }
    // NaN is refused too, because the check is written as !(duration > 0) and comparing with NaN
    // is false.
    for (float duration : {0.f, -1.f, std::numeric_limits<float>::quiet_NaN()}) {
        try {
            CatmullRomSpline spline(raw, false, duration, 0.f, false, false);
            FAIL() << spline.Keyframes() << duration;
        } catch (const Core::Common::ArgumentException& e) {
            EXPECT_STREQ(e.what(), "duration must be greater than zero");
            EXPECT_EQ(e.ParamName(), "duration");
        }
    }
}

TEST(CatmullRomTest, RotationsStayUnitAndTreatOppositeSignsAlike) {
    Quaternion a = Quaternion::Euler(0, 0, 0);
    Quaternion b = Quaternion::Euler(0, 0, 60);
    Quaternion c = Quaternion::Euler(0, 0, 150);
    CatmullRomSplineQ plain(QKeys({{a, 0.f}, {b, 1.f}, {c, 2.f}}), false);
    Quaternion flipped{-b.x, -b.y, -b.z, -b.w};
    CatmullRomSplineQ signs(QKeys({{a, 0.f}, {flipped, 1.f}, {c, 2.f}}), false);
    for (float t : {0.f, 0.3f, 1.f, 1.7f, 2.f}) {
        Quaternion q = plain.Get(t);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.f, 1e-5f);
        // At times 1 and 1.7 the flipped keyframe is p1, so its neighbours are negated to match
        // and the result is the negative of the plain curve's. The comparison has to accept q and
        // -q as equal.
        EXPECT_TRUE(Quaternion::Approximately(q, signs.Get(t))) << t;
    }
    EXPECT_TRUE(Quaternion::Approximately(plain.Get(1.f), b));
    // An empty curve gives all zeros, not the identity.
    EXPECT_EQ(CatmullRomSplineQ(QKeys({}), false).Get(0.f), (Quaternion{0, 0, 0, 0}));
    // A degenerate keyframe becomes the identity.
    EXPECT_EQ(CatmullRomSplineQ::Point(Quaternion{0, 0, 0, 0}, 0.f).Rotation, Quaternion::Identity());
}

TEST(CatmullRomTest, RotationTimesFollowTheTurnOfTheUpDirection) {
    auto raw = std::make_shared<const std::vector<Quaternion>>(
        std::vector<Quaternion>{Quaternion::Euler(0, 0, 0), Quaternion::Euler(0, 0, 0),
                                Quaternion::Euler(0, 0, 30), Quaternion::Euler(0, 0, 120)});
    // The up direction turns 0, 30 and 90 degrees. The repeat is dropped and 120 degrees over 4
    // seconds make 30 per second, so the times are 0, 1 and 4.
    CatmullRomSplineQ spline(raw, false, 4.f, 0.f, true);
    ASSERT_EQ(spline.Keyframes(), 3);
    EXPECT_FLOAT_EQ(spline.Duration(), 4.f);
    // Holds only while the computed time of the second keyframe does not round above 1.
    EXPECT_EQ(spline.GetIndex(1.f), 1);
    EXPECT_TRUE(Quaternion::Approximately(spline.Get(1.f), Quaternion::Euler(0, 0, 30)));
}

TEST(CatmullRomTest, SphericalBlendExtrapolatesAlongTheArc) {
    using Tools::Splines::detail::SlerpUnclamped;
    Quaternion a = Quaternion::Identity();
    Quaternion b = Quaternion::Euler(0, 0, 90);
    // The angle in quaternion space is half the rotation, 45 degrees. At r = 2 the weights are -1
    // for a and about 1.414 for b, which gives z 1 and w 0, a half turn.
    EXPECT_TRUE(Quaternion::Approximately(SlerpUnclamped(a, b, 2.f), Quaternion::Euler(0, 0, 180)));
    EXPECT_TRUE(Quaternion::Approximately(SlerpUnclamped(a, b, -0.5f), Quaternion::Euler(0, 0, -45)));
    EXPECT_TRUE(Quaternion::Approximately(SlerpUnclamped(a, b, 0.25f), Quaternion::Slerp(a, b, 0.25f)));
    // The shorter arc: -b is the same rotation.
    EXPECT_TRUE(Quaternion::Approximately(SlerpUnclamped(a, Quaternion{-b.x, -b.y, -b.z, -b.w}, 0.5f),
                                          Quaternion::Euler(0, 0, 45)));
}

TEST(CatmullRomTest, FloatCurveFollowsTheVectorCurvesArithmetic) {
    // Same keyframes on x: the float curve must give the vector curve's x bit for bit.
    Points p{{{0, 0, 0}, 0.f}, {{1, 0, 0}, 1.f}, {{3, 0, 0}, 3.f}, {{2, 0, 0}, 3.f}, {{0, 0, 0}, 4.f}};
    std::vector<CatmullRomSplineFloat::Point> f;
    for (const auto& point : p) f.emplace_back(point.Position.x, point.Time);
    for (bool loop : {false, true}) {
        CatmullRomSpline vector(Keys(p), loop, false);
        CatmullRomSplineFloat spline;
        spline.ActivateRomSpline(f, loop);
        for (float t : {-1.5f, 0.f, 0.4f, 1.f, 2.2f, 3.f, 3.5f, 4.f, 6.3f}) {
            EXPECT_EQ(spline.Get(t), vector.Get(t).x) << loop << " " << t;
            // GetIndex takes the time as it is, even on a loop: 6.3 gives the last index, 4, while
            // Get first maps it to 2.3.
            EXPECT_EQ(spline.GetIndex(t), vector.GetIndex(t)) << t;
        }
    }
    EXPECT_EQ(CatmullRomSplineFloat::Interpolate(2.f, 4.f, 1.5f, 1.f, 2.f), 3.f);
    // With from equal to to the ratio is 1, so the second value is returned.
    EXPECT_EQ(CatmullRomSplineFloat::Interpolate({2.f, 0.f}, {4.f, 0.f}, 1.f, 1.f, 1.f), 4.f);
}

TEST(CatmullRomTest, FloatCurveReusesItsOwnListAcrossActivations) {
    CatmullRomSplineFloat spline;
    EXPECT_FALSE(spline.IsActive());
    EXPECT_EQ(spline.Get(1.f), 0.f);
    // The constructor reserves CAPACITY entries, so the address stays the same as long as no more
    // than 50 points are stored.
    const auto* storage = spline.Points().data();
    std::vector<CatmullRomSplineFloat::Point> many;
    for (int k = 0; k < CatmullRomSplineFloat::CAPACITY; ++k)
        many.emplace_back(static_cast<float>(k), k * 0.1f);
    spline.ActivateRomSpline(many, false);
    EXPECT_TRUE(spline.IsActive());
    EXPECT_EQ(spline.Points().data(), storage);
    EXPECT_FLOAT_EQ(spline.Duration(), 4.9f);

    // Filled by the caller through the live list.
    spline.Points().clear();
    spline.Points().emplace_back(5.f, 1.f);
    spline.Points().emplace_back(7.f, 3.f);
    spline.ActivateRomSpline(false);
    EXPECT_EQ(spline.Points().data(), storage);
    EXPECT_FLOAT_EQ(spline.Duration(), 2.f);
    EXPECT_EQ(spline.Get(0.f), 5.f);
    EXPECT_EQ(spline.Get(9.f), 7.f);
    // Changes the stored keyframe but not the range, which stays 1 to 3 until the next activation.
    spline.SetKeyframe(1, 8.f, 4.f);
    spline.SetKeyframe(2, 1.f, 1.f);
    EXPECT_EQ(spline.GetTime(1), 4.f);
    EXPECT_EQ(spline.GetTime(2), 0.f);

    // Activating nothing keeps the last range; deactivating empties the list.
    spline.ActivateRomSpline({}, true);
    // The early return in Activate leaves the old range, yet the loop flag is already replaced and
    // the curve counts as active.
    EXPECT_EQ(spline.Keyframes(), 0);
    EXPECT_FLOAT_EQ(spline.Duration(), 2.f);
    spline.ActivateRomSpline(many, false);
    spline.DeactivateRomSpline();
    EXPECT_FALSE(spline.IsActive());
    EXPECT_EQ(spline.Keyframes(), 0);
    // Clearing a vector keeps its capacity, so the next activation can fill the same storage.
    EXPECT_EQ(spline.Points().data(), storage);
}

}  // namespace
