#pragma once

#include <stdexcept>
#include <string>

namespace Game::Tutorial {

// A tutorial config that does not fit its script: the config of another class than the
// script takes, or a script class that is no tutorial script.
class TutorialCastException : public std::runtime_error {
public:
    explicit TutorialCastException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Game::Tutorial
