/*
 * Checks integer, 64-bit and float ranges: position and interpolation, midpoint, overlap, random
 * draws, text and JSON forms. Many cases sit at the limits of the number types, where simple
 * arithmetic would overflow. Random draws are checked in two ways: a scripted source records the
 * bounds asked for, and a seeded generator shows which values really come out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "Core/Common/Base/RangeFloat.h"
#include "Core/Common/Base/RangeInt.h"
#include "Core/Common/Base/RangeLong.h"
#include "Engine/Random/Generator.h"
#include "ScriptedRandom.h"

using Core::Common::Range;
using Core::Common::RangeFloat;
using Core::Common::RangeInt;
using Core::Common::RangeLong;

TEST(RangeTest, IntRatioClampsAtTheEnds) {
    RangeInt range(1, 5);
    const struct {
        int value;
        float ratio;
    } cases[] = {{0, 0.f}, {1, 0.f}, {3, 0.5f}, {5, 1.f}, {9, 1.f}};
    // 3 lies at (3 - 1) / (5 - 1) = 0.5; values outside the range give 0 or 1.
    for (const auto& c : cases) EXPECT_FLOAT_EQ(range.Ratio(c.value), c.ratio) << c.value;
    // A range of zero width would divide by zero, so its ratio is defined as 0.
    EXPECT_EQ(RangeInt(7, 7).Ratio(7), 0.f);
}

TEST(RangeTest, IntLerpRoundsHalfToEvenWithoutAnUpperClamp) {
    EXPECT_EQ(RangeInt(0, 3).Lerp(0.5f), 2);  // 1.5
    EXPECT_EQ(RangeInt(0, 5).Lerp(0.5f), 2);  // 2.5
    EXPECT_EQ(RangeInt(0, 7).Lerp(0.5f), 4);  // 3.5
    // Integer ranges extrapolate past the upper end but stop at the lower one, so 1.5 gives 15 and
    // -1 gives the start. The float range below stops at its upper end too.
    EXPECT_EQ(RangeInt(0, 10).Lerp(1.5f), 15);
    EXPECT_EQ(RangeInt(0, 10).Lerp(-1.f), 0);
    EXPECT_EQ(RangeInt(4, 10).Lerp(-1.f), 4);
    EXPECT_FLOAT_EQ(RangeFloat(0.f, 10.f).Lerp(1.5f), 10.f);
    EXPECT_EQ(RangeLong(0, 5).Lerp(0.5f), 2);
    // Far beyond the end the result saturates instead of wrapping.
    EXPECT_EQ(RangeInt(0, std::numeric_limits<int>::max()).Lerp(4.f), std::numeric_limits<int>::max());
}

TEST(RangeTest, CenterTruncatesTowardZeroWithoutOverflow) {
    // The exact middle is -1.5, and dropping the fraction moves it up to -1; for 3 and 0 the same
    // rule moves 1.5 down to 1.
    EXPECT_EQ(RangeInt(-3, 0).Center(), -1);
    EXPECT_EQ(RangeInt(3, 0).Center(), 1);
    // Adding the two ends in int would overflow here, so the midpoint can't be taken as a plain
    // int sum divided by 2.
    EXPECT_EQ(RangeInt(std::numeric_limits<int>::max(), std::numeric_limits<int>::max()).Center(),
              std::numeric_limits<int>::max());
    EXPECT_EQ(
        RangeLong(std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max() - 2)
            .Center(),
        std::numeric_limits<std::int64_t>::max() - 1);
    EXPECT_EQ(RangeLong(-3, 0).Center(), -1);
    EXPECT_FLOAT_EQ(RangeFloat(-3.f, 0.f).Center(), -1.5f);
}

TEST(RangeTest, TouchingRangesDoNotIntersect) {
    RangeInt a(0, 5);
    // The ranges share only the value 5, and a single common end point does not count as an
    // overlap.
    EXPECT_FALSE(a.IsIntersects(RangeInt(5, 9)));
    EXPECT_EQ(a.Intersect(RangeInt(5, 9)), std::nullopt);
    EXPECT_TRUE(a.IsIntersects(RangeInt(4, 9)));
    const RangeInt other(4, 9);
    // The cast selects the overload that takes a base pointer. It returns a shared pointer to the
    // base type, so the next line checks that the object behind it is a RangeInt.
    auto shared = a.Intersect(static_cast<const Range<int>*>(&other));
    ASSERT_NE(std::dynamic_pointer_cast<RangeInt>(shared), nullptr);
    EXPECT_EQ(shared->From(), 4);
    EXPECT_EQ(shared->To(), 5);
}

TEST(RangeTest, NullOrForeignRangesDoNotIntersect) {
    class OtherIntRange final : public Range<int> {
    public:
        int From() const override { return 0; }
        void SetFrom(int) override {}
        int To() const override { return 10; }
        void SetTo(int) override {}
        float Ratio(int) const override { return 0; }
        int Lerp(float) const override { return 0; }
        int Random(Engine::Random::IRandom&) const override { return 0; }
        int Center() const override { return 0; }
        int Length() const override { return 0; }
        bool Contains(float) const override { return false; }
        // This answers true to everything, so the false expected below can only come from RangeInt
        // refusing a range of another class.
        bool IsIntersects(const Range*) const override { return true; }
        std::shared_ptr<Range> Intersect(const Range*) const override { return nullptr; }
    };
    RangeInt a(0, 5);
    OtherIntRange other;
    EXPECT_FALSE(a.IsIntersects(nullptr));
    EXPECT_FALSE(a.IsIntersects(&other));
    EXPECT_EQ(a.Intersect(&other), nullptr);
    EXPECT_EQ(a.Intersect(static_cast<const Range<int>*>(nullptr)), nullptr);
}

TEST(RangeTest, LongWindowsShiftAndIntersect) {
    RangeLong window(10, 20);
    // Shifting returns a new range and leaves the original as it was.
    RangeLong shifted = window + 5;
    EXPECT_EQ(shifted, RangeLong(15, 25));
    EXPECT_EQ(window, RangeLong(10, 20));
    EXPECT_EQ(window - 10, RangeLong(0, 10));

    RangeLong allowed(1'700'000'000, 1'700'003'600);
    RangeLong own(1'700'001'000, 1'700'090'000);
    // The overlap runs from the later start to the earlier end.
    EXPECT_EQ(allowed.Intersect(own), RangeLong(1'700'001'000, 1'700'003'600));
    // 1800 of the 3600 units have passed, which is exactly half.
    EXPECT_FLOAT_EQ(allowed.Ratio(1'700'001'800), 0.5f);
}

TEST(RangeTest, RandomIncludesBothEndsOfAnIntRange) {
    ScriptedRandom random;
    RangeInt(2, 6).Random(random);
    // The upper bound of a draw is exclusive, so 7 is requested to make the range's own end 6
    // reachable.
    EXPECT_EQ(random.calls, (std::vector<std::string>{"int[2,7)"}));

    Engine::Random::Generator generator(3);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(RangeInt(7, 7).Random(generator), 7);
    bool sawLow = false, sawHigh = false;
    // With three possible values, 500 draws leave almost no chance of missing an end, and the seed
    // makes the outcome the same on each run.
    for (int i = 0; i < 500; ++i) {
        const int v = RangeInt(0, 2).Random(generator);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 2);
        sawLow |= v == 0;
        sawHigh |= v == 2;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An upper end at the int limit is drawable without overflow.
    const int top =
        RangeInt(std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max()).Random(generator);
    EXPECT_GE(top, std::numeric_limits<int>::max() - 1);
}

TEST(RangeTest, RealRandomsScaleAFloatDraw) {
    ScriptedRandom random;
    // The first draw gives 2 + 1 * (4 - 2) = 4, so the float range can reach its upper end; the
    // second gives 0.25 * 10 = 2.5 before rounding.
    random.values = {1.f, 0.25f};
    EXPECT_FLOAT_EQ(RangeFloat(2.f, 4.f).Random(random), 4.f);
    EXPECT_EQ(RangeLong(0, 10).Random(random), 2);  // 2.5 rounds to even
}

TEST(RangeTest, TextFormAndContainment) {
    EXPECT_EQ(RangeInt(1, 5).ToString(), "[1:5]");
    EXPECT_EQ(RangeFloat(0.5f, 1.f).ToString(), "[0.5:1]");
    EXPECT_EQ(RangeLong(-2, 3).ToString(), "[-2:3]");
    EXPECT_TRUE(RangeInt(1, 5).Contains(5.f));
    EXPECT_FALSE(RangeInt(1, 5).Contains(5.01f));
    EXPECT_EQ(RangeInt(7, 7).Length(), 0);
    // The true distance is 2^32 - 1, which does not fit in an int and wraps to -1. Callers can't
    // rely on the length being positive for very wide ranges.
    EXPECT_EQ(RangeInt(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()).Length(), -1);
}

#include "Core/Json/Json.h"

TEST(RangeJsonTest, RangesAreObjectsOfFromAndTo) {
    Core::Common::RangeInt ints(1, 5);
    EXPECT_EQ(Core::Json::Json::Serialize(ints), R"({"From":1,"To":5})");
    auto floats = Core::Json::Json::Deserialize<Core::Common::RangeFloat>(R"({"From":0.5,"To":1.5})");
    EXPECT_FLOAT_EQ(floats.From(), 0.5f);
    EXPECT_FLOAT_EQ(floats.To(), 1.5f);
    // 9000000000 does not fit in 32 bits, so the number has to be read as a 64-bit integer all the
    // way.
    auto longs = Core::Json::Json::Deserialize<Core::Common::RangeLong>(R"({"From":-1,"To":9000000000})");
    EXPECT_EQ(longs.To(), 9000000000LL);
}

TEST(RangeJsonTest, RangesAtTheLimitsOfTheirTypesRoundTrip) {
    using Core::Json::Json;
    using F = std::numeric_limits<float>;
    using L = std::numeric_limits<std::int64_t>;
    using I = std::numeric_limits<int>;
    // The values cover the largest, the smallest normal and the smallest subnormal float, plus
    // negative zero; each must come back from its text bit for bit.
    for (const Core::Common::RangeFloat& range :
         {Core::Common::RangeFloat(F::lowest(), F::max()),
          Core::Common::RangeFloat(F::denorm_min(), F::min()), Core::Common::RangeFloat(-0.f, 0.1f)}) {
        const auto read = Json::Deserialize<Core::Common::RangeFloat>(Json::Serialize(range));
        EXPECT_EQ(read, range) << Json::Serialize(range);
        // Negative and positive zero compare equal, so the equality check above would not notice a
        // lost sign.
        EXPECT_EQ(std::signbit(read.From()), std::signbit(range.From()));
    }
    const Core::Common::RangeLong longs(L::min(), L::max());
    EXPECT_EQ(Json::Deserialize<Core::Common::RangeLong>(Json::Serialize(longs)), longs);
    const Core::Common::RangeInt ints(I::min(), I::max());
    EXPECT_EQ(Json::Deserialize<Core::Common::RangeInt>(Json::Serialize(ints)), ints);
}
