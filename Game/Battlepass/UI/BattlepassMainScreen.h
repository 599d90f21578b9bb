#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Events/HandlesEvents.h"
#include "Core/Events/IEventListener.h"
#include "Core/Interface/Audio/AudioReference.h"
#include "Core/UI/Windows/Window.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Ease.h"
#include "Game/Battlepass/BattlepassDisplayAction.h"
#include "Game/Battlepass/BattlepassRewardItemModel.h"

namespace Core::Interface::Advert {
class IAdvertManager;
}
namespace Core::Interface::Audio {
class IAudioManager;
}
namespace Core::Interface::GameState {
class IHUDManager;
}
namespace Core::Localization {
class LocalizationModule;
}
namespace Core::UI {
class NoticeController;
class StateViewContainer;
class Timer;
class TooltipController;
class WindowManager;
}  // namespace Core::UI
namespace Engine::Scene {
class GameObject;
}
namespace Engine::UI {
class Button;
class Image;
class ScrollRect;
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
    // The row (level index) the cell sits on.
    void SetLevel(int level) { _level = level; }
    int Level() const { return _level; }
    // The cell's state as the screen shows the pass: rows past `reachedLevel` not reached yet,
    // a paid cell locked until the screen has shown the paid column unlocked.
    void Refresh(int reachedLevel, bool paidShown);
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
    int _level = 0;
    int _reachedLevel = 1 << 30;
    bool _paidShown = true;
    std::shared_ptr<BattlepassRewardItemModel> _cell;
    std::weak_ptr<Core::UI::StateViewContainer> _states;
    std::weak_ptr<Engine::UI::Text> _amount;
};

