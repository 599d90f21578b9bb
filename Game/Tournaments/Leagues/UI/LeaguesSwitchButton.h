#pragma once

#include <functional>
#include <memory>

#include "Core/UI/Base/AbstractSwitchButton.h"

namespace Core::UI {
class TooltipController;
class TooltipModel;
class UITutorialLocker;
class WindowManager;
}  // namespace Core::UI
namespace Engine::Scene {
class Transform;
}

namespace Game::Tournaments::Leagues {

class LeaguesManager;
class LeaguesModel;

// The home HUD's leaderboard tab: it opens the leagues run's window and closes it when the
// player leaves the tab. A tutorial's lock, a lost connection, a board not fetched yet or no
// run to show refuse the tab with a notice, an alert or a hint above the tab.
class LeaguesSwitchButton final : public Core::UI::AbstractSwitchButton {
public:
    static constexpr const char* UpdatingHint = "main.hud.tab.leaderboard.hint.updating";
    static constexpr const char* ComingHint = "main.hud.tab.leaderboard.hint.coming";
    static constexpr int HintWidth = 640;

    struct Services {
        std::shared_ptr<Core::UI::WindowManager> windows;
        std::shared_ptr<LeaguesManager> leagues;
        std::shared_ptr<Core::UI::TooltipController> tooltips;
        std::shared_ptr<Core::UI::UITutorialLocker> locker;
    };

    void Inject(Engine::Container::Injector& injector) override;
    using HintShow = std::function<void(std::shared_ptr<Core::UI::TooltipModel>)>;

    void Set(Services services) { _services = std::move(services); }
    // Where hints go; the tooltip controller unless set.
    void SetHintShow(HintShow show) { _hintShow = std::move(show); }
    // Held weakly: it lives in the tab's own tree.
    void SetTooltipAnchor(const std::shared_ptr<Engine::Scene::Transform>& anchor) {
        _tooltipAnchor = anchor;
    }

    std::shared_ptr<LeaguesModel> Leagues() const;
    bool Show(Engine::Tasks::Task<>& task) override;
    bool Hide(Engine::Tasks::Task<>& task) override;

private:
    void Hint(const char* key);

    Services _services;
    HintShow _hintShow;
    std::weak_ptr<Engine::Scene::Transform> _tooltipAnchor;
};

}  // namespace Game::Tournaments::Leagues
