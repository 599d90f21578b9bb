#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Items/IPack.h"
#include "Core/Items/UI/PackRewardItemView.h"
#include "Core/UI/Injection/UIModule.h"
#include "Core/UI/Injection/UIModuleInjection.h"
#include "Core/UI/Lists/ListViewComponent.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"

namespace Core::Items::UI {
class PackListView;
}
namespace Core::Rewards {
class Reward;
}
namespace Core::UI {
class TooltipController;
}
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

namespace Game::Tournaments::Sprints {

using PackList = std::vector<Core::Interface::Items::PackPtr>;

// Both sprint tooltips share one instance id: a chest's tooltip replaces the welcome one.
inline constexpr const char* SprintsTooltipInstance = "SprintsWelcomeTooltip";

// The packs of places 1, 2 and 3 for the welcome window's tooltip. It keeps copies: the
// tooltip may be drawn again after the caller's lists have gone back to their pool.
class SprintsWelcomeTooltipContentInjection final : public Core::UI::UIModuleInjection {
public:
    SprintsWelcomeTooltipContentInjection(PackList first, PackList second, PackList third, std::string key,
                                          std::string instance, int order);
    const PackList& Packs01() const { return _first; }
    const PackList& Packs02() const { return _second; }
    const PackList& Packs03() const { return _third; }

private:
    PackList _first;
    PackList _second;
    PackList _third;
};

// Three rows of rewards, one per place.
class SprintsWelcomeTooltipContent final : public Core::UI::UIModule<SprintsWelcomeTooltipContentInjection> {
public:
    void SetRows(const std::shared_ptr<Core::Items::UI::PackListView>& first,
                 const std::shared_ptr<Core::Items::UI::PackListView>& second,
                 const std::shared_ptr<Core::Items::UI::PackListView>& third) {
        _reward01 = first;
        _reward02 = second;
        _reward03 = third;
    }

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;

private:
    std::weak_ptr<Core::Items::UI::PackListView> _reward01;
    std::weak_ptr<Core::Items::UI::PackListView> _reward02;
    std::weak_ptr<Core::Items::UI::PackListView> _reward03;
};

// The packs of one chest.
class SprintsTooltipContentInjection final : public Core::UI::UIModuleInjection {
public:
    SprintsTooltipContentInjection(PackList packs, std::string key, std::string instance, int order);
    const PackList& Packs() const { return _packs; }

private:
    PackList _packs;
};

class SprintsTooltipContent final : public Core::UI::UIModule<SprintsTooltipContentInjection> {
public:
    void SetItems(const std::shared_ptr<Core::Items::UI::PackListView>& items) { _items = items; }

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;

private:
    std::weak_ptr<Core::Items::UI::PackListView> _items;
};

// One pack of a reward list (the shared pack view).
class SprintsRewardItemView final : public Core::Items::UI::PackRewardItemView {};

// A chest of the race window: the reward of one place, its "active" and "finish" looks, and
// a tooltip of its packs when tapped.
class SprintsRewardView final : public Engine::Scene::Component, public Engine::Container::IInjectable {
public:
    static constexpr const char* ACTIVE = "active";
    static constexpr const char* FINISH = "finish";

    void Inject(Engine::Container::Injector& injector) override;
    void SetViews(const std::shared_ptr<Engine::Animation::Animator>& animator,
                  const std::shared_ptr<Engine::Scene::Transform>& anchor, std::string tooltip) {
        _animator = animator;
        _tooltipAnchor = anchor;
        _tooltip = std::move(tooltip);
    }
    void Initialize(std::shared_ptr<Core::Rewards::Reward> reward) { _reward = std::move(reward); }
    const std::shared_ptr<Core::Rewards::Reward>& Reward() const { return _reward; }
    void OnActive();
    void OnFinish();
    void OnClick();

private:
    void Fire(const char* trigger) const;

    std::shared_ptr<Core::UI::TooltipController> _tooltips;
    std::weak_ptr<Engine::Animation::Animator> _animator;
    std::weak_ptr<Engine::Scene::Transform> _tooltipAnchor;
    std::string _tooltip;
    std::shared_ptr<Core::Rewards::Reward> _reward;
};

// The packs of a reward's entries, in entry order, appended to `packs`.
void AddPacks(const Core::Rewards::Reward& reward, PackList& packs);

}  // namespace Game::Tournaments::Sprints
