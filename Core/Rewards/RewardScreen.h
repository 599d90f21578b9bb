#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Rewards/RewardScreenModel.h"
#include "Core/UI/Window.h"

namespace Core::Localization {
class LocalizationModule;
}

namespace Core::Rewards {

// The parts of the reward screen's template.
struct RewardScreenViews {
    std::shared_ptr<Core::Localization::LocalizationModule> header;
    std::shared_ptr<Core::Localization::LocalizationModule> notice;
    std::shared_ptr<Core::Localization::LocalizationModule> footer;
    // Entry rows are built under it, one per entry of the shown page.
    std::shared_ptr<Engine::Scene::GameObject> entries;
};

// Shows a grant page by page before it is granted: the player takes each page (a tap, the
// back key or the take button) and the screen closes after the last one, which is when the
// reward manager grants. Each shown entry registers its icon as the anchor "pack_" + its
// item's GUID (made unique while taken), from which the grant's items fly.
class RewardScreen final : public Core::UI::Window<RewardScreenModel> {
public:
    static constexpr const char* AnchorPrefix = "pack_";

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
    // The anchors the shown page registered.
    const std::vector<std::string>& Anchors() const { return _anchors; }

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> HideCompletion(Engine::Tasks::CancellationToken token) override;

private:
    Engine::Tasks::Task<> OpenAsync(Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> NextAsync(Engine::Tasks::CancellationToken token);
    void ShowPage();
    void ClearPage();

    RewardScreenViews _views;
    std::vector<std::string> _anchors;
    std::vector<std::shared_ptr<Engine::Scene::GameObject>> _rows;
    bool _ready = false;
    bool _shown = false;
    bool _taken = false;
};

}  // namespace Core::Rewards
