// Every shipped HUD and window as a player meets them, in English and in Russian: no text cut or
// run past its box, no two views overlapping unless their template layers them on purpose.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Apps/Game/Composition/GameComposition.h"
#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/DevServerRun.h"
#include "Apps/Game/Composition/Tests/LevelInGame.h"
#include "Apps/Game/Composition/Tests/ShippedHost.h"
#include "Core/ActionQueue/ActionQueue.h"
#include "Core/GDPR/GDPRWindow.h"
#include "Core/GDPR/GDPRWindowModel.h"
#include "Core/HardSoftUpdate/HardSoftUpdateManager.h"
#include "Core/HardSoftUpdate/HardSoftUpdateModel.h"
#include "Core/HardSoftUpdate/HardSoftUpdateWindow.h"
#include "Core/Interface/GameState/IHUDManager.h"
#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/Interface/Localization/Locale.h"
#include "Core/Interface/Quit/IQuitManager.h"
#include "Core/Items/UI/ItemWidget.h"
#include "Core/Json/Json.h"
#include "Core/Json/JsonPolymorphConverter.h"
#include "Core/Localization/Language.h"
#include "Core/Purchasing/IPurchasingWindow.h"
#include "Core/Quorrel/Campaign.h"
#include "Core/Rewards/RewardScreen.h"
#include "Core/Transitions/InitialLoadingScreen.h"
#include "Core/UI/Hud/HUDManager.h"
#include "Core/UI/Layout/LayoutAudit.h"
#include "Core/UI/Notices/NoticeController.h"
#include "Core/UI/Notices/TextNotice.h"
#include "Core/UI/Notices/TextNoticeModel.h"
#include "Core/UI/Windows/AlertWindow.h"
#include "Core/UI/Windows/PromptWindow.h"
#include "Core/UI/Windows/TimeoutScreen.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Prefs/Preferences.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Sdk/AdMediation.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Game/Advert/AdvertOverlay.h"
#include "Game/Bank/BankWindow.h"
#include "Game/Battlepass/BattlepassGlobalModel.h"
#include "Game/Battlepass/BattlepassOffer.h"
#include "Game/Battlepass/UI/BattlepassInfoWindow.h"
#include "Game/Battlepass/UI/BattlepassMainScreen.h"
#include "Game/Core/CoreHUD.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockSettings.h"
#include "Game/DailyQuest/DailyQuestMediator.h"
#include "Game/DailyQuest/DailyQuestMetaManager.h"
#include "Game/DailyQuest/DailyQuestWidget.h"
#include "Game/DailyQuest/DailyQuestWindow.h"
#include "Game/DailyReward/DailyRewardWindow.h"
#include "Game/ExportedContent/ContentRecord.h"
#include "Game/HUD/HUDCounters.h"
#include "Game/Interface/GameFlow/CameraId.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/JourneyMeta/View/CellNumberText.h"
#include "Game/Lives/LivesManager.h"
#include "Game/Lives/LivesRestoreWindow.h"
#include "Game/Meta/MetaHUD.h"
#include "Game/Offers/OfferConfig.h"
#include "Game/Offers/OfferManager.h"
#include "Game/Offers/OfferWindow.h"
#include "Game/Offers/OfferWindowModel.h"
#include "Game/Player/UI/PlayerWidget.h"
#include "Game/Player/UI/PlayerWindow.h"
#include "Game/Quillon/FeatureUnlock/FeatureUnlockWindow.h"
#include "Game/Quillon/FeatureUnlock/FeatureUnlockWindowModel.h"
#include "Game/Quillon/FeatureUnlock/IPresentableUnlockConfig.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Quillon/UI/Notices/GoalsPopupWindow.h"
#include "Game/Quillon/UI/Notices/HardLevelNotice.h"
#include "Game/Quillon/UI/Notices/HardLevelNoticeModel.h"
#include "Game/Quillon/UI/Settings/CoreSettingsWindow.h"
#include "Game/Quillon/UI/WinLose/LoseScreen.h"
#include "Game/Quillon/UI/WinLose/WinScreen.h"
#include "Game/Quit/QuitWindow.h"
#include "Game/RateUs/RateUsSettings.h"
#include "Game/RateUs/RateUsWindow.h"
#include "Game/Settings/SettingsButton.h"
#include "Game/Settings/SettingsWindow.h"
#include "Game/Tournaments/Leagues/LeaguesActions.h"
#include "Game/Tournaments/Leagues/LeaguesManager.h"
#include "Game/Tournaments/Leagues/LeaguesModel.h"
#include "Game/Tournaments/Leagues/UI/LeaguesScreen.h"
#include "Game/Tournaments/Leagues/UI/LeaguesScreens.h"
#include "Game/Tournaments/Leagues/UI/LeaguesSwitchButton.h"
#include "Game/Tournaments/Leagues/UI/LeaguesWindowTemplates.h"
#include "Game/Tournaments/Sprints/SprintsManager.h"
#include "Game/Tournaments/Sprints/SprintsModel.h"
#include "Game/Tournaments/Sprints/UI/SprintsMainScreen.h"
#include "Game/Tournaments/Sprints/UI/SprintsRewardViews.h"
#include "Game/Tournaments/Sprints/UI/SprintsWelcomeWindow.h"
#include "Game/Tournaments/Sprints/UI/SprintsWidget.h"
#include "Game/Tournaments/TournamentManager.h"
#include "Game/Tournaments/TournamentModel.h"
#include "Game/Tournaments/TournamentScreenModels.h"
#include "Game/Tournaments/UI/TournamentScreens.h"
#include "Game/Tutorial/UI/TutorialWindow.h"
#include "Game/Tutorial/UI/TutorialWindowModel.h"
#include "Game/Tutorial/UI/TutorialWindowStates.h"
#include "Game/Winstreak/UI/WinstreakMainScreen.h"
#include "Game/Winstreak/UI/WinstreakWelcomeWindow.h"
#include "Game/Winstreak/UI/WinstreakWidget.h"
#include "Game/Winstreak/WinstreakModel.h"
#include "Game/Winstreak/WinstreakRecord.h"

namespace {

using Apps::Game::Composition::GameComposition;
using Apps::Game::Composition::Testing::FirstOfType;
using Apps::Game::Composition::Testing::Level;
using Apps::Game::Composition::Testing::LevelHUD;
using Apps::Game::Composition::Testing::OpenWindow;
using Core::Interface::Localization::Locale;

// The screen rect of a drawn journey cell's number, from the map's world; none while hidden.
std::optional<Engine::Scene::Rect> NumberOnScreen(const ::Game::JourneyMeta::View::CellNumberText& number,
                                                  const Engine::Render::Camera& map) {
    // The union starts from the first drawn glyph and not from a default box, so no made-up
    // starting point can widen it. It also stays empty when no glyph is drawn, which is how a
    // hidden number is told from a small one.
    std::optional<Engine::Scene::Bounds> bounds;
    for (auto& glyph : number.GetComponentsInChildren<Engine::Render::SpriteRenderer>()) {
        // A glyph that is switched off or not visible still sits among the children, so its bounds
        // must be left out or the number would look larger than what the player sees.
        if (!glyph->IsActiveAndEnabled() || !glyph->Visible()) continue;
        if (bounds)
            bounds->Encapsulate(glyph->WorldBounds());
        else
            bounds = glyph->WorldBounds();
    }
    if (!bounds) return std::nullopt;
    // Two opposite corners of the world box are projected and then sorted on each axis, since
    // projection need not keep their order. If lo.x comes out as 300 and hi.x as 200, the rect
    // still runs from 200 to 300.
    const auto lo = map.WorldToScreenPoint(bounds->Min());
    const auto hi = map.WorldToScreenPoint(bounds->Max());
    return Engine::Scene::Rect::MinMax(std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x),
                                       std::max(lo.y, hi.y));
}

