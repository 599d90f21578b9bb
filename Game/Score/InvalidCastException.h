#pragma once

#include <stdexcept>
#include <string>

namespace Game::Score {

// An object made by its type name turned out not to be of the type its caller needs.
class InvalidCastException : public std::runtime_error {
public:
    explicit InvalidCastException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Game::Score
