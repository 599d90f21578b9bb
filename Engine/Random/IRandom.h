#pragma once

#include <cstdint>
#include <span>

namespace Engine::Random {

// A source of random numbers. Implementations supply 32 random bits at a time; the
// draws below are built on them with fixed arithmetic (never std:: distributions, whose
// results differ between standard libraries), so a seeded source repeats on every
// machine. The draws are virtual so that tests can script them.
class IRandom {
public:
    virtual ~IRandom() = default;

    // 32 uniformly distributed bits.
    virtual std::uint32_t NextUInt() = 0;

    // Uniform integer in [min, maxExclusive). Returns min when maxExclusive <= min (an
    // empty or reversed range is not an error: Range(0, count) with count 0 gives 0).
    // Unbiased: multiply-shift with rejection of the short remainder.
    virtual int Range(int min, int maxExclusive);

    // Uniform float in [0, 1] with both ends possible: 24 random bits scaled so that the
    // largest one maps to exactly 1.
    virtual float Value();

    // Uniform float between the bounds, both included; the bounds may come in either order.
    virtual float Range(float min, float max);

    // Uniform double in [0, 1) from 53 random bits (two draws).
    virtual double NextDouble();

    // Fills the bytes from successive draws, each draw least significant byte first.
    virtual void NextBytes(std::span<std::uint8_t> bytes);
};

}  // namespace Engine::Random
