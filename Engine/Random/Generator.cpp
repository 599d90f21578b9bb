/*
 * Produces the seeded number sequence and decides where new generators get their state. Seed and
 * SetState both keep the state from being all zero, and NextUInt advances it one step per draw.
 * Fresh takes the state from system entropy, or a seed from two draws of the shared generator
 * during a seeded run.
 */
#include "Engine/Random/Generator.h"

#include "Engine/Random/Entropy.h"
#include "Engine/Random/Random.h"

namespace Engine::Random {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

constexpr std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

bool IsZero(const Generator::State& s) {
    return (s[0] | s[1] | s[2] | s[3]) == 0;
}

}  // namespace

Generator Generator::Fresh() {
    if (InSeededRun()) {
        // The high half is drawn in its own statement to fix the order of the two draws. Shared()
        // is itself built with Fresh, so it must exist before a run counts as seeded, or this
        // would re-enter its initialisation.
        const std::uint64_t high = Shared()->NextUInt();
        return Generator((high << 32) | Shared()->NextUInt());
    }
    Generator generator;
    State state{};
    do {
        FillEntropy(std::span(reinterpret_cast<std::uint8_t*>(state.data()), sizeof(state)));
    } while (IsZero(state));
    generator._state = state;
    return generator;
}

void Generator::Seed(std::uint64_t seed) {
    std::uint64_t x = seed;
    const std::uint64_t a = SplitMix64(x);
    const std::uint64_t b = SplitMix64(x);
    _state = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32),
              static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(b >> 32)};
    // splitmix64 is a bijection, so a and b are never both zero; kept as a guard.
    if (IsZero(_state)) _state[0] = 1;
}

void Generator::SetState(const State& state) {
    if (IsZero(state)) {
        Seed(0);
        return;
    }
    _state = state;
}

std::uint32_t Generator::NextUInt() {
    auto& s = _state;
    const std::uint32_t result = Rotl(s[1] * 5, 7) * 9;
    // Taken before s[1] changes below; reordering these steps alters the sequence.
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

}  // namespace Engine::Random
