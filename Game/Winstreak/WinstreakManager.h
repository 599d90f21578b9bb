#pragma once

#include <memory>

#include "Game/Interface/GameFlow/IWidgetProvider.h"

namespace Game::Winstreak {

class WinstreakModel;

// The application-wide holder of the running campaign's model: the home HUD, the
// notifications and the cheats reach the model through it while it lives.
class WinstreakManager final : public Game::Interface::GameFlow::IWidgetProvider {
public:
    const std::shared_ptr<WinstreakModel>& WinstreakModel() const { return _model; }
    void SetWinstreakModel(std::shared_ptr<Game::Winstreak::WinstreakModel> model) {
        _model = std::move(model);
    }

    std::shared_ptr<Core::Interface::UI::IUIModuleInjection> GetWidget() override;

private:
    std::shared_ptr<Game::Winstreak::WinstreakModel> _model;
};

}  // namespace Game::Winstreak
