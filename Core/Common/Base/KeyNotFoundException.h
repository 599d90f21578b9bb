#pragma once

#include <stdexcept>

namespace Core::Common {

// Reading a key that a strict dictionary does not hold.
class KeyNotFoundException : public std::out_of_range {
public:
    KeyNotFoundException() : std::out_of_range("The given key was not present in the dictionary.") {}
};

}  // namespace Core::Common
