#pragma once

#include <memory>

#include "Core/UI/Base/AbstractSwitchButton.h"

namespace Core::UI {
class TooltipController;
class WindowManager;
}  // namespace Core::UI
namespace Engine::Scene {
class Transform;
}

namespace Game::JourneyMeta {

// A switch-menu tab of a feature still to come: a tap shows the "coming soon" tooltip and
// the menu stays on its default tab.
class ComingSwitchButton final : public Core::UI::AbstractSwitchButton {
public:
    static constexpr const char* ComingSoonKey = "ui.coming.soon";
    static constexpr int TooltipWidth = 500;
    static constexpr float TooltipSeconds = 3.f;

    void Inject(Engine::Container::Injector& injector) override;

    // Opens the tooltip above the anchor and refuses the switch.
    bool Show(Engine::Tasks::Task<>& task) override;
    bool Hide(Engine::Tasks::Task<>& task) override;

    void SetTooltipAnchor(const std::shared_ptr<Engine::Scene::Transform>& anchor) {
        _tooltipAnchor = anchor;
    }

private:
    std::shared_ptr<Core::UI::WindowManager> _windowManager;
    std::shared_ptr<Core::UI::TooltipController> _tooltipController;
    std::weak_ptr<Engine::Scene::Transform> _tooltipAnchor;
};

}  // namespace Game::JourneyMeta
