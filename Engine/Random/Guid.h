#pragma once

#include <string>
#include <string_view>

namespace Engine::Random {

// A new random (version 4) GUID in its 36-character form: 32 lowercase hexadecimal digits
// in groups of 8, 4, 4, 4 and 12 joined by hyphens. Drawn from the system's strong
// entropy source, so it never repeats a seeded sequence and is safe as an identifier.
// Thread-safe.
std::string NewGuid();

// Whether the text has the 36-character hyphenated form (hex digits of either case).
bool IsGuid(std::string_view text);

}  // namespace Engine::Random
