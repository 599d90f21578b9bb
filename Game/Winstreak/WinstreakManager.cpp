/*
 * Passes a request for the home widget to the running model, null without one.
 */
#include "Game/Winstreak/WinstreakManager.h"

#include "Game/Winstreak/WinstreakModel.h"

namespace Game::Winstreak {

std::shared_ptr<Core::Interface::UI::IUIModuleInjection> WinstreakManager::GetWidget() {
    return _model ? _model->GetWidget() : nullptr;
}

}  // namespace Game::Winstreak
