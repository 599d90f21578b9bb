/*
 * Offers the debug button that opens the rate-us window, taking the address from the settings or
 * the default when there are none.
 */
#include "Game/RateUs/RateUsAdmin.h"

#include "Core/Admin/Button.h"
#include "Core/Admin/CheatList.h"
#include "Core/Admin/Group.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Game/RateUs/RateUsSettings.h"
#include "Game/RateUs/RateUsWindowModel.h"

namespace Game::RateUs {

void RateUsAdmin::Inject(Engine::Container::Injector& injector) {
    Set(injector.TryGet<Core::UI::WindowManager>(), injector.TryGet<RateUsSettings>());
}

std::vector<Core::Admin::CheatList> RateUsAdmin::Cheats() {
    auto windows = _windows;
    // The address is read when the list is built and copied into the button, which needs no
    // settings afterwards.
    const std::string address = _settings ? _settings->RateUsWindow() : RateUsSettings::DefaultRateUsWindow;
    auto show = std::make_shared<Core::Admin::Button>("Show Rate Us", [windows, address] {
        // The weak pointer keeps the button from prolonging the window manager's life; once that
        // is gone, a press only hides the cheats.
        if (auto w = windows.lock()) w->Show(std::make_shared<RateUsWindowModel>("admin", address));
        return Core::Admin::CheatAction::Hide;
    });
    return {Core::Admin::CheatList(
        "Debug",
        {std::make_shared<Core::Admin::GroupH>(std::vector<std::shared_ptr<Core::Admin::CheatItem>>{show})},
        0)};
}

}  // namespace Game::RateUs
