/*
 * Links a feature's config to the window that presents it.
 */
#pragma once

#include <memory>
#include <utility>

#include "Core/UI/Windows/WindowModel.h"
#include "Game/Quillon/FeatureUnlock/IPresentableUnlockConfig.h"

namespace Game::Quillon::FeatureUnlock {

// Opens the window that introduces one newly unlocked feature.
class FeatureUnlockWindowModel final : public Core::UI::WindowModel {
public:
    // The template is registered under this same constant, so a change here reaches both sides.
    static constexpr const char* Address = "Quillon/FeatureUnlockWindow";

    explicit FeatureUnlockWindowModel(std::shared_ptr<IPresentableUnlockConfig> config)
        : WindowModel(Address), _config(std::move(config)) {}

    const std::shared_ptr<IPresentableUnlockConfig>& Config() const { return _config; }

private:
    // Shared with the queue action, which reads the config again after the window has hidden.
    std::shared_ptr<IPresentableUnlockConfig> _config;
};

}  // namespace Game::Quillon::FeatureUnlock
