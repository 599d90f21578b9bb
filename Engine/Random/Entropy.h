#pragma once

#include <cstdint>
#include <span>

namespace Engine::Random {

// Fills the bytes from the operating system's cryptographically strong source
// (getrandom, /dev/urandom as fallback). Thread-safe. Throws std::runtime_error
// ("No system entropy source is available") when neither works.
void FillEntropy(std::span<std::uint8_t> bytes);

}  // namespace Engine::Random
