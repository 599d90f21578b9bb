#pragma once

#include <string_view>

namespace Core::Quorrel {

// The server environment of a device: which URL every server row answers with.
enum class Environment { Production = 0, Staging = 1 };

// "Production" or "Staging".
std::string_view EnvironmentName(Environment environment);
// A member's name, letter case ignored; false for anything else.
bool TryParseEnvironment(std::string_view text, Environment& environment);

}  // namespace Core::Quorrel
