#pragma once

#include <memory>
#include <string>

#include "Core/UI/Windows/Window.h"
#include "Engine/Tasks/Task.h"
#include "Game/Tournaments/Sprints/SprintsWindowModels.h"

namespace Core::Localization {
class LocalizationModule;
}
namespace Core::UI {
class TooltipController;
}
namespace Engine::Scene {
class Transform;
}
namespace Engine::UI {
class Text;
}

namespace Game::Tournaments::Sprints {

// The sprint's introduction: its duration and target, the rewards of the first three places
// in a tooltip, and the start button, the only way out that starts the race.
class SprintsWelcomeWindow final : public Core::UI::Window<SprintsWelcomeWindowModel> {
public:
    static constexpr const char* TooltipInstance = "SprintsWelcomeTooltip";

    struct Views {
        std::shared_ptr<Engine::UI::Text> duration;
        std::shared_ptr<Core::Localization::LocalizationModule> description;
        std::shared_ptr<Engine::Scene::Transform> tooltipAnchor;
        std::string tooltip;
    };
    void SetViews(const Views& views);
    void Inject(Engine::Container::Injector& injector) override;

    void OnStartClick();
    void OnInfoClick();
    // False when a place has no reward (logged) or nothing can show the tooltip.
    Engine::Tasks::Task<bool> OnInfoClickAsync();

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;

private:
    std::weak_ptr<Engine::UI::Text> _duration;
    std::weak_ptr<Core::Localization::LocalizationModule> _description;
    std::weak_ptr<Engine::Scene::Transform> _tooltipAnchor;
    std::string _tooltip;
    std::shared_ptr<Core::UI::TooltipController> _tooltips;
};

}  // namespace Game::Tournaments::Sprints
