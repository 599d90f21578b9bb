#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Random/Generator.h"

// The engine's shared generator: one state for the whole game, seeded unpredictably at
// first use. Main thread only. Every draw through it advances it for everybody; code
// that must repeat (a level's moves) owns a seeded Generator instead.
namespace Engine::Random {

// The shared instance (the same object on every call), to pass on as IRandom.
const std::shared_ptr<Generator>& Shared();

// Reseeds the shared generator (tests, reproducible runs).
void InitState(std::uint64_t seed);

// Draws of the shared generator; see IRandom for the exact ranges.
inline int Range(int min, int maxExclusive) {
    return Shared()->Range(min, maxExclusive);
}
inline float Range(float min, float max) {
    return Shared()->Range(min, max);
}
inline float Value() {
    return Shared()->Value();
}

}  // namespace Engine::Random