// The screen rect around a view of the interface, worked out through the canvas it sits under. It
// gives the same kind of rect as NumberOnScreen does for the map's sprites, so the two can be
// compared directly. A view with no canvas above it has none.
std::optional<Engine::Scene::Rect> ViewOnScreen(const Engine::Scene::RectTransform& rect) {
    auto canvas = rect.GetComponentInParent<Engine::UI::Canvas>();
    if (!canvas) return std::nullopt;
    // The limits start inside out, so the first corner replaces all four of them. Corners at x 40
    // and 180 leave x0 = 40 and x1 = 180.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    // The loop runs over the corners instead of trusting two of them, so a turned view still gets
    // the upright box that encloses it.
    for (const auto& corner : rect.WorldCorners()) {
        const auto p = canvas->CanvasWorldToScreen(corner);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return Engine::Scene::Rect::MinMax(x0, y0, x1, y1);
}

// The home map is world sprites under the interface: each drawn cell number that lies under
// one of the HUD's counters, on the screen.
std::vector<std::string> NumbersUnderCounters(const ::Game::Meta::MetaHUD& home) {
    // The camera is looked up by its owner's name on each call, so nothing is kept between calls
    // while scenes change. The search does not stop at a match: if two cameras bore the name, the
    // later one would be used.
    std::shared_ptr<Engine::Render::Camera> map;
    for (auto& camera : Engine::Render::Camera::AllCameras())
        if (camera->Owner().Name() == ::Game::Interface::GameFlow::CameraId::GAMEPLAY) map = camera;
    // A missing camera is returned as if it were a finding. An empty list would read as "no
    // overlaps" and the check would pass without having looked at anything.
    if (!map) return {"no map camera"};
    std::vector<std::string> found;
    for (auto& counter : home.GetGameObject()->GetComponentsInChildren<Core::Items::UI::ItemWidget>()) {
        // The counter's own rect is what is compared, not the rects of its children. A counter
        // outside a canvas has no screen rect and is passed over.
        const auto pill = ViewOnScreen(*counter->GetGameObject()->GetRectTransform());
        if (!pill) continue;
        // Cells are looked for in the whole scene because they belong to the map and are not
        // children of the HUD.
        for (auto& number : Engine::Scene::SceneManager::Instance()
                                .FindObjectsOfType<::Game::JourneyMeta::View::CellNumberText>()) {
            // A hidden number yields no rect, and so cannot count as lying under a counter.
            const auto shown = NumberOnScreen(*number, *map);
            if (shown && shown->Overlaps(*pill))
                found.push_back("cell " + number->Text() + " under " + counter->GetGameObject()->Name());
        }
    }
    return found;
}

// The stored language for the test's run; the one stored before comes back after it.
class StoredLanguage {
public:
    // The old value has to be read before Set puts the test's language in place. HasKey is asked
    // first so that "nothing was stored" stays distinct from a stored empty string.
    explicit StoredLanguage(Locale locale) {
        auto& prefs = *Engine::Prefs::Preferences::Shared();
        if (prefs.HasKey(Core::Localization::Language::KEY))
            _before = prefs.GetString(Core::Localization::Language::KEY);
        Core::Localization::Language::Set(locale);
    }
    // Two ways back: a value that was there is written again and saved, and where there was none
    // the language is unset. Writing some default in the second case would leave a choice behind
    // that nobody had made.
    ~StoredLanguage() {
        auto& prefs = *Engine::Prefs::Preferences::Shared();
        if (_before) {
            prefs.SetString(Core::Localization::Language::KEY, *_before);
            prefs.Save();
        } else {
            Core::Localization::Language::Unset();
        }
    }

private:
    // Empty when no language was stored before the test; the destructor picks its branch by this.
    std::optional<std::string> _before;
};

// A campaign bundle's configuration asset.
struct ConfigDocument {
    // Holds the asset through a pointer to the general config type. The name given in Describe
    // must match the "Config" key that ShippedWinstreak wraps around the asset's text.
    std::shared_ptr<::Game::ExportedContent::ContentConfig> Config;
    template <class V>
    void Describe(V& v) {
        v("Config", Config, Core::Json::Polymorph);
    }
};

// The development server's win streak campaign, as its bundle ships, running from now for a week.
std::shared_ptr<::Game::Winstreak::WinstreakModel> ShippedWinstreak() {
    // The path starts from the source tree named at build time, so the result does not depend on
    // the folder the test is run from.
    std::ifstream file(std::filesystem::path(GAME_SOURCE_DIR) /
                       "Content/DevServer/cdn/LC/Winstreak/winstreak/1/1/winstreak_assets/Configs/"
                       "WinstreakConfig.asset");
    std::stringstream text;
    text << file.rdbuf();
    // The asset is a bare object, so it is wrapped to become the value of the document's one
    // field: {"a":1} is read as {"Config":{"a":1}}.
    auto config = Core::Json::Json::Deserialize<ConfigDocument>("{\"Config\":" + text.str() + "}").Config;
    // The caller turns a null result into a reported fault, so a config that did not load does not
    // end the walk.
    if (!config) return nullptr;
    // The times are counted in seconds from the present. With now = 1,000,000 they are 999,940
    // twice, then 1,604,800 and 1,691,200: the campaign began a minute ago, so it is already
    // running when the model first looks at it.
    const std::int64_t now = ::Game::ExportedContent::ContentRecord::Now();
    auto campaign = std::make_shared<Core::Quorrel::Campaign>(
        "winstreak_1", "Winstreak", "winstreak", 1, 1, std::nullopt, Core::Quorrel::QuorrelStatus::ACTIVE,
        Core::Quorrel::Distribution("dated", now - 60, now - 60, now + 7 * 86400, now + 8 * 86400));
    // The record is made with the same identifier as the campaign above; the two strings have to
    // be changed together.
    return std::make_shared<::Game::Winstreak::WinstreakModel>(
        campaign, config, std::make_shared<::Game::Winstreak::LoadableWinstreakRecord>("winstreak_1"));
}

// One parameter of the suites. The name ends up both in the test's name and in the name of its
// data folder, so it must keep to letters, digits and underscores, as googletest asks of parameter
// names.
struct Language {
    const char* name;
    Locale locale;
};

// Runs one whole game for each test and language. Layout faults are gathered as text and checked
// once at the end of the test, so a single run reports what is wrong on many screens and does not
// stop at the first.
class ScreenLayoutTest : public ::testing::TestWithParam<Language> {
protected:
    // The language is stored in the initialiser list, before the body builds and starts the game,
    // so the game finds it from its first text on.
    ScreenLayoutTest() : language(GetParam().locale) {
        Apps::Game::Composition::Testing::UseFreshDataFolder(std::string("screen-layout-") + GetParam().name);
        // The scene manager is shared by the whole process, so whatever an earlier test left in it
        // is cleared before this game puts up its own scenes.
        Engine::Scene::SceneManager::Instance().Reset();
        host = Apps::Game::Composition::Testing::ShippedHost();
        // The host comes first because the game is built with the host's audio.
        game = GameComposition::Build(nullptr, host->Audio());
        game->Start();
    }
    // Quit is announced before the shutdown, in the order of a real exit. The data folder's path
    // goes back after both, so anything written on the way out still lands in the test's own
    // folder.
    ~ScreenLayoutTest() override {
        loop.Loop().Events().Quit.Invoke();
        game->Shutdown();
        Engine::Device::DataFolder::ResetPath();
    }

    // The screen under these roots once its opening motion has settled.
    void Audit(const std::string& screen,
               const std::vector<std::shared_ptr<Engine::Scene::GameObject>>& roots) {
        // The frames let motion run out, and the layout is then brought up to date by hand, so
        // that the check measures the texts and sizes as they stand now and not as they were at
        // the last update.
        loop.StepFrames(20);
        Engine::UI::UISystem::Instance().UpdateLayout();
        for (auto& fault : Core::UI::LayoutAudit::Check(roots)) faults.push_back(screen + ": " + fault);
        // Counts screens that were really audited. A window that did not open adds a fault but
        // leaves this number alone.
        ++screens;
    }
    // Waits for the window, audits it and leaves it open for the caller to use or close. A window
    // that does not come is recorded and answered with false, so the caller skips the steps that
    // need it and the walk goes on.
    template <class TWindow>
    bool AuditWindow(const std::string& screen) {
        if (!loop.StepUntil([&] { return OpenWindow<TWindow>() != nullptr; })) {
            faults.push_back(screen + ": did not open");
            return false;
        }
        Audit(screen, {OpenWindow<TWindow>()->GetGameObject()});
        return true;
    }
    // Hides the window and gives it 30 frames to go. Without the pause the next search could still
    // find it, or the next audit could catch it on its way out.
    template <class TWindow>
    void Close() {
        game->Project()->Resolve<Core::UI::WindowManager>()->Hide<TWindow>();
        loop.StepFrames(30);
    }
    // Tells whether the game has arrived in a level other than the one left. The old level is held
    // weakly, so the test does not keep it alive; once it is gone lock() gives null, and a current
    // level differs from that.
    bool InNewLevel(const std::weak_ptr<::Game::Quillon::QuillonGameplayManager>& left) {
        auto current = Level(*game);
        return !game->InTransition() && current && current != left.lock() && current->IsStarted();
    }
    // Into the level after `left`, its goals popup audited and closed on the way.
    void EnterLevelAfter(const std::weak_ptr<::Game::Quillon::QuillonGameplayManager>& left,
                         const std::string& popup) {
        bool shown = false;
        // Both things are needed to stop: the popup seen and the new level started. If the popup
        // comes at frame 40 and the level starts at 200, the loop runs on to 200. The limit ends a
        // wait that would otherwise hang, and callers check InNewLevel afterwards for that reason.
        for (int frame = 0; frame < 3000 && !(shown && InNewLevel(left)); ++frame) {
            // Once shown is set the popup is not looked at again, so it is audited and closed a
            // single time even if it is still on its way out.
            if (!shown && OpenWindow<::Game::Quillon::GoalsPopupWindow>()) {
                shown = true;
                Audit(popup, {OpenWindow<::Game::Quillon::GoalsPopupWindow>()->GetGameObject()});
                Close<::Game::Quillon::GoalsPopupWindow>();
            }
            loop.StepFrames(1);
        }
        // A level that started without its popup also ends here, after the full 3000 passes, since
        // the loop does not accept the level alone.
        if (!shown) faults.push_back(popup + ": did not open");
    }

    // The order of these members matters, as they are destroyed from the last to the first: the
    // game goes before the host whose audio it was given, and the stored language comes back after
    // both.
    StoredLanguage language;
    Engine::Runtime::TestLoop loop;
    std::unique_ptr<Engine::Host::EngineHost> host;
    std::shared_ptr<GameComposition> game;
    // One line for each finding, led by the screen's name, in the order of the walk.
    std::vector<std::string> faults;
    int screens = 0;
};

// One long walk through a single game, from start-up through a level, a loss and a win to home.
// ASSERT guards the steps that the rest depends on; a screen that fails on its own goes into
// faults, so that the later ones are still seen. The order matters, because a section starts from
// the state the one before it left.
TEST_P(ScreenLayoutTest, EveryShippedScreenFitsItsTextsAndKeepsItsViewsApart) {
    // The start-up screen with each of its tips, once the texts are ready.
    std::shared_ptr<Core::Transitions::InitialLoadingScreen> loading;
    // An expectation and not an assertion: a start-up screen without a tip is reported, and the
    // rest of the walk still runs.
    EXPECT_TRUE(loop.StepUntil([&] {
        loading = FirstOfType<Core::Transitions::InitialLoadingScreen>();
        auto hint = loading ? loading->GetViews().hintText : nullptr;
        // The text object exists before it has any words, so an empty text means that the screen
        // is not ready to be measured yet.
        return hint && !hint->GetText().empty();
    })) << "the start-up screen shows no tip";
    if (loading && loading->GetViews().hintText) {
        auto texts = game->Project()->Resolve<Core::Interface::Localization::ILocalizationManager>();
        // The tips are put in one after another without stepping a frame, so the start-up screen
        // cannot give way to the level between them. The layout must be updated after each text,
        // or the check would measure the box of the tip before.
        for (const auto& key : loading->GetViews().hintKeys) {
            loading->GetViews().hintText->SetText(texts->Localize(key, {}));
            Engine::UI::UISystem::Instance().UpdateLayout();
            for (auto& fault : Core::UI::LayoutAudit::Check({loading->GetGameObject()}))
                faults.push_back("start-up screen, tip " + key + ": " + fault);
        }
    }
    // The test lets go of the screen here, before the wait in which the game leaves it.
    loading.reset();
    ASSERT_TRUE(loop.StepUntil([&] { return game->Started() && Level(*game) && Level(*game)->IsStarted(); }));
    auto& project = *game->Project();
    auto progression = project.Resolve<::Game::Interface::Progression::IProgressionManager>();
    auto lives = project.Resolve<::Game::Lives::LivesManager>();
    // A life spent, so that the counters show the refill's countdown.
    lives->ConsumeLives();
    lives->ForfeitLives();

    // A timed level: its goals popup, then its HUD with the timer between the counters.
    progression->LevelWin(false);
    // The current level is noted before the next is asked for; afterwards there would be nothing
    // to tell the new one from the old one by.
    std::weak_ptr<::Game::Quillon::QuillonGameplayManager> left = Level(*game);
    Apps::Game::Composition::Testing::EnterLevel(*game, progression->GroupLevelID());
    EnterLevelAfter(left, "goals popup");
    // EnterLevelAfter can also return because its frames ran out, so arrival is checked here
    // before the level's HUD is used.
    ASSERT_TRUE(InNewLevel(left));
    auto hud = LevelHUD(*game);
    ASSERT_NE(hud, nullptr);
    Audit("level HUD", {hud->GetGameObject()});
    hud->ShowSettings();
    // The HUD is released once it has done its work and fetched again for the restart button, so
    // the test holds no part of the level while frames run.
    hud.reset();
    if (AuditWindow<::Game::Quillon::CoreSettingsWindow>("settings"))
        Close<::Game::Quillon::CoreSettingsWindow>();
    // The restart button's question; the player stays in the level.
    if (auto button = LevelHUD(*game)->GetGameObject()->FindChild("TopBar")->FindChild("RestartButton")) {
        // The button's click event is raised directly, which runs the same handlers as a tap
        // would.
        button->GetComponent<Engine::UI::Button>()->OnClick().Invoke();
        // Declining is what keeps the level going, and the sections below need it still running.
        if (AuditWindow<Core::UI::AlertWindow>("restart alert"))
            OpenWindow<Core::UI::AlertWindow>()->Decline();
        loop.StepFrames(30);
    } else {
        faults.push_back("restart alert: the level HUD has no restart button");
    }

    // The windows a level shows at its moments: each shipped feature's unlock window (a
    // booster's unlock among them), a tutorial's window and the hard level's notice.
    auto windows = project.Resolve<Core::UI::WindowManager>();
    auto unlocks = project.Resolve<::Game::CoreKernel::FeatureUnlock::FeatureUnlockManager>();
    // Guards against an empty pass: if no feature had a window to show, the loop below would audit
    // nothing and find no fault.
    bool unlockShown = false;
    for (const auto& feature :
         project.Resolve<::Game::CoreKernel::FeatureUnlock::FeatureUnlockSettings>()->ConfigList()) {
        // The list may hold empty entries, and a feature may have no unlock config of the
        // presentable kind. Both end as null here and are skipped.
        auto presentable =
            feature ? unlocks->GetUnlockConfig<::Game::Quillon::FeatureUnlock::IPresentableUnlockConfig>(
                          feature->ID())
                    : nullptr;
        if (!presentable) continue;
        // The window is shown straight from its config, so no feature has to be unlocked in play
        // first.
        windows->Show(
            std::make_shared<::Game::Quillon::FeatureUnlock::FeatureUnlockWindowModel>(presentable));
        if (AuditWindow<::Game::Quillon::FeatureUnlock::FeatureUnlockWindow>("feature unlock " +
                                                                             feature->ID()))
            Close<::Game::Quillon::FeatureUnlock::FeatureUnlockWindow>();
        // Says that a feature had a window to show. Whether the window opened is recorded apart
        // from this, by AuditWindow.
        unlockShown = true;
    }
    EXPECT_TRUE(unlockShown) << "no feature ships an unlock window";
    windows->Show(std::make_shared<::Game::Tutorial::UI::TutorialWindowModel>(
        "tutorial.hint.level1.clean", ::Game::Tutorial::UI::TutorialWindowStates::SpeakerDownMiddle, true));
    if (AuditWindow<::Game::Tutorial::UI::TutorialWindow>("tutorial window"))
        Close<::Game::Tutorial::UI::TutorialWindow>();
    // A full-screen ad's overlay, over a rewarded ad and over an interstitial.
    auto mediation = project.Resolve<Engine::Sdk::AdMediation>();
    for (const char* unit : {"rewarded_main", "interstitial_main"}) {
        const std::string screen = std::string("ad overlay ") + unit;
        // An ad takes time to load, so it is waited for before being shown. A unit with no ad is
        // reported, and the loop moves on to the other one.
        if (!loop.StepUntil([&] { return mediation->IsAdReady(unit); })) {
            faults.push_back(screen + ": no ad");
            continue;
        }
        mediation->ShowAd(unit, "layout_test");
        std::shared_ptr<::Game::Advert::AdvertOverlay> overlay;
        // Finding an overlay object is not enough, as one may exist without being on show. The
        // scan therefore goes on until one of them says that it is showing.
        if (!loop.StepUntil([&] {
                for (auto& each : Engine::Scene::SceneManager::Instance()
                                      .FindObjectsOfType<::Game::Advert::AdvertOverlay>())
                    if (each->Showing()) overlay = each;
                return overlay != nullptr;
            })) {
            faults.push_back(screen + ": did not show");
            continue;
        }
        Audit(screen, {overlay->GetGameObject()});
        overlay->CloseButton()->OnClick().Invoke();
        // The overlay must be gone before the next unit starts. Otherwise the search for a showing
        // overlay could pick up the old one and audit it under the new name.
        EXPECT_TRUE(loop.StepUntil([&] { return !overlay->Showing(); })) << screen;
    }
    mediation.reset();
    // Notices are asked of the current state's container and not of the project's, so this part
    // has to run while the level is up.
    if (auto notices = game->StateContainer()->TryResolve<Core::UI::NoticeController>()) {
        notices->Show(std::make_shared<::Game::Quillon::HardLevelNoticeModel>());
        AuditWindow<::Game::Quillon::HardLevelNotice>("hard level notice");
        // Nothing here closes a notice by hand; it is given 300 frames to run its course before
        // the next is shown.
        loop.StepFrames(300);
        // What a tap on the coins counter says, with coins and without.
        for (const char* key :
             {::Game::HUD::HUDCounters::CoinsNotice, ::Game::HUD::HUDCounters::CoinsNoticeEmpty}) {
            notices->Show(std::make_shared<Core::UI::TextNoticeModel>(key));
            std::shared_ptr<Core::UI::TextNotice> shown;
            // A notice is taken only when it has its model, so that the audit measures the wording
            // and not an empty frame. The assignment inside the condition keeps the found notice
            // for the audit.
            if (!loop.StepUntil(
                    [&] { return (shown = FirstOfType<Core::UI::TextNotice>()) && shown->Model(); })) {
                faults.push_back(std::string("notice ") + key + ": did not show");
                continue;
            }
            Audit(std::string("notice ") + key, {shown->GetGameObject()});
            shown.reset();
            // Both coin notices are of the same type, so the first has to be gone before the
            // second is searched for by type.
            loop.StepFrames(300);
        }
    }

    // The lose screen, and the alert its close asks.
    Level(*game)->ForceLose();
    if (AuditWindow<::Game::Quillon::LoseScreen>("lose screen")) {
        OpenWindow<::Game::Quillon::LoseScreen>()->OnCloseClick();
        // Confirming takes the retry, which leads to the new level awaited below.
        if (AuditWindow<Core::UI::AlertWindow>("leave alert")) OpenWindow<Core::UI::AlertWindow>()->Confirm();
    }
    // Noted again because the earlier value names the level before this one. EnterLevelAfter needs
    // the lost level here, as it waits for a manager different from the one it is given.
    left = Level(*game);
    EnterLevelAfter(left, "goals popup, again");
    ASSERT_TRUE(InNewLevel(left));

    // The win screen with the level's goals met.
    Level(*game)->ForceWin();
    // The win screen is left open. The way out of it is EnterMeta below, which takes the game out
    // of the level.
    AuditWindow<::Game::Quillon::WinScreen>("win screen");

    // Home: the HUD, the profile, the lives refill and the shop.
    for (int level = 0; level < 3; ++level) progression->LevelWin(true);
    progression.reset();
    project.Resolve<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    // The state's name and the end of the transition are separate conditions, and both are needed
    // before the home is searched for its HUD and windows.
    ASSERT_TRUE(loop.StepUntil([&] { return game->StateName() == "MetaState" && !game->InTransition(); }));
    // The level's rewards show on the way in.
    auto queue = project.Resolve<Core::ActionQueue::ActionQueue>();
    // The container knows the HUD manager by its interface, while the walk needs the concrete
    // class for its Current().
    auto huds = std::dynamic_pointer_cast<Core::UI::HUDManager>(
        project.Resolve<Core::Interface::GameState::IHUDManager>());
    // The journey's walk plays meanwhile: no cell's number passes under the counters.
    std::set<std::string> under;
    bool dailyReward = false;
    // The queue has settled when it is neither held nor draining. The limit counts passes and not
    // frames: one that audits and closes a window steps 20 + 30 frames besides its own one, 51 in
    // all.
    for (int frame = 0; frame < 1200 && (queue->IsHeld() || queue->IsDraining()); ++frame) {
        // While another HUD is still current the cast gives null, and the map is not checked in
        // that pass.
        if (auto shown = std::dynamic_pointer_cast<::Game::Meta::MetaHUD>(huds->Current())) {
            Engine::UI::UISystem::Instance().UpdateLayout();
            // A set, because a cell may stay under a counter for many frames. The same pair seen
            // in 40 of them is still one entry, and so one fault.
            for (auto& fault : NumbersUnderCounters(*shown)) under.insert(fault);
        }
        // Windows are dealt with as they turn up, in no fixed order. Closing them here lets the
        // queue go on to whatever it holds next.
        if (OpenWindow<Core::Rewards::RewardScreen>()) {
            Audit("rewards", {OpenWindow<Core::Rewards::RewardScreen>()->GetGameObject()});
            Close<Core::Rewards::RewardScreen>();
        }
        // The day's daily reward window opens by itself on the first visit.
        if (OpenWindow<::Game::DailyReward::DailyRewardWindow>()) {
            dailyReward = true;
            Audit("daily reward", {OpenWindow<::Game::DailyReward::DailyRewardWindow>()->GetGameObject()});
            Close<::Game::DailyReward::DailyRewardWindow>();
        }
        loop.StepFrames(1);
    }
    EXPECT_FALSE(queue->IsHeld() || queue->IsDraining()) << "home did not settle";
    // The wait above can end without this window ever showing, so its absence has to be reported
    // separately.
    if (!dailyReward) faults.push_back("daily reward: did not open");
    auto home = std::dynamic_pointer_cast<::Game::Meta::MetaHUD>(huds->Current());
    // The home HUD is used by most of what follows, so the test cannot go on without it.
    ASSERT_NE(home, nullptr);
    Audit("home HUD", {home->GetGameObject()});
    // One more look after the queue has settled, since the loop stops at that moment without
    // checking the map's final place.
    for (auto& fault : NumbersUnderCounters(*home)) under.insert(fault);
    for (const auto& fault : under) faults.push_back("home map: " + fault);
    if (auto widget = FirstOfType<::Game::Player::UI::PlayerWidget>()) {
        widget->OnClick();
        if (AuditWindow<::Game::Player::UI::PlayerWindow>("profile"))
            Close<::Game::Player::UI::PlayerWindow>();
    }
    // The home's own settings window, from its button on the HUD.
    if (auto button = FirstOfType<::Game::Settings::SettingsButton>()) {
        button->OnClick();
        if (AuditWindow<::Game::Settings::SettingsWindow>("home settings"))
            Close<::Game::Settings::SettingsWindow>();
    } else {
        faults.push_back("home settings: the home HUD has no settings button");
    }
    // The leagues window from the home HUD's leaderboard tab, on each of its two tabs, with the
    // rows its boards and ladder spawn.
    if (auto tab = FirstOfType<::Game::Tournaments::Leagues::LeaguesSwitchButton>()) {
        using ::Game::Tournaments::Leagues::LeaguesScreen;
        // The board is given time to fill before the tab is tapped, so that the window has rows to
        // lay out when it opens.
        loop.StepUntil([&] {
            auto leagues = tab->Leagues();
            return leagues && leagues->Leaderboard();
        });
        tab->Switch();
        if (!loop.StepUntil([&] { return OpenWindow<LeaguesScreen>() != nullptr; })) {
            faults.push_back("leagues window: did not open");
        } else {
            auto window = OpenWindow<LeaguesScreen>();
            // The tab is switched at the end of a pass, so the first pass audits the window as it
            // opened and the second audits the global tab. The click at the end of the second
            // comes after the last check.
            for (const char* screen : {"leagues window", "leagues window, global tab"}) {
                loop.StepFrames(20);
                Engine::UI::UISystem::Instance().UpdateLayout();
                for (auto& fault : Core::UI::LayoutAudit::Check({window->GetGameObject()}))
                    faults.push_back(screen + (": " + fault));
                ++screens;
                window->OnGlobalTab();
            }
            window.reset();
            // The window is left through the same tab that opened it and not through Close, and
            // the wait then makes sure that it is gone from the home.
            tab->Return();
            loop.StepUntil([&] { return OpenWindow<LeaguesScreen>() == nullptr; });
        }
    } else {
        faults.push_back("leagues: the home HUD has no leaderboard tab");
    }
    // The daily quests, turned on as the developer cheat does and rolled: the widget opens the
    // quest window, whose info button opens the explanation.
    if (auto quests = project.Resolve<::Game::DailyQuest::DailyQuestMediator>()->Manager()) {
        // Activation comes before the roll, so that the quests are drawn by a manager that is
        // already on.
        quests->ForceActivate();
        quests->UpdateQuests();
        std::shared_ptr<::Game::DailyQuest::DailyQuestWidget> widget;
        if (loop.StepUntil(
                [&] { return (widget = FirstOfType<::Game::DailyQuest::DailyQuestWidget>()) != nullptr; })) {
            // The home HUD is audited again because the widget now takes up room among the views
            // that were checked without it.
            Audit("home HUD with the daily quests", {home->GetGameObject()});
            widget->OnClick();
            widget.reset();
            if (AuditWindow<::Game::DailyQuest::DailyQuestWindow>("daily quests")) {
                auto window = OpenWindow<::Game::DailyQuest::DailyQuestWindow>();
                // The info button is tapped once the window has stopped moving, as a player would
                // tap it.
                loop.StepUntil([&] { return !window->InAnimation(); });
                window->OnInfoClick();
                window.reset();
                if (AuditWindow<::Game::DailyQuest::DailyQuestInfoWindow>("daily quest info"))
                    Close<::Game::DailyQuest::DailyQuestInfoWindow>();
                // Stands outside the check of the info window, so the quest window is closed even
                // when that one did not open. When it did, it is closed first.
                Close<::Game::DailyQuest::DailyQuestWindow>();
            }
        } else {
            faults.push_back("daily quests: no widget on the home HUD");
        }
    } else {
        faults.push_back("daily quests: no manager at home");
    }
    // The win streak, from the development server's campaign (the shipped servers name no
    // live-ops server, so it is started for the walk and taken away after it): its widget on
    // the home HUD, the welcome window, the ladder its start opens and the ladder's information.
    if (auto winstreak = ShippedWinstreak()) {
        // The model was made by hand and not by the container, so its dependencies have to be
        // injected before Initialize runs.
        project.Inject(winstreak);
        bool ready = false;
        // The lambda is a coroutine called on a temporary, so it captures nothing: captures would
        // vanish with the closure at the first suspension. The model and the flag come in as
        // references to objects of the enclosing block. The flag takes the result of Initialize,
        // so a false answer is waited on until StepUntil gives up.
        [](::Game::Winstreak::WinstreakModel& model, bool& done)
            -> Engine::Tasks::Task<> { done = co_await model.Initialize(); }(*winstreak, ready).Forget();
        std::shared_ptr<::Game::Winstreak::WinstreakWidget> widget;
        // The stages form a chain: the widget is looked for only after the campaign is ready, and
        // the windows only after the widget is found. Whichever link breaks, the walk still
        // reaches Dispose below.
        if (!loop.StepUntil([&] { return ready; })) {
            faults.push_back("win streak: the shipped campaign did not initialise");
        } else if (!loop.StepUntil([&] {
                       return (widget = FirstOfType<::Game::Winstreak::WinstreakWidget>()) != nullptr;
                   })) {
            faults.push_back("win streak: no widget on the home HUD");
        } else {
            Audit("home HUD with the win streak", {home->GetGameObject()});
            widget->OnClick();
            widget.reset();
            if (AuditWindow<::Game::Winstreak::WinstreakWelcomeWindow>("win streak welcome")) {
                OpenWindow<::Game::Winstreak::WinstreakWelcomeWindow>()->OnStartClick();
                std::shared_ptr<::Game::Winstreak::WinstreakMainScreen> ladder;
                // The ladder counts as open when its show has completed and nothing moves any
                // more. The order of the conditions matters, as the pointer and the model are
                // checked before they are used.
                if (loop.StepUntil([&] {
                        ladder = OpenWindow<::Game::Winstreak::WinstreakMainScreen>();
                        return ladder && ladder->Model() && ladder->Model()->ShowCompletion().IsCompleted() &&
                               !ladder->InAnimation();
                    })) {
                    Audit("win streak ladder", {ladder->GetGameObject()});
                    ladder->OnInfoClick();
                    if (AuditWindow<::Game::Winstreak::WinstreakInfoWindow>("win streak info"))
                        Close<::Game::Winstreak::WinstreakInfoWindow>();
                    // The ladder is closed by its own button, after the information window that
                    // lay over it has gone.
                    ladder->OnCloseClick();
                    ladder.reset();
                    loop.StepFrames(30);
                } else {
                    faults.push_back("win streak ladder: did not open");
                }
            }
        }
        // Runs whether or not the windows opened, and waits for the end, so that the win streak
        // does not stay on the home HUD for the audits that follow.
        auto disposing = winstreak->Dispose();
        EXPECT_TRUE(loop.StepUntil([&] { return disposing.IsCompleted(); })) << "the win streak stayed";
    } else {
        faults.push_back("win streak: the shipped campaign does not load");
    }
    home->RestoreLives();
    if (AuditWindow<::Game::Lives::LivesRestoreWindow>("lives refill"))
        Close<::Game::Lives::LivesRestoreWindow>();
    home->ShowBank();
    if (AuditWindow<::Game::Bank::BankWindow>("shop")) Close<::Game::Bank::BankWindow>();
    // The wait screen of a purchase in progress, as the shop shows it.
    if (auto waiting = project.Resolve<Core::Purchasing::IPurchasingWindow>()->Open()) {
        AuditWindow<Core::UI::TimeoutScreen>("purchase wait");
        // The wait screen belongs to the handle that Open returned, so the purchase is ended by
        // disposing that handle and not by Close.
        waiting->Dispose();
        loop.StepFrames(30);
    } else {
        faults.push_back("purchase wait: did not open");
    }
    // An offer's window selling packs of the shop (no offer ships yet: one is registered for
    // the walk and taken away after it).
    auto offers = project.Resolve<::Game::Offers::OfferManager>();
    auto offerConfig = std::make_shared<::Game::Offers::OfferConfig>();
    offerConfig->Balance.Products = {{"coins_small"}, {"gems_small"}};
    // Registering takes time. The offer is looked up after the task has completed, as an earlier
    // lookup could miss it.
    auto registering = offers->Register("layout_offer", offerConfig, nullptr);
    EXPECT_TRUE(loop.StepUntil([&] { return registering.IsCompleted(); })) << "the offer did not register";
    if (auto offer = offers->TryGet("layout_offer")) {
        project.Resolve<Core::UI::WindowManager>()->Show(std::make_shared<::Game::Offers::OfferWindowModel>(
            ::Game::Offers::OfferWindow::Address, offer, "layout_test"));
        if (AuditWindow<::Game::Offers::OfferWindow>("offer")) Close<::Game::Offers::OfferWindow>();
    } else {
        faults.push_back("offer: not registered");
    }
    // Outside the branch, so the registration is taken back whether or not the offer was found.
    offers->Unregister("layout_offer");
    offers.reset();
    // The tournament leaderboard window that the shipped leagues open on their result, filled
    // with the running week's bots.
    if (auto leagues = project.Resolve<::Game::Tournaments::TournamentManager>()->TryGet(
            "1ea90000000040000000000000000001")) {
        // The board is awaited before the window is asked for, since a window opened earlier would
        // have no rows to measure.
        if (!loop.StepUntil([&] { return leagues->Leaderboard() != nullptr; }))
            faults.push_back("tournament leaderboard: the leagues' board never filled");
        else if (leagues->Show() &&
                 AuditWindow<::Game::Tournaments::TournamentLeaderboardScreen>("tournament leaderboard"))
            Close<::Game::Tournaments::TournamentLeaderboardScreen>();
    } else {
        faults.push_back("tournament leaderboard: the shipped leagues do not run");
    }
    // The privacy consent's window.
    project.Resolve<Core::UI::WindowManager>()->Show(std::make_shared<Core::GDPR::GDPRWindowModel>());
    if (AuditWindow<Core::GDPR::GDPRWindow>("privacy consent")) Close<Core::GDPR::GDPRWindow>();
    // The update prompt, soft and hard, as the developer cheat shows them.
    auto update = project.Resolve<Core::HardSoftUpdate::HardSoftUpdateManager>();
    // Both prompts are the same window type with different models. The soft one has to be closed
    // before the hard one is shown, or the second search could return the first window.
    for (bool hard : {false, true}) {
        project.Resolve<Core::UI::WindowManager>()->Show(update->CreateModel(hard));
        if (AuditWindow<Core::HardSoftUpdate::HardSoftUpdateWindow>(hard ? "hard update" : "soft update"))
            Close<Core::HardSoftUpdate::HardSoftUpdateWindow>();
    }
    update.reset();
    // The rate-us window and the tech-support window its close leads to.
    project.Resolve<Core::UI::WindowManager>()->Show(std::make_shared<::Game::RateUs::RateUsWindowModel>(
        "layout test", ::Game::RateUs::RateUsSettings::DefaultRateUsWindow));
    if (AuditWindow<::Game::RateUs::RateUsWindow>("rate us")) {
        // The window's own close button is used here in place of Close, because it is this click
        // that leads on to the tech-support window.
        OpenWindow<::Game::RateUs::RateUsWindow>()->OnCloseClick();
        if (AuditWindow<::Game::RateUs::TechSupportWindow>("tech support"))
            Close<::Game::RateUs::TechSupportWindow>();
    }
    // The back key's question before the game quits; the player stays.
    auto quit = project.Resolve<Core::Interface::Quit::IQuitManager>()->Show("layout test");
    // Staying answers the question, and the task kept from Show completes on that answer.
    if (AuditWindow<::Game::Quit::QuitWindow>("quit window")) OpenWindow<::Game::Quit::QuitWindow>()->Stay();
    EXPECT_TRUE(loop.StepUntil([&] { return quit.IsCompleted(); })) << "the quit prompt did not close";

    // The faults are joined into one message, so a failed run shows the whole list with its count.
    std::string listed;
    for (const auto& fault : faults) listed += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << listed;
}

// The leagues' windows over the shipped run: its information, the global leaders, the result
// with the run's first place reward and the window of a new league with its reward.
TEST_P(ScreenLayoutTest, TheLeaguesWindowsFitTheirTexts) {
    using namespace ::Game::Tournaments::Leagues;
    ASSERT_TRUE(loop.StepUntil([&] { return game->Started() && Level(*game) && Level(*game)->IsStarted(); }));
    auto& project = *game->Project();
    std::shared_ptr<LeaguesModel> leagues;
    // Both the leagues and their board are needed: the models below are built from the one, and
    // the windows have rows from the other.
    ASSERT_TRUE(loop.StepUntil([&] {
        leagues = project.Resolve<LeaguesManager>()->Leagues();
        return leagues && leagues->Leaderboard();
    }));
    auto windows = project.Resolve<Core::UI::WindowManager>();
    // The windows are shown from models made here, so the test need not wait for a week to end or
    // a league to change.
    windows->ShowInstant(std::make_shared<::Game::Tournaments::TournamentInfoScreenModel>(
        leagues, LeaguesWindowTemplates::InfoAddress));
    if (AuditWindow<LeaguesInfoScreenLeague>("leagues information")) Close<LeaguesInfoScreenLeague>();
    windows->ShowInstant(
        std::make_shared<LeaguesLeadersScreenModel>(leagues, LeaguesWindowTemplates::LeadersAddress));
    if (AuditWindow<LeaguesLeadersScreen>("leagues leaders")) Close<LeaguesLeadersScreen>();
    const auto place = leagues->GetReward("board", 1);
    // Both the place and its reward are checked, because the reward is put into the model's list
    // without another look.
    ASSERT_TRUE(place && place->Reward());
    // The pointer is declared with the base type, as is the one for the new league below, so
    // ShowInstant is called with a reward screen's model and not with the derived type.
    std::shared_ptr<Core::Rewards::RewardScreenModel> result = std::make_shared<LeaguesResultScreenModel>(
        2, 1, 1240, std::vector<std::shared_ptr<Core::Rewards::Reward>>{place->Reward()},
        LeaguesWindowTemplates::ResultAddress);
    windows->ShowInstant(result);
    if (AuditWindow<LeaguesResultScreen>("leagues result")) Close<LeaguesResultScreen>();
    const auto& ladder = leagues->Balance().Leagues();
    // The new league's reward is ladder[1], the second entry counted from zero, so the ladder must
    // have at least two.
    ASSERT_GE(ladder.size(), 2u);
    std::shared_ptr<Core::Rewards::RewardScreenModel> league = std::make_shared<LeaguesLeagueScreenModel>(
        1, 2, std::vector<std::shared_ptr<Core::Rewards::Reward>>{ladder[1].Reward()},
        LeaguesWindowTemplates::LeagueAddress);
    windows->ShowInstant(league);
    if (AuditWindow<LeaguesLeagueScreen>("new league")) Close<LeaguesLeagueScreen>();
    // Information, leaders, result and new league make four. Audit adds one for each window that
    // opened, so a window that did not come shows up here as well as in the faults.
    EXPECT_EQ(screens, 4);

    std::string listed;
    for (const auto& fault : faults) listed += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << listed;
}

// The season pass's windows as the development server's campaign brings them under staging:
// the main screen once it has played, its info window and the offer with the tiers' rows.
class SeasonPassLayoutTest : public ::testing::TestWithParam<Language> {};

TEST_P(SeasonPassLayoutTest, TheSeasonPassWindowsFitTheirTextsUnderStaging) {
    // The locals are destroyed from the last to the first: the game goes before the server it
    // talks to, and the stored language comes back at the very end.
    StoredLanguage language(GetParam().locale);
    const std::string name = std::string("season-pass-layout-") + GetParam().name;
    Apps::Game::Composition::Testing::ServerRun run(name);
    // The port is known once the server runs, so the server must be up before the game is composed
    // with addresses that point to it.
    const int port = run.server->Port();
    Apps::Game::Composition::Testing::ComposedGame play(
        name, nullptr, [&] { return Apps::Game::Composition::Testing::ShippedServersOn(port, true); });
    auto manager = play.Get<::Game::Battlepass::BattlepassGlobalManager>();
    // The manager is there before the campaign has brought a model, so the pointer is checked
    // before the status is read.
    ASSERT_TRUE(play.loop.StepUntil([&] {
        auto model = manager->Model();
        return model && model->Status() == ::Game::Battlepass::BattlepassStatus::Active;
    })) << "the campaign brought no pass";
    ASSERT_TRUE(play.StepUntilSettled());
    play.Get<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    std::shared_ptr<::Game::Battlepass::BattlepassMainScreen> screen;
    ASSERT_TRUE(play.loop.StepUntil([&] {
        // Other windows open by themselves at home and can stand before the pass. The wait closes
        // them as they come up, in whatever order that is.
        if (auto window = OpenWindow<::Game::DailyReward::DailyRewardWindow>()) window->OnCloseClick();
        if (auto sprint = OpenWindow<::Game::Tournaments::Sprints::SprintsWelcomeWindow>())
            sprint->OnCloseClick();
        screen = OpenWindow<::Game::Battlepass::BattlepassMainScreen>();
        // An open window is not enough: the main screen plays its entrance first, and an audit
        // during that would measure views on the move.
        return screen && screen->Playing().IsCompleted();
    })) << "the pass did not open by itself";
    std::vector<std::string> faults;
    // This fixture builds its game inside the test and has no Audit of its own, so the same steps
    // are kept here: settle, update the layout, check, and put the window's name before each
    // fault.
    const auto audit = [&](const std::string& window,
                           const std::shared_ptr<Engine::Scene::GameObject>& root) {
        play.loop.StepFrames(20);
        Engine::UI::UISystem::Instance().UpdateLayout();
        for (auto& fault : Core::UI::LayoutAudit::Check({root})) faults.push_back(window + ": " + fault);
    };
    audit("season pass", screen->GetGameObject());
    screen->OnInfoClick();
    std::shared_ptr<::Game::Battlepass::BattlepassInfoWindow> info;
    if (play.loop.StepUntil(
            [&] { return (info = OpenWindow<::Game::Battlepass::BattlepassInfoWindow>()) != nullptr; })) {
        audit("season pass info", info->GetGameObject());
        info->OnCloseClick();
        info.reset();
        // The pause lets the info window go before the offer is opened over the same main screen,
        // which stays open throughout.
        play.loop.StepFrames(30);
    } else {
        faults.push_back("season pass info: did not open");
    }
    screen->OnPassClick();
    std::shared_ptr<::Game::Battlepass::BattlepassOfferWindow> offer;
    if (play.loop.StepUntil(
            [&] { return (offer = OpenWindow<::Game::Battlepass::BattlepassOfferWindow>()) != nullptr; })) {
        audit("season pass offer", offer->GetGameObject());
        offer->OnCloseClick();
        offer.reset();
        play.loop.StepFrames(30);
    } else {
        faults.push_back("season pass offer: did not open");
    }
    screen.reset();
    std::string listed;
    for (const auto& fault : faults) listed += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << listed;
}

// One test with two languages makes two runs. The last argument names them, so a failure reads as
// English or Russian where googletest would otherwise print an index.
INSTANTIATE_TEST_SUITE_P(Languages, SeasonPassLayoutTest,
                         ::testing::Values(Language{"English", Locale::EN}, Language{"Russian", Locale::RU}),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.name);
                         });

