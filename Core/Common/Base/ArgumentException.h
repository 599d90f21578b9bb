#pragma once

#include <stdexcept>
#include <string>

namespace Core::Common {

// An argument a caller passed is not acceptable (a duplicate key, an empty text).
// what() is the message alone; the parameter's name travels beside it.
class ArgumentException : public std::invalid_argument {
public:
    explicit ArgumentException(const std::string& message, std::string paramName = {})
        : std::invalid_argument(message), _paramName(std::move(paramName)) {}

    const std::string& ParamName() const { return _paramName; }

private:
    std::string _paramName;
};

}  // namespace Core::Common