// The pass's main screen: the level being worked towards with the points in it, the pass
// button, and the grid, a row a level with the free and the paid cell side by side.
//
// It opens on the score last shown and then plays what came since: a whole fill of the level
// bar for each level gained, each followed by the level's number, the rows reached, a scroll
// and the level-up sound, then the part of the level in progress. A tier bought unlocks the
// paid column once the purchase's reward screen starts to close (at once without one); a
// second tier plays the upgrade. Pass, info, close and back are ignored while either plays.
class BattlepassMainScreen final : public Core::UI::Window<BattlepassScreenModel>,
                                   public Core::Events::IEventListener,
                                   public Core::Events::HandlesEvents<BattlepassMainScreen> {
public:
    void Inject(Engine::Container::Injector& injector) override;
    static void DeclareHandlers(Core::Events::HandlerTable<BattlepassMainScreen>& table);
    static constexpr float RowHeight = 200.f;
    static constexpr float Padding = 40.f;
    static constexpr float ProgressSeconds = 0.5f;
    static constexpr float ScrollLevelSeconds = 0.4f;
    static constexpr float AutoScrollSeconds = 0.6f;
    // Between two paid cells unlocking near the viewport.
    static constexpr float UnlockCellSeconds = 0.15f;
    // The reward screen a purchase shows, by its view's class name.
    static constexpr const char* RewardScreenType = "RewardScreen";
    static constexpr const char* ActivateKey = "battlepass.activate";
    static constexpr const char* UpgradeKey = "battlepass.upgrade";
    static constexpr const char* ActivatedKey = "battlepass.activated";
    // The level bar's tooltip.
    static constexpr const char* ProgressTooltipKey = "battlepass.progress.tooltip";
    static constexpr int TooltipWidth = 1200;
    static constexpr float TooltipSeconds = 3.f;

    struct Views {
        std::shared_ptr<Engine::UI::Text> level;
        std::shared_ptr<Engine::UI::Text> progress;
        std::shared_ptr<Engine::UI::Image> fill;
        std::shared_ptr<Core::Localization::LocalizationModule> passCaption;
        std::shared_ptr<Engine::Scene::GameObject> rows;
        std::shared_ptr<Engine::UI::ScrollRect> scroll;
        std::shared_ptr<Engine::UI::Image> listFill;
        std::shared_ptr<Engine::Scene::GameObject> particles;
        // The countdown to the season's end, and the level bar the tooltip points at.
        std::shared_ptr<Core::UI::Timer> timer;
        std::shared_ptr<Engine::Scene::GameObject> progressBar;
    };

    // Where a score sits: the list bar's fill, the share of the level in progress (not
    // clamped), that level's index (its row), and its points and span.
    struct Position {
        float Fill = 0.f;
        float Fraction = 0.f;
        int Level = 0;
        int Points = 0;
        int Size = 0;
    };
    Position CalculateProgress(int score) const;
    float CalculateTotalHeight() const;
    void SetViews(const Views& views);

    // Each is ignored while an animation plays.
    void OnPassClick();
    void OnInfoClick();
    void OnCloseClick() override;
    void OnBackButton() override;
    void OnVeilClick() override;
    // Shown also while an animation plays.
    void OnProgressBarClick();
    bool InAnimation() const { return _inAnimation; }
    void OnBattlepassAcquired();
    // What ShowCompletion starts: the unlock of a tier bought elsewhere, then the progress.
    const Engine::Tasks::Task<>& Playing() const { return _playing; }
    void Refresh();
    const std::vector<std::shared_ptr<BattlepassCellView>>& Cells() const { return _cells; }
    // The row of a level (from 0), none past the list.
    std::shared_ptr<Engine::Scene::GameObject> Row(int level) const;
    // The row the opening jumps to: the first with a claimable cell up to the level last shown,
    // or the level in progress when there is none or it is the last one reached.
    int FirstUnclaimedRow() const;
    std::string LevelText() const;
    std::string ProgressText() const;
    float FillAmount() const;
    float ListFill() const;
    std::string PassKey() const;
    std::string TimerText() const;
    bool ParticlesShown() const;

    bool IsListenerActive() const override;
    bool IsListenerKilled() const override;

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> HideInitiation(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<BattlepassGlobalModel> Pass() const;
    void BuildRows(const std::shared_ptr<BattlepassGlobalModel>& pass);
    void Show(const Position& position, int reachedLevel);
    void RefreshCells(int reachedLevel);
    int RowCount() const;
    Engine::Tasks::Task<> Play(Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> AnimateProgress(Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> AnimateUnlock(bool start, Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> AnimateUpgrade(Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> WaitForRewardScreen(Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> TweenLevel(float to, float seconds, float listFrom, float listTo, int size, bool up,
                                     Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> ScrollTo(int level, float seconds, Engine::Tween::Ease ease,
                                   Engine::Tasks::CancellationToken token);
    void SetListFill(float value);
    void PlaySound(const Core::Interface::Audio::AudioReference& sound) const;

    std::weak_ptr<Engine::UI::Text> _level;
    std::weak_ptr<Engine::UI::Text> _progress;
    std::weak_ptr<Engine::UI::Image> _fill;
    std::weak_ptr<Core::Localization::LocalizationModule> _passCaption;
    std::weak_ptr<Engine::Scene::GameObject> _rows;
    std::weak_ptr<Engine::UI::ScrollRect> _scroll;
    std::weak_ptr<Engine::UI::Image> _listFill;
    std::weak_ptr<Engine::Scene::GameObject> _particles;
    std::weak_ptr<Core::UI::Timer> _timer;
    std::weak_ptr<Engine::Scene::GameObject> _progressBar;
    float _listFillValue = 0.f;
    Engine::Tasks::Task<> _playing;
    std::vector<std::shared_ptr<BattlepassCellView>> _cells;
    std::vector<std::weak_ptr<Engine::Scene::GameObject>> _rowObjects;
    BattlepassCellView::Services _services;
    std::shared_ptr<Core::UI::WindowManager> _windows;
    std::shared_ptr<Core::UI::TooltipController> _tooltips;
    std::shared_ptr<Core::Interface::GameState::IHUDManager> _hud;
    bool _inAnimation = false;
    // The HUD's requests are counted: each hide of this screen is given back once, and a
    // screen that starts to hide before it hid the HUD hides nothing.
    bool _hiding = false;
    bool _hudHidden = false;
};

}  // namespace Game::Battlepass
