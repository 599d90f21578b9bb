#pragma once

#include <memory>
#include <vector>

#include "Core/Admin/ICheatProvider.h"
#include "Engine/Container/Injector.h"

namespace Game::Hint {

class HintManager;

// The hints' developer cheats: one "UI" list with "Hide all hints". Bound as a cheat
// provider in admin builds only; the button holds the manager weakly.
class HintAdmin final : public Core::Admin::ICheatProvider {
public:
    void Inject(Engine::Container::Injector& injector);

    std::vector<Core::Admin::CheatList> Cheats() override;
    int Priority() const override;

private:
    std::shared_ptr<HintManager> _manager;
};

}  // namespace Game::Hint
