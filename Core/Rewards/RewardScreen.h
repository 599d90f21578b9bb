#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Rewards/RewardScreenModel.h"
#include "Core/UI/Windows/Window.h"

namespace Core::Localization {
class LocalizationModule;
}
namespace Core::UI {
class DynamicLayout;
class UIAnimator;
class UIModuleInjector;
}  // namespace Core::UI
namespace Engine::Scene {
class Transform;
}

namespace Core::Rewards {

class RewardEntryView;
class RewardListView;

// The parts of the reward screen's template; each may be missing.
struct RewardScreenViews {
    std::shared_ptr<Core::Localization::LocalizationModule> header;
    std::shared_ptr<Core::Localization::LocalizationModule> notice;
    std::shared_ptr<Core::Localization::LocalizationModule> footer;
    // Where the model's injections go; its IRewardIconView modules play with the screen.
    std::shared_ptr<Core::UI::UIModuleInjector> injector;
    // Spawns one entry view per entry of the shown page.
    std::shared_ptr<RewardListView> list;
    // The rows the entries fly into: special entries to the special rows, the rest to the
    // default ones.
    std::shared_ptr<Core::UI::DynamicLayout> rows;
    std::shared_ptr<Core::UI::DynamicLayout> specialRows;
    // Switched on once the screen has appeared.
    std::shared_ptr<Engine::Scene::GameObject> particles;
    // Plays "Display", "Show", "Hide", "ShowRewards" and "HideRewards".
    std::shared_ptr<Core::UI::UIAnimator> animator;
};

// Shows a grant page by page before it is granted: the entries pop out of the list and fly
// into their rows, the player takes each page (a tap, the back key or the take button) and the
// screen closes after the last one, which is when the reward manager grants. Each shown entry
// registers its icon as the anchor "pack_" + its item's GUID, from which the grant's items fly;
// the page hides (and lets its anchors go) only after that. Input is blocked while anything
// moves, and a tap between moves is filtered by the ready, shown and taken flags.
class RewardScreen final : public Core::UI::Window<RewardScreenModel> {
public:
    static constexpr float FlightSeconds = 0.5f;
    static constexpr const char* DISPLAY = "Display";
    static constexpr const char* SHOW = "Show";
    static constexpr const char* HIDE = "Hide";
    static constexpr const char* SHOW_REWARDS = "ShowRewards";
    static constexpr const char* HIDE_REWARDS = "HideRewards";

    void SetViews(RewardScreenViews views) { _views = std::move(views); }
    const RewardScreenViews& Views() const { return _views; }

    // The player's take: opens the rewards when they wait to be opened, takes a shown page,
    // and does nothing while a page moves or after it was taken.
    void Take();
    void OnBackButton() override { Take(); }
    void OnVeilClick() override { Take(); }
    void OnCloseClick() override { Take(); }

    bool Ready() const { return _ready; }
    bool Shown() const { return _shown; }
    bool Taken() const { return _taken; }
    // The entry views of the shown page, in list order.
    std::vector<std::shared_ptr<RewardEntryView>> Entries() const;
    // The anchors the shown page registered.
    std::vector<std::string> Anchors() const;

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> HideInitiation(Engine::Tasks::CancellationToken token) override;

private:
    struct Slot {
        std::weak_ptr<RewardEntryView> view;
        std::weak_ptr<Engine::Scene::Transform> slot;
    };

    Engine::Tasks::Task<> OpenAsync(Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> NextAsync(Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> ShowPage(const char* trigger, Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> HidePage(const char* trigger, Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> Play(const char* trigger, const Engine::Tasks::CancellationToken& token) const;
    void ClearRows();

    RewardScreenViews _views;
    std::vector<Slot> _slots;
    bool _ready = false;
    bool _shown = false;
    bool _taken = false;
};

}  // namespace Core::Rewards
