#pragma once

namespace Game::Quillon::FeatureUnlock {

// The feature unlock window, built in code in the look of the game's windows.
class FeatureUnlockWindowTemplates {
public:
    FeatureUnlockWindowTemplates() = delete;

    // Registers the window under FeatureUnlockWindowModel::Address (again after a registry reset).
    static void Register();
};

}  // namespace Game::Quillon::FeatureUnlock