// Two tests with two languages make four runs, each with a fixture and a game of its own.
INSTANTIATE_TEST_SUITE_P(Languages, ScreenLayoutTest,
                         ::testing::Values(Language{"English", Locale::EN}, Language{"Russian", Locale::RU}),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace

namespace {

// The sprint's windows under the staging addresses, where the development server runs its
// campaign: the introduction with its rewards tooltip, the race and its rules.
class SprintsScreenLayoutTest : public ::testing::TestWithParam<Language> {
protected:
    // Stores the language and no more. The server and the game are made inside the tests, so the
    // fixture's constructor has the language in place before either of them exists.
    SprintsScreenLayoutTest() : language(GetParam().locale) {}

    // The game comes in as an argument because it is a local of the test. The steps are the ones
    // the other fixtures use before a check.
    void Audit(Apps::Game::Composition::Testing::ComposedGame& play, const std::string& screen,
               const std::shared_ptr<Engine::Scene::GameObject>& root) {
        play.loop.StepFrames(20);
        Engine::UI::UISystem::Instance().UpdateLayout();
        for (auto& fault : Core::UI::LayoutAudit::Check({root})) faults.push_back(screen + ": " + fault);
    }

    // A member of the fixture, so it outlives the locals of the test body: the game and its server
    // are already gone when the old language comes back.
    StoredLanguage language;
    std::vector<std::string> faults;
};

TEST_P(SprintsScreenLayoutTest, TheSprintWindowsFitTheirTextsAndKeepTheirViewsApart) {
    using namespace ::Game::Tournaments::Sprints;
    Apps::Game::Composition::Testing::ServerRun run(std::string("sprints-layout-") + GetParam().name);
    const int port = run.server->Port();
    Apps::Game::Composition::Testing::ComposedGame play(
        std::string("sprints-layout-") + GetParam().name, nullptr,
        [&] { return Apps::Game::Composition::Testing::ShippedServersOn(port, true); });
    auto& loop = play.loop;
    auto manager = play.Get<SprintsManager>();
    // The game may start before the campaign has arrived, so the start and the sprint's model are
    // waited for together.
    ASSERT_TRUE(loop.StepUntil([&] { return play.game->Started() && manager->Sprints() != nullptr; }));
    auto model = manager->Sprints();
    ASSERT_TRUE(play.StepUntilSettled());
    // The game may have settled at home by itself, so the change of state is asked for only when
    // it is somewhere else.
    if (play.game->StateName() != "MetaState")
        play.Get<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    std::shared_ptr<SprintsWelcomeWindow> welcome;
    // The wait clears the way as it goes: the daily reward, the season pass and the win streak can
    // each open first and are closed when seen, until the sprint's own window comes up.
    ASSERT_TRUE(loop.StepUntil([&] {
        if (auto daily = OpenWindow<::Game::DailyReward::DailyRewardWindow>()) daily->OnCloseClick();
        if (auto pass = OpenWindow<::Game::Battlepass::BattlepassMainScreen>()) pass->OnCloseClick();
        if (auto other = OpenWindow<::Game::Winstreak::WinstreakWelcomeWindow>()) other->OnCloseClick();
        return (welcome = OpenWindow<SprintsWelcomeWindow>()) != nullptr;
    })) << "the sprint's welcome window did not open";
    Audit(play, "sprint welcome", welcome->GetGameObject());
    // The click returns a task. It is stepped to its end before the tooltip's content is searched
    // for and measured.
    auto info = welcome->OnInfoClickAsync();
    ASSERT_TRUE(loop.StepUntil([&] { return info.IsCompleted(); }));
    std::shared_ptr<SprintsWelcomeTooltipContent> tooltip;
    if (loop.StepUntil([&] { return (tooltip = FirstOfType<SprintsWelcomeTooltipContent>()) != nullptr; }))
        Audit(play, "sprint rewards tooltip", tooltip->GetGameObject());
    else
        faults.push_back("sprint rewards tooltip: did not open");
    welcome->OnStartClick();
    std::shared_ptr<SprintsMainScreen> race;
    ASSERT_TRUE(loop.StepUntil([&] {
        race = OpenWindow<SprintsMainScreen>();
        // RacePlayed holds the audit back until the racers have run to their places; until then
        // the views are still moving.
        return race && race->RacePlayed();
    })) << "the race window did not open";
    Audit(play, "sprint race", race->GetGameObject());
    race->OnInfoClick();
    std::shared_ptr<SprintsInfoWindow> rules;
    if (loop.StepUntil([&] { return (rules = OpenWindow<SprintsInfoWindow>()) != nullptr; })) {
        Audit(play, "sprint info", rules->GetGameObject());
        rules->OnCloseClick();
    } else {
        faults.push_back("sprint info: did not open");
    }
    std::string listed;
    for (const auto& fault : faults) listed += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << listed;
}

// The home HUD under staging with the sprint's widget in its widget root, before the race and
// once it runs with its countdown and place.
TEST_P(SprintsScreenLayoutTest, TheHomeHUDWithTheSprintWidgetKeepsItsViewsApart) {
    using namespace ::Game::Tournaments::Sprints;
    // A name of its own, apart from the other test's, for both the server's run and the game.
    const std::string name = std::string("sprints-widget-layout-") + GetParam().name;
    Apps::Game::Composition::Testing::ServerRun run(name);
    const int port = run.server->Port();
    Apps::Game::Composition::Testing::ComposedGame play(
        name, nullptr, [&] { return Apps::Game::Composition::Testing::ShippedServersOn(port, true); });
    auto& loop = play.loop;
    auto manager = play.Get<SprintsManager>();
    ASSERT_TRUE(loop.StepUntil([&] { return play.game->Started() && manager->Sprints() != nullptr; }));
    ASSERT_TRUE(play.EnterHomeAndCloseTheDaysWindows());
    std::shared_ptr<SprintsWidget> widget;
    // The widget may be in the scene while it, or something above it, is switched off. Being
    // active in the hierarchy is what puts it on the player's screen.
    ASSERT_TRUE(loop.StepUntil([&] {
        widget = FirstOfType<SprintsWidget>();
        return widget && widget->GetGameObject()->ActiveInHierarchy();
    })) << "no sprint widget on the home HUD";
    // The widget's own views; the HUD's other widgets are audited with their features.
    Audit(play, "home HUD with the sprint ready", widget->GetGameObject());
    widget->OnClick();
    std::shared_ptr<SprintsWelcomeWindow> welcome;
    ASSERT_TRUE(loop.StepUntil([&] { return (welcome = OpenWindow<SprintsWelcomeWindow>()) != nullptr; }));
    welcome->OnStartClick();
    welcome.reset();
    std::shared_ptr<SprintsMainScreen> race;
    // The window is closed only after the race has played, so the start is carried through before
    // the widget's state is checked.
    ASSERT_TRUE(loop.StepUntil([&] {
        race = OpenWindow<SprintsMainScreen>();
        return race && race->RacePlayed();
    }));
    race->OnCloseClick();
    race.reset();
    // The race window has to be gone before the widget is looked at again on the home HUD.
    ASSERT_TRUE(loop.StepUntil([] { return OpenWindow<SprintsMainScreen>() == nullptr; }));
    // Shows that the second audit really covers the running sprint. It is an expectation, so the
    // layout is still checked if the state differs.
    EXPECT_EQ(widget->State(), SprintsWidget::STARTED_STATE);
    // The widget held since the first audit is checked again, so both audits cover one object in
    // its two states.
    Audit(play, "home HUD with the sprint running", widget->GetGameObject());
    widget.reset();
    std::string listed;
    for (const auto& fault : faults) listed += "\n  " + fault;
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << listed;
}

// Both sprint tests run in both languages, four runs in all, with the language's name at the end
// of the test's name.
INSTANTIATE_TEST_SUITE_P(Languages, SprintsScreenLayoutTest,
                         ::testing::Values(Language{"English", Locale::EN}, Language{"Russian", Locale::RU}),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
