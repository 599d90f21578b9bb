#pragma once

#include <stdexcept>
#include <string>

namespace Core::Quorrel {

// A text that is not an absolute URI.
class UriFormatException : public std::invalid_argument {
public:
    explicit UriFormatException(const std::string& message) : std::invalid_argument(message) {}
};

}  // namespace Core::Quorrel
