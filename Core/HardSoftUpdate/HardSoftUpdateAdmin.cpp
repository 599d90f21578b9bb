/*
 * Builds the "HardSoft" cheat list over the update manager and the window manager. Each button
 * holds weak references and locks them only when pressed, so the list may outlive the services,
 * and a press after they are gone does nothing. The window buttons bypass the manager's own checks
 * and its queue: they build a model and show it directly.
 */
#include "Core/HardSoftUpdate/HardSoftUpdateAdmin.h"

#include "Core/Admin/Button.h"
#include "Core/Admin/CheatList.h"
#include "Core/HardSoftUpdate/HardSoftUpdateManager.h"
#include "Core/HardSoftUpdate/HardSoftUpdateModel.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"

namespace Core::HardSoftUpdate {

using Core::Admin::CheatAction;

void HardSoftUpdateAdmin::Inject(Engine::Container::Injector& injector) {
    Set(injector.Get<HardSoftUpdateManager>(), injector.TryGet<Core::UI::WindowManager>());
}

std::vector<Core::Admin::CheatList> HardSoftUpdateAdmin::Cheats() {
    // Local copies let the callbacks capture the weak pointers by value instead of this.
    auto manager = _manager;
    auto windows = _windows;
    // Makes one callback per window kind: show(true) returns the handler for the hard window,
    // show(false) for the soft one. Neither stores the prompt version, so pressing them does not
    // earn a later reward.
    const auto show = [manager, windows](bool hard) {
        return [manager, windows, hard] {
            auto m = manager.lock();
            auto w = windows.lock();
            if (m && w) w->Show(m->CreateModel(hard));
            return CheatAction::Hide;
        };
    };
    return {
        Core::Admin::CheatList("HardSoft",
                               {std::make_shared<Core::Admin::Button>("Show Hard Update Window", show(true)),
                                std::make_shared<Core::Admin::Button>("Show Soft Update Window", show(false)),
                                std::make_shared<Core::Admin::Button>("Show Reward Window",
                                                                      [manager] {
                                                                          // Runs the reward without asking HasRewards first;
                                                                          // the stored version is cleared along the way.
                                                                          if (auto m = manager.lock())
                                                                              m->ApplyRewards().Forget();
                                                                          return CheatAction::Hide;
                                                                      }),
                                std::make_shared<Core::Admin::Button>("Clear",
                                                                      [manager] {
                                                                          if (auto m = manager.lock())
                                                                              m->ClearLastVersion();
                                                                          return CheatAction::Hide;
                                                                      })},
                               0)};
}

}  // namespace Core::HardSoftUpdate
