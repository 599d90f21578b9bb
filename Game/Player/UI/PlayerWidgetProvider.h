#pragma once

#include <memory>

#include "Game/Interface/GameFlow/IWidgetProvider.h"

namespace Game::Player::UI {

// Puts the player widget into the home HUD's widget root.
class PlayerWidgetProvider final : public Game::Interface::GameFlow::IWidgetProvider {
public:
    // The home HUD's root for feature widgets.
    static constexpr const char* RootID = Game::Interface::GameFlow::IWidgetProvider::HomeWidgetsRoot;
    static constexpr int Order = 0;

    std::shared_ptr<Core::Interface::UI::IUIModuleInjection> GetWidget() override;
};

}  // namespace Game::Player::UI
