#include "Core/Common/Base/PayloadGenerator.h"

#include <limits>

#include <fmt/format.h>

#include "Engine/Random/Guid.h"
#include "Engine/Random/Random.h"

namespace Core::Common {

std::string PayloadGenerator::Generate() {
    return Generate(*::Engine::Random::Shared());
}

std::string PayloadGenerator::Generate(::Engine::Random::IRandom& random) {
    const int number = random.Range(0, std::numeric_limits<int>::max());
    return fmt::format("{}:{:010d}", ::Engine::Random::NewGuid(), number);
}

}  // namespace Core::Common
