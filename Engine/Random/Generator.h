#pragma once

#include <array>
#include <cstdint>

#include "Engine/Random/IRandom.h"

namespace Engine::Random {

// The engine's pseudo-random generator: xoshiro128** (Blackman and Vigna), 128 bits of
// state. A 64-bit seed is spread over the state with splitmix64: two outputs a and b
// give the state words (low a, high a, low b, high b). Fixed here for good: seeded
// sequences (levels, replays) must repeat on every machine and in every version.
// Not for secrets: use Engine::Random::FillEntropy or NewGuid for those.
class Generator final : public IRandom {
public:
    using State = std::array<std::uint32_t, 4>;

    static constexpr std::uint64_t DefaultSeed = 0;

    // Seeded with DefaultSeed: a fixed sequence.
    Generator() : Generator(DefaultSeed) {}
    explicit Generator(std::uint64_t seed) { Seed(seed); }

    // A generator with an unpredictable seed from the system's entropy source; in a seeded
    // run (Random.h) one seeded from the shared generator's next draws, so the run repeats.
    static Generator Fresh();

    void Seed(std::uint64_t seed);

    // The whole state, to save and restore a position in the sequence. An all-zero state
    // would repeat zeros forever and is replaced by the seed-0 state.
    State GetState() const { return _state; }
    void SetState(const State& state);

    std::uint32_t NextUInt() override;

private:
    State _state{};
};

}  // namespace Engine::Random
