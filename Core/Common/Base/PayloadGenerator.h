#pragma once

#include <string>

#include "Engine/Random/IRandom.h"

namespace Core::Common {

// Unique payload ids of item transactions, purchases, stored rewards and sessions:
// "{guid}:{number}", a new random GUID in its 36-character lower-case form, a colon and
// a uniform number from 0 to 2,147,483,646 zero-padded to ten digits: 47 characters.
class PayloadGenerator {
public:
    PayloadGenerator() = delete;

    // The number comes from the engine's shared generator.
    static std::string Generate();
    static std::string Generate(::Engine::Random::IRandom& random);
};

}  // namespace Core::Common
