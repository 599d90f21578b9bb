#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Items/ItemReference.h"

#include "Core/UI/Windows/Window.h"
#include "Game/Winstreak/WinstreakWindowModels.h"

namespace Core::UI {
class Timer;
class TooltipController;
}  // namespace Core::UI
namespace Engine::Scene {
class Transform;
}

namespace Game::Winstreak {

// Introduces the event: opening marks the record introduced; the start button starts it
// and opens the ladder, or, shown from the queue, only closes so that the queued start
// action starts it.
class WinstreakWelcomeWindow final : public Core::UI::Window<WinstreakWelcomeWindowModel> {
public:
    void SetTimer(const std::shared_ptr<Core::UI::Timer>& timer) { _timer = timer; }
    void SetTooltip(const std::shared_ptr<Engine::Scene::Transform>& anchor, std::string key,
                    std::vector<Core::Interface::Items::ItemReference> itemsOrder) {
        _tooltipAnchor = anchor;
        _tooltip = std::move(key);
        _itemsOrder = std::move(itemsOrder);
    }
    void Inject(Engine::Container::Injector& injector) override;
    void OnStartClick();
    // Everything the ladder pays, merged by item, in a tooltip below the rewards button.
    void OnInfoClick();

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;

private:
    std::weak_ptr<Core::UI::Timer> _timer;
    std::weak_ptr<Engine::Scene::Transform> _tooltipAnchor;
    std::string _tooltip;
    std::vector<Core::Interface::Items::ItemReference> _itemsOrder;
    std::shared_ptr<Core::UI::TooltipController> _tooltips;
};

}  // namespace Game::Winstreak
