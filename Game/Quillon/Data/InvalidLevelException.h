#pragma once

#include <stdexcept>
#include <string>

namespace Game::Quillon {

// Level data that cannot be played (outside input: files, the level server, the editor).
// The message names the level.
class InvalidLevelException : public std::runtime_error {
public:
    explicit InvalidLevelException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Game::Quillon
