#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Windows/Window.h"
#include "Engine/Scene/Component.h"
#include "Game/Battlepass/BattlepassDisplayAction.h"
#include "Game/Battlepass/BattlepassRewardItemModel.h"

namespace Core::Interface::Advert {
class IAdvertManager;
}
namespace Core::Interface::Audio {
class IAudioManager;
}
namespace Core::Localization {
class LocalizationModule;
}
namespace Core::UI {
class NoticeController;
class StateViewContainer;
class WindowManager;
}  // namespace Core::UI
namespace Engine::Scene {
class GameObject;
}
namespace Engine::UI {
class Button;
class Image;
class Text;
}  // namespace Engine::UI

namespace Game::Battlepass {

class BattlepassGlobalModel;

// One reward cell of the grid: its amount, and a look for each state; a tap on a ready cell
// claims it with its sound, a tap on a ready ad cell claims it once the ad has been watched.
class BattlepassCellView final : public Engine::Scene::Component {
public:
    static constexpr const char* AdsErrorKey = "ads.rewarded.error";

    // Each may be missing: no sound, no ad (the error notice, if any).
    struct Services {
        std::shared_ptr<Core::Interface::Audio::IAudioManager> audio;
        std::shared_ptr<Core::Interface::Advert::IAdvertManager> adverts;
        std::shared_ptr<Core::UI::NoticeController> notices;
    };

    static constexpr const char* NOT_REACHED = "notReached";
    static constexpr const char* READY = "ready";
    static constexpr const char* CLAIMED = "claimed";
    static constexpr const char* NOT_BOUGHT = "notBought";
    static constexpr const char* ADS = "ads";

    void Set(std::shared_ptr<BattlepassRewardItemModel> cell,
             std::shared_ptr<Core::UI::StateViewContainer> states, std::shared_ptr<Engine::UI::Text> amount);
    void SetServices(Services services) { _services = std::move(services); }
    const std::shared_ptr<BattlepassRewardItemModel>& Cell() const { return _cell; }
    // The cell's state now.
    void Refresh();
    // True when a ready cell was paid out; a ready ad cell starts its ad (ClaimAds).
    bool OnClick();
    // The ad of the pass's placement, then the claim when it was watched to the end; true when
    // paid. Without a placement the notice "ads.rewarded.error" shows and nothing is paid.
    Engine::Tasks::Task<bool> ClaimAds();
    std::string State() const;

private:
    bool Claim();

    Services _services;
    std::shared_ptr<BattlepassRewardItemModel> _cell;
    std::weak_ptr<Core::UI::StateViewContainer> _states;
    std::weak_ptr<Engine::UI::Text> _amount;
};

// The pass's main screen: the level being worked towards with the points in it, the pass
// button, and the grid, a row a level with the free and the paid cell side by side.
class BattlepassMainScreen final : public Core::UI::Window<BattlepassScreenModel> {
public:
    void Inject(Engine::Container::Injector& injector) override;
    static constexpr float RowHeight = 200.f;
    static constexpr float Padding = 40.f;
    static constexpr const char* ActivateKey = "battlepass.activate";
    static constexpr const char* UpgradeKey = "battlepass.upgrade";
    static constexpr const char* ActivatedKey = "battlepass.activated";

    struct Views {
        std::shared_ptr<Engine::UI::Text> level;
        std::shared_ptr<Engine::UI::Text> progress;
        std::shared_ptr<Engine::UI::Image> fill;
        std::shared_ptr<Core::Localization::LocalizationModule> passCaption;
        std::shared_ptr<Engine::Scene::GameObject> rows;
    };
    void SetViews(const Views& views);

    // Each is ignored while an animation plays.
    void OnPassClick();
    void OnInfoClick();
    void OnCloseClick() override;
    void OnBackButton() override;
    void OnVeilClick() override;
    bool InAnimation() const { return _inAnimation; }
    void Refresh();
    const std::vector<std::shared_ptr<BattlepassCellView>>& Cells() const { return _cells; }
    std::string LevelText() const;
    std::string ProgressText() const;
    float FillAmount() const;
    std::string PassKey() const;

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<BattlepassGlobalModel> Pass() const;
    void BuildRows(const std::shared_ptr<BattlepassGlobalModel>& pass);

    std::weak_ptr<Engine::UI::Text> _level;
    std::weak_ptr<Engine::UI::Text> _progress;
    std::weak_ptr<Engine::UI::Image> _fill;
    std::weak_ptr<Core::Localization::LocalizationModule> _passCaption;
    std::weak_ptr<Engine::Scene::GameObject> _rows;
    std::vector<std::shared_ptr<BattlepassCellView>> _cells;
    BattlepassCellView::Services _services;
    std::shared_ptr<Core::UI::WindowManager> _windows;
    bool _inAnimation = false;
};

}  // namespace Game::Battlepass
