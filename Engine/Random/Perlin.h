#pragma once

namespace Engine::Random {

// Classic 2D gradient noise (the improved-noise permutation, eight gradients, quintic
// fade), mapped to [0, 1]: 0.5 at every integer lattice point, smooth in between, period
// 256 on both axes. Deterministic; does not touch any generator. A non-finite input
// gives 0.5.
float PerlinNoise(float x, float y);

}  // namespace Engine::Random
