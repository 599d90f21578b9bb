#pragma once

namespace Game::CoreKernel::Helpers {

// The action-queue priority names of the helpers' unlocks.
class FeatureUnlockPriorities {
public:
    FeatureUnlockPriorities() = delete;
    static constexpr const char* UnlockHelper = "UnlockHelper";
};

}  // namespace Game::CoreKernel::Helpers
