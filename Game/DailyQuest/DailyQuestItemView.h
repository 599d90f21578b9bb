/*
 * Declares the two views that make up the daily quest window: the quest row and the point
 * threshold. Each gets its services through Inject and its scene objects through SetViews, and
 * both must be in place before the view is filled. A row is then initialized by the list and moved
 * on by AnimateProgress, while a threshold is redrawn by each UpdateView. The views keep what they
 * last showed, and that decides what the next update animates.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Items/IPack.h"
#include "Core/UI/Lists/ListViewComponent.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"

namespace Core::Localization {
class LocalizationModule;
}
namespace Core::UI {
class ProgressBar;
class StateViewContainer;
class TooltipController;
}  // namespace Core::UI
namespace Engine::Animation {
class Animator;
}
namespace Engine::Scene {
class Transform;
}
namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Game::DailyQuest {

class DailyQuestMetaManager;
class QuestModel;

// One quest of the window: icon, text, progress toward the target and the quest's points.
// It opens at the progress last shown and animates to the current one, collecting the quest's
// points from its row once the quest is complete.
class DailyQuestItemView final : public Core::UI::ListViewComponent<std::shared_ptr<QuestModel>>,
                                 public Engine::Container::IInjectable {
public:
    static constexpr const char* ACTIVE_STATE = "active";
    static constexpr const char* COMPLETED_STATE = "completed";

    // Handed over as shared pointers but kept as weak ones, so the row does not extend the life of
    // its layout. An entry left null is skipped when the row is drawn.
    struct Views {
        std::shared_ptr<Engine::UI::Image> icon;
        std::shared_ptr<Core::Localization::LocalizationModule> name;
        std::shared_ptr<Engine::UI::Text> progressText;
        std::shared_ptr<Core::UI::ProgressBar> progressBar;
        std::shared_ptr<Core::UI::StateViewContainer> state;
        std::shared_ptr<Engine::UI::Text> rewardText;
        std::shared_ptr<Engine::Scene::Transform> pointsFlySource;
        std::shared_ptr<Engine::Animation::Animator> checkAnimator;
        float fillProgressTime = 0.4f;
    };

    void Inject(Engine::Container::Injector& injector) override;
    void SetViews(const Views& views);

    // Expects an initialized row, since it starts from the count that OnInitialize has put on
    // display.
    Engine::Tasks::Task<> AnimateProgress(Engine::Tasks::CancellationToken token);
    void UpdateText();

    std::string State() const;
    std::string ProgressText() const;
    // False as well once the state container is gone, as there is no state left to compare.
    bool IsActive() const { return State() == ACTIVE_STATE; }

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<DailyQuestMetaManager> _manager;
    std::weak_ptr<Engine::UI::Image> _icon;
    std::weak_ptr<Core::Localization::LocalizationModule> _name;
    std::weak_ptr<Engine::UI::Text> _progressText;
    std::weak_ptr<Core::UI::ProgressBar> _progressBar;
    std::weak_ptr<Core::UI::StateViewContainer> _state;
    std::weak_ptr<Engine::UI::Text> _rewardText;
    std::weak_ptr<Engine::Scene::Transform> _pointsFlySource;
    std::weak_ptr<Engine::Animation::Animator> _checkAnimator;
    float _fillProgressTime = 0.4f;
    // The count on display, which trails the model: it starts at the last shown progress and
    // passes through the values in between during a fill.
    std::int32_t _currentValue = 0;
    // Divisor of the bar's value in OnInitialize, therefore kept at 1 or more.
    std::int32_t _targetValue = 1;
};

// A point threshold on the window's bar: closed until granted, its gift opening when the bar
// reaches it; a tap shows its reward in a tooltip.
class DailyQuestThresholdView final : public Engine::Scene::Component, public Engine::Container::IInjectable {
public:
    static constexpr const char* OPENED_STATE = "opened";
    static constexpr const char* CLOSED_STATE = "closed";
    static constexpr const char* TooltipId = "dailyQuestTooltip";

    struct Views {
        std::shared_ptr<Core::UI::StateViewContainer> state;
        std::shared_ptr<Engine::UI::Text> value;
        std::shared_ptr<Engine::Scene::Transform> tooltipAnchor;
        std::shared_ptr<Engine::Animation::Animator> animator;
    };

    void Inject(Engine::Container::Injector& injector) override;
    void SetViews(const Views& views);

    // Pass instant for the first drawing and false for later changes, which may then open the
    // gift.
    void UpdateView(std::int32_t value, bool isReached, std::vector<Core::Interface::Items::PackPtr> reward,
                    bool instant);
    void OnClick();

    std::string State() const;
    bool WasReached() const { return _wasReached; }
    int GiftsOpened() const { return _giftsOpened; }

private:
    // Optional; without it the threshold still draws, but a tap shows nothing.
    std::shared_ptr<Core::UI::TooltipController> _tooltips;
    std::weak_ptr<Core::UI::StateViewContainer> _state;
    std::weak_ptr<Engine::UI::Text> _value;
    std::weak_ptr<Engine::Scene::Transform> _tooltipAnchor;
    std::weak_ptr<Engine::Animation::Animator> _animator;
    // Kept from the last update, because the tooltip is built only on a tap.
    std::vector<Core::Interface::Items::PackPtr> _reward;
    bool _wasReached = false;
    // Counts the openings played by live updates; a threshold drawn open by an instant update adds
    // nothing.
    int _giftsOpened = 0;
};

}  // namespace Game::DailyQuest
