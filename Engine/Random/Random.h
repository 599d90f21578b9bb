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

// While one lives, a run repeats from its seed: the shared generator is seeded with it and
// Generator::Fresh seeds each new generator from the shared one instead of the system's
// entropy, so code that draws from either gives the same draws in every run with that
// seed. When it ends, the shared generator's state from before comes back, and Fresh goes
// back to the entropy once no seeded run is left. Main thread only, as is Fresh while one
// lives.
class SeededRun {
public:
    explicit SeededRun(std::uint64_t seed);
    ~SeededRun();
    SeededRun(const SeededRun&) = delete;
    SeededRun& operator=(const SeededRun&) = delete;

private:
    Generator::State _previous;
};

// Whether a seeded run is under way.
bool InSeededRun();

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
