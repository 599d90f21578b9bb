/*
 * Pins down easing curves, a maximum, a 64-bit random draw and a run-once callback handle with
 * fixed numbers. The random test runs two generators from one seed, so raw bytes from one predict
 * the value built from the other.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Core/Common/Base/Disposable.h"
#include "Core/Common/Base/MathAlgorithms.h"
#include "Engine/Random/Generator.h"

using Core::Common::Disposable;
using Core::Common::MathAlgorithms;

TEST(MathAlgorithmsTest, EasingsAndMax) {
    EXPECT_FLOAT_EQ(MathAlgorithms::SmoothStep(0, 10, 5), 0.5f);
    EXPECT_FLOAT_EQ(MathAlgorithms::SmoothStep(0, 10, 20), 1.f);
    EXPECT_FLOAT_EQ(MathAlgorithms::SmoothStep(0, 10, -3), 0.f);
    // The lower half is 4t³, so 0.25 gives 0.0625; the upper half mirrors it, so 0.75 gives 1 -
    // 0.0625. Inputs outside 0 to 1 are clamped.
    EXPECT_FLOAT_EQ(MathAlgorithms::InOutCubic(0.25f), 0.0625f);
    EXPECT_FLOAT_EQ(MathAlgorithms::InOutCubic(0.75f), 0.9375f);
    EXPECT_FLOAT_EQ(MathAlgorithms::InOutCubic(-1.f), 0.f);
    EXPECT_FLOAT_EQ(MathAlgorithms::InOutCubic(2.f), 1.f);

    EXPECT_EQ(MathAlgorithms::Max({}), 0);
    // All values are below zero, so a maximum that started from 0 would give 0 here instead of -2.
    const std::vector<std::int64_t> negatives{-5, -2};
    EXPECT_EQ(MathAlgorithms::Max(negatives), -2);
}

TEST(MathAlgorithmsTest, NextInt64ReadsEightBytesLeastSignificantFirst) {
    Engine::Random::Generator a(11), b(11);
    std::uint8_t bytes[8];
    b.NextBytes(bytes);
    std::uint64_t expected = 0;
    // Going from byte 7 down leaves bytes[0] in the lowest eight bits.
    for (int i = 7; i >= 0; --i) expected = (expected << 8) | bytes[i];
    EXPECT_EQ(MathAlgorithms::NextInt64(a), static_cast<std::int64_t>(expected));

    bool sawNegative = false;
    for (int i = 0; i < 64 && !sawNegative; ++i) sawNegative = MathAlgorithms::NextInt64(a) < 0;
    EXPECT_TRUE(sawNegative);
}

TEST(DisposableTest, RunsTheCallbackOnce) {
    int runs = 0;
    Disposable handle([&] { ++runs; });
    EXPECT_FALSE(handle.Disposed());
    handle.Dispose();
    handle.Dispose();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(handle.Disposed());
    EXPECT_TRUE(Disposable().Disposed());

    // A callback that disposes its own handle again runs once.
    Disposable* self = nullptr;
    // The callback captures the pointer by reference, so it can be filled in once the handle
    // exists, but it must be set before Dispose runs.
    Disposable reentrant([&] {
        ++runs;
        self->Dispose();
    });
    self = &reentrant;
    reentrant.Dispose();
    EXPECT_EQ(runs, 2);
}
