/*
 * Pins the exact numbers the generator gives for known seeds and checks how raw draws map to
 * ranges, floats and bytes. Real generators serve for repeatability and spread; a scripted source
 * feeds chosen 32-bit draws where an edge matters, and its count shows how many were used. The
 * last tests work on the process-wide shared generator, comparing draws after reseeding and inside
 * and outside seeded runs.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "Engine/Random/Generator.h"
#include "Engine/Random/Random.h"

using Engine::Random::Generator;
using Engine::Random::IRandom;

namespace {

// Plays back fixed 32-bit draws, to reach the edges of the mappings.
class ScriptedRandom : public IRandom {
public:
    explicit ScriptedRandom(std::vector<std::uint32_t> draws) : _draws(std::move(draws)) {}
    // Starts over after the last draw, so one value can serve a test that draws many times. The
    // list must not be empty, as the index is taken modulo its size.
    std::uint32_t NextUInt() override { return _draws.at(_next++ % _draws.size()); }
    std::size_t Drawn() const { return _next; }

private:
    std::vector<std::uint32_t> _draws;
    // Counts on without wrapping, so Drawn() is the total, redraws included.
    std::size_t _next = 0;
};

}  // namespace

// Pinned outputs: these must never change, or every seeded level replays differently.
TEST(GeneratorTest, SeededSequenceIsPinned) {
    Generator seed42(42);
    EXPECT_EQ(seed42.NextUInt(), 0x69e85a2au);
    EXPECT_EQ(seed42.NextUInt(), 0xf843fad0u);
    EXPECT_EQ(seed42.NextUInt(), 0x0105185fu);

    Generator byDefault;
    EXPECT_EQ(byDefault.NextUInt(), 0xdec9045du);

    Generator ranges(42);
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i) draws.push_back(ranges.Range(0, 100));
    // Follows from the pinned draws: 0x69e85a2a is about 0.4137 of 2^32, and times 100 that gives
    // 41.
    EXPECT_EQ(draws, (std::vector<int>{41, 96, 0, 53, 65}));
}

TEST(GeneratorTest, SameSeedRepeatsAndStateRestores) {
    Generator a(7), b(7), other(8);
    std::vector<std::uint32_t> first, second, third;
    for (int i = 0; i < 64; ++i) {
        first.push_back(a.NextUInt());
        second.push_back(b.NextUInt());
        third.push_back(other.NextUInt());
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, third);

    // Saved in mid-sequence, after 64 draws, to show that the state alone fixes what follows.
    const auto saved = a.GetState();
    const float x = a.Value();
    const int y = a.Range(-5, 5);
    a.SetState(saved);
    EXPECT_EQ(a.Value(), x);
    EXPECT_EQ(a.Range(-5, 5), y);

    // An all-zero state would only ever give zeros.
    a.SetState({0, 0, 0, 0});
    EXPECT_EQ(a.NextUInt(), Generator(0).NextUInt());
}

TEST(GeneratorTest, FreshGeneratorsDiffer) {
    auto a = Generator::Fresh();
    auto b = Generator::Fresh();
    EXPECT_NE(a.GetState(), b.GetState());
}

TEST(GeneratorTest, IntegerRangeExcludesUpperEnd) {
    Generator random(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = random.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // The seed is fixed, so seeing all five values is a repeatable result, not a matter of luck.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));

    // The largest draw lands on the last value below the upper end, never on it.
    ScriptedRandom top({0xFFFFFFFFu});
    // (2^32 - 1) * 10 has 9 in its high half.
    EXPECT_EQ(top.Range(0, 10), 9);
    ScriptedRandom topFull({0xFFFFFFFFu});
    // The span is 2^32 - 1, wider than int, which is why Range computes it in 64 bits.
    EXPECT_EQ(topFull.Range(INT32_MIN, INT32_MAX), INT32_MAX - 1);
    // Draw 0 is the one biased draw for this span (2^32 mod (2^32 - 1) = 1): redrawn.
    ScriptedRandom bottom({0u, 1u});
    // Draw 1 gives the product 2^32 - 1: high half 0, so the lowest value.
    EXPECT_EQ(bottom.Range(INT32_MIN, INT32_MAX), INT32_MIN);
    EXPECT_EQ(bottom.Drawn(), 2u);
}

TEST(GeneratorTest, EmptyOrReversedRangeGivesMinWithoutDrawing) {
    ScriptedRandom random({123u});
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Drawn(), 0u);
}

TEST(GeneratorTest, RangeRejectsBiasedDraws) {
    // For span 3, low halves below 2^32 mod 3 = 1 are redrawn: draw 0 is rejected.
    ScriptedRandom random({0u, 0xFFFFFFFFu});
    // The second draw times 3 is 3 * 2^32 - 3, whose high half is 2.
    EXPECT_EQ(random.Range(0, 3), 2);
    EXPECT_EQ(random.Drawn(), 2u);
}

TEST(GeneratorTest, FloatDrawsReachBothEnds) {
    ScriptedRandom low({0u}), high({0xFFFFFFFFu}), mid({0x80000000u});
    EXPECT_EQ(low.Value(), 0.f);
    EXPECT_EQ(high.Value(), 1.f);
    // The upper 24 bits are 8388608, and 8388608 / 16777215 is slightly above one half, hence the
    // tolerance.
    EXPECT_NEAR(mid.Value(), 0.5f, 1e-6f);

    ScriptedRandom lowRange({0u}), highRange({0xFFFFFFFFu});
    EXPECT_EQ(lowRange.Range(-3.5f, 0.25f), -3.5f);
    EXPECT_EQ(highRange.Range(-3.5f, 0.25f), 0.25f);

    ScriptedRandom reversed({0u});
    // Draw 0 lands on the first argument, even when it is the larger one.
    EXPECT_EQ(reversed.Range(2.f, 1.f), 2.f);

    Generator random(3);
    for (int i = 0; i < 2000; ++i) {
        const float v = random.Range(0.1f, 0.3f);
        ASSERT_GE(v, 0.1f);
        ASSERT_LE(v, 0.3f);
        const double d = random.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    ScriptedRandom maxDouble({0xFFFFFFFFu});
    // Both halves are all ones, the largest input; the result is 1 - 2^-53.
    EXPECT_LT(maxDouble.NextDouble(), 1.0);
}

TEST(GeneratorTest, BytesAreLittleEndianDraws) {
    ScriptedRandom random({0x04030201u, 0x08070605u});
    std::array<std::uint8_t, 6> bytes{};
    random.NextBytes(bytes);
    // Six bytes take two draws; the upper two bytes of the second are dropped.
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 6>{1, 2, 3, 4, 5, 6}));
}

TEST(SharedRandomTest, InitStateMakesTheSharedGeneratorRepeat) {
    Engine::Random::InitState(99);
    const int a = Engine::Random::Range(0, 1000);
    const float b = Engine::Random::Value();
    Engine::Random::InitState(99);
    EXPECT_EQ(Engine::Random::Range(0, 1000), a);
    EXPECT_EQ(Engine::Random::Value(), b);
    EXPECT_EQ(Engine::Random::Shared().get(), Engine::Random::Shared().get());
    EXPECT_EQ(Engine::Random::Range(4, 4), 4);
}

// A seeded run repeats the shared draws and the fresh generators' draws alike, and leaves
// the shared generator and Fresh as it found them, however the runs overlap.
TEST(SharedRandomTest, ASeededRunRepeatsFreshGeneratorsAndRestoresWhatItFound) {
    using Engine::Random::SeededRun;
    const auto& shared = Engine::Random::Shared();
    const auto draws = [&] {
        std::vector<std::uint32_t> values;
        for (int i = 0; i < 3; ++i) {
            // Inside a run each Fresh takes two draws from the shared generator, so every pass
            // moves it on by three.
            values.push_back(Generator::Fresh().NextUInt());
            values.push_back(shared->NextUInt());
        }
        return values;
    };
    const auto before = shared->GetState();
    std::vector<std::uint32_t> first, second, other;
    {
        SeededRun run(5);
        EXPECT_TRUE(Engine::Random::InSeededRun());
        first = draws();
    }
    {
        SeededRun run(5);
        second = draws();
    }
    {
        SeededRun run(6);
        other = draws();
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, other);
    EXPECT_EQ(shared->GetState(), before);

    // Held by pointers so that the outer run can end first; the count of runs, not their nesting,
    // decides InSeededRun.
    auto outer = std::make_unique<SeededRun>(5);
    auto inner = std::make_unique<SeededRun>(6);
    outer.reset();
    EXPECT_TRUE(Engine::Random::InSeededRun()) << "the inner run still repeats";
    inner.reset();
    EXPECT_FALSE(Engine::Random::InSeededRun());
    // Outside a run a fresh generator takes nothing from the shared one.
    const auto after = shared->GetState();
    EXPECT_NE(Generator::Fresh().GetState(), Generator::Fresh().GetState());
    EXPECT_EQ(shared->GetState(), after);
}
