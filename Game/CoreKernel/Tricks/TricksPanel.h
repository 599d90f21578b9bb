#pragma once

#include <memory>

#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"

namespace Core::UI {
class ListView;
}

namespace Game::CoreKernel::Tricks {

class TricksManager;

// The boosters panel: one trick button per configured trick, in config order, spawned when
// the panel is injected.
class TricksPanel final : public Engine::Scene::Component, public Engine::Container::IInjectable {
public:
    void SetTrickButtons(std::shared_ptr<Core::UI::ListView> list) { _trickButtons = std::move(list); }
    const std::shared_ptr<Core::UI::ListView>& TrickButtons() const { return _trickButtons; }

    void Inject(Engine::Container::Injector& injector) override;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<Core::UI::ListView> _trickButtons;
    std::shared_ptr<TricksManager> _tricksManager;
};

}  // namespace Game::CoreKernel::Tricks
