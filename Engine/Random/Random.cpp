#include "Engine/Random/Random.h"

#include <atomic>

namespace Engine::Random {
namespace {

// Seeded runs under way; atomic because Fresh may be called from any thread outside them.
std::atomic<int> seededRuns{0};

}  // namespace

const std::shared_ptr<Generator>& Shared() {
    static const std::shared_ptr<Generator> shared = std::make_shared<Generator>(Generator::Fresh());
    return shared;
}

void InitState(std::uint64_t seed) {
    Shared()->Seed(seed);
}

SeededRun::SeededRun(std::uint64_t seed) : _previous(Shared()->GetState()) {
    Shared()->Seed(seed);
    seededRuns.fetch_add(1);
}

SeededRun::~SeededRun() {
    seededRuns.fetch_sub(1);
    Shared()->SetState(_previous);
}

bool InSeededRun() {
    return seededRuns.load() > 0;
}

}  // namespace Engine::Random
