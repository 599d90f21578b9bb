/*
 * Offers one cheat button that hides the hints through the manager. Inject has to come before
 * Cheats, because the button captures a weak pointer at that moment and does nothing when it is
 * empty or expired.
 */
#include "Game/Hint/HintAdmin.h"

#include <limits>

#include "Core/Admin/Button.h"
#include "Game/Hint/HintManager.h"

namespace Game::Hint {

void HintAdmin::Inject(Engine::Container::Injector& injector) {
    _manager = injector.Get<HintManager>();
}

int HintAdmin::Priority() const {
    return std::numeric_limits<int>::max();
}

std::vector<Core::Admin::CheatList> HintAdmin::Cheats() {
    std::weak_ptr<HintManager> weak = _manager;
    auto hideAll = std::make_shared<Core::Admin::Button>("Hide all hints", [weak] {
        if (auto manager = weak.lock()) manager->HideAll();
        return Core::Admin::CheatAction::Hide;
    });
    return {Core::Admin::CheatList("UI", {hideAll}, 0)};
}

}  // namespace Game::Hint
