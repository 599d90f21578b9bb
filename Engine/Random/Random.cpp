#include "Engine/Random/Random.h"

namespace Engine::Random {

const std::shared_ptr<Generator>& Shared() {
    static const std::shared_ptr<Generator> shared = std::make_shared<Generator>(Generator::Fresh());
    return shared;
}

void InitState(std::uint64_t seed) {
    Shared()->Seed(seed);
}

}  // namespace Engine::Random
