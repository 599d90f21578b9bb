#pragma once

#include <string>

#include "Core/Common/Base/ArgumentException.h"

namespace Core::Common {

// A required argument was empty (a null pointer key, a missing source).
class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(const std::string& paramName)
        : ArgumentException("Value cannot be null. (Parameter '" + paramName + "')", paramName) {}
};

}  // namespace Core::Common
