/*
 * Runs the composed game with its shipped content to a win or a loss and checks what the player
 * then sees, and separately reads the shipped catalog for levels with a clock. The fixture gives
 * each of its tests a newly built game on an empty data folder and waits for the first level. A
 * test then moves the progression forward, enters a level, ends it by the autopilot or by force,
 * and steps the loop until the expected window is found in the scene. Windows are looked up
 * through the process-wide scene manager, so it is reset before each game is built.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Apps/Game/Composition/GameComposition.h"
#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/LevelInGame.h"
#include "Apps/Game/Composition/Tests/ShippedHost.h"
#include "Apps/LevelSession/LevelAutopilot.h"
#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/UI/ItemWidget.h"
#include "Core/Rewards/RewardScreen.h"
#include "Core/UI/Hud/WidgetState.h"
#include "Core/UI/Layout/Anchor.h"
#include "Core/UI/Layout/AnchorManager.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Sdk/AdMediation.h"
#include "Engine/Testing/TestPaths.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Advert/AdvertOverlay.h"
#include "Game/Core/CoreHUD.h"
#include "Game/HUD/HUDCounters.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Interface/Quillon/IEarlyWinRule.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Data/LevelFile.h"
#include "Game/Quillon/FeatureUnlock/FeatureUnlockWindow.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Quillon/UI/Notices/GoalsPopupWindow.h"
#include "Game/Quillon/UI/WinLose/LoseScreen.h"
#include "Game/Quillon/UI/WinLose/WinScreen.h"

// How a level ends: the moment its goals are met, also with time left on its clock; and what
// comes between its win and the win screen.
namespace {

using Apps::Game::Composition::GameComposition;
using Apps::Game::Composition::Testing::Level;

constexpr const char* Interstitial = "interstitial_main";

// True when at least one window of the type has finished its show animation and has not begun to
// hide. A window without a model yet, or one still animating in, does not count, so callers can
// poll this until the screen has settled.
template <class TWindow>
bool Shown() {
    for (auto& window : Engine::Scene::SceneManager::Instance().FindObjectsOfType<TWindow>()) {
        auto model = window->Model();
        if (model && model->ShowCompletion().IsCompletedSuccessfully() &&
            !model->HideInitiation().IsCompleted())
            return true;
    }
    return false;
}

// Owns the loop, the host and the game for one test. The game is built with the host's audio, and
// the host is declared before it, so the host is destroyed after the test's own reference to the
// game.
class LevelEndTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the game is built, so that the build and the start already see the empty
        // folder of a new player.
        Apps::Game::Composition::Testing::UseFreshDataFolder("level-end");
        Engine::Scene::SceneManager::Instance().Reset();
        host = Apps::Game::Composition::Testing::ShippedHost();
        game = GameComposition::Build(nullptr, host->Audio());
        game->Start();
        // A new player lands directly in a level, so the wait goes past Started() until that level
        // runs. Enter() later needs this level as the one to be replaced.
        ASSERT_TRUE(loop.StepUntil([&] {
            return game->Started() && Level(*game) && Level(*game)->IsStarted();
        })) << "the first level did not start";
    }
    // The quit event comes first, then the shutdown, and the data path is reset last, so that
    // anything written while the game stops still goes to the test's folder.
    void TearDown() override {
        loop.Loop().Events().Quit.Invoke();
        if (game) game->Shutdown();
        Engine::Device::DataFolder::ResetPath();
    }

    // Enters the level with this 1-based number, as the wins before it would; with `play`,
    // until its countdown has run (a feature unlocked on the way, and rewards a level left
    // stored, are taken with their buttons).
    ::testing::AssertionResult Enter(int number, bool play) {
        // The global level ID counts from 0 and `number` from 1: for level 7 the loop below
        // records wins until the ID is 6. If the progression is already there or beyond, no win is
        // recorded, and it is never moved back.
        auto progression = game->Project()->Resolve<::Game::Interface::Progression::IProgressionManager>();
        while (progression->GlobalLevelID() + 1 < number) progression->LevelWin(false);
        // Remembers the running level without keeping it alive. Right after the call to enter, the
        // old level can still be the current one, and without this comparison the wait could end
        // on it at once. When the old level is gone, lock() gives null and differs from the new
        // one.
        std::weak_ptr<::Game::Quillon::QuillonGameplayManager> before = Level(*game);
        Apps::Game::Composition::Testing::EnterLevel(*game, progression->GroupLevelID());
        const bool entered = loop.StepUntil([&] {
            // Done inside the wait because these windows can come up at any step before the level
            // starts. A window is closed only once it is fully shown and not already hiding, so
            // the close is not repeated while it animates out.
            for (auto& window :
                 Engine::Scene::SceneManager::Instance()
                     .FindObjectsOfType<::Game::Quillon::FeatureUnlock::FeatureUnlockWindow>()) {
                auto model = window->Model();
                if (model && model->ShowCompletion().IsCompletedSuccessfully() &&
                    !model->HideInitiation().IsCompleted())
                    window->OnCloseClick();
            }
            for (auto& screen :
                 Engine::Scene::SceneManager::Instance().FindObjectsOfType<Core::Rewards::RewardScreen>())
                if (screen->Shown()) screen->Take();
            auto now = Level(*game);
            // With `play` false the wait ends as soon as the new level has its board, whether or
            // not its countdown has run.
            return !game->InTransition() && now && now != before.lock() && now->Board() &&
                   (!play || now->IsStarted());
        });
        return entered ? ::testing::AssertionSuccess()
                       : ::testing::AssertionFailure() << "level " << number << " did not start";
    }
    // Resolved from the current state's container at each call, so it has to be called again after
    // another level is entered.
    std::shared_ptr<::Game::Quillon::QuillonGameContext> Context() const {
        return game->StateContainer()->Resolve<::Game::Quillon::QuillonGameContext>();
    }

    Engine::Runtime::TestLoop loop;
    std::unique_ptr<Engine::Host::EngineHost> host;
    std::shared_ptr<GameComposition> game;
};

// Every level the catalog ships: a timed one carries the early-win rule (an untimed one ends
// on its goals anyway), whether or not a tutorial also adds it when it runs.
TEST(ShippedLevelsTest, EveryTimedLevelEndsOnItsGoals) {
    const std::filesystem::path content = std::filesystem::path(GAME_SOURCE_DIR) / "Content";
    std::ifstream catalogFile(content / "catalog.json");
    const auto catalog = nlohmann::json::parse(catalogFile);
    int timed = 0;
    for (const auto& entry : catalog.at("entries")) {
        // An entry without a type reads as an empty string and is passed over like those of other
        // types.
        if (entry.value("type", "") != "level") continue;
        std::ifstream file(content / entry.at("path").get<std::string>());
        // The extra parentheses around the first iterator are needed: without them the line would
        // declare a function instead of a string.
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const auto document = ::Game::Quillon::LevelFile::Read(text);
        const auto& data = document.Data();
        ASSERT_NE(data, nullptr) << entry.at("path");
        // A time of zero or less means the level has no clock, so it is neither counted nor
        // checked.
        if (data->LevelTime <= 0.f) continue;
        ++timed;
        // The cast also gives null when the level has no custom rule, so a missing rule fails just
        // as a rule of another kind does.
        EXPECT_NE(std::dynamic_pointer_cast<::Game::Interface::Quillon::IEarlyWinRule>(data->CustomWinRule),
                  nullptr)
            << entry.at("path") << " (" << data->LevelTime << " s) runs on after its goals";
    }
    // Without this the test would pass with nothing checked if the loop found no timed level.
    EXPECT_GT(timed, 0) << "the catalog ships no timed level";
}

// Level 7, played by the autopilot: the tank dirties cells behind the piece, the floor reaches
// its share and the level is won there, with most of its minute still on the clock.
TEST_F(LevelEndTest, LevelSevenIsWonTheMomentItsFloorIsClean) {
    ASSERT_TRUE(Enter(7, true));
    auto scene = game->StateContainer();
    auto gameplay = Level(*game);
    auto context = Context();
    // Read before play starts, both to size the step limit and to compare with the time passed at
    // the end.
    const float levelTime = context->GetLevelData()->LevelTime;
    ASSERT_GT(levelTime, 0.f);
    ::Game::Quillon::LevelAutopilot pilot;
    // The limit grows with the level's clock: a level of 60 seconds gets 60 * 60 + 600 = 4200
    // steps. The autopilot steers once per check and stops as soon as the game has ended.
    ASSERT_TRUE(loop.StepUntil(
        [&] {
            if (!gameplay->IsGameEnd()) pilot.Steer(*scene);
            return gameplay->IsGameEnd();
        },
        static_cast<int>(levelTime * 60.f) + 600))
        << "the level did not end";
    // The outcome is optional, so a level that ended without a decision fails here as well as a
    // lost one.
    EXPECT_EQ(gameplay->Outcome(), std::optional<bool>(true));
    // The margin of one second keeps a win granted at the time-out itself from passing as an early
    // one.
    EXPECT_LT(context->TimePassed(), levelTime - 1.f) << "the level ran on to its time-out";
}

// The win interstitial counts the level as its config means: from the sixth level's win on,
// not after the fifth (the progression has moved on when it is asked). It plays before the
// win screen, with the overlay's own hint rather than the rewarded ad's.
TEST_F(LevelEndTest, TheWinInterstitialPlaysFromTheSixthLevelsWinWithItsOwnHint) {
    auto mediation = game->Project()->Resolve<Engine::Sdk::AdMediation>();
    auto texts = game->Project()->Resolve<Core::Interface::Localization::ILocalizationManager>();
    for (const auto& [number, plays] : {std::pair{5, false}, std::pair{6, true}}) {
        ASSERT_TRUE(Enter(number, true));
        // The ad has to be ready before the win. Otherwise its absence after level 5 would prove
        // nothing, and after level 6 it could be missing merely for not having loaded.
        ASSERT_TRUE(loop.StepUntil([&] { return mediation->IsAdReady(Interstitial); }));
        Level(*game)->ForceWin();
        bool played = false;
        std::string hint;
        // The ad is over by the time the win screen shows, so each check notes whether one is
        // showing and keeps the last hint seen. Ads of other formats are ignored.
        ASSERT_TRUE(loop.StepUntil([&] {
            if (const auto ad = mediation->ShowingAd();
                ad && ad->format == Engine::Sdk::AdFormat::Interstitial) {
                played = true;
                for (auto& overlay : Engine::Scene::SceneManager::Instance()
                                         .FindObjectsOfType<::Game::Advert::AdvertOverlay>())
                    if (auto text = overlay->ShownHint()) hint = text->GetText();
            }
            return Shown<::Game::Quillon::WinScreen>();
        })) << "no win screen after level "
            << number;
        EXPECT_EQ(played, plays) << "level " << number;
        if (plays) {
            EXPECT_EQ(hint, texts->Localize("advert.interstitial_hint", {}));
            // Guards the check above: if both keys gave the same text, the hint could not tell the
            // two kinds of ad apart.
            EXPECT_NE(hint, texts->Localize("advert.reward_hint", {}));
        }
    }
}

// Level 5 from its start to a loss: the goals popup words each goal ("Destroy 1 rival",
// "Clean 80% of the floor"), and the lose screen says the time ran out with a goal open.
TEST_F(LevelEndTest, TheGoalsPopupWordsTheGoalsAndTheLoseScreenSaysTimeRanOut) {
    auto texts = game->Project()->Resolve<Core::Interface::Localization::ILocalizationManager>();
    std::vector<std::string> words;
    // Enters the level by hand instead of through Enter(), which would step on until the board
    // exists. Here the popup is watched for from the first step.
    auto progression = game->Project()->Resolve<::Game::Interface::Progression::IProgressionManager>();
    while (progression->GlobalLevelID() + 1 < 5) progression->LevelWin(false);
    Apps::Game::Composition::Testing::EnterLevel(*game, progression->GroupLevelID());
    ASSERT_TRUE(loop.StepUntil([&] {
        // The lambda runs once per step, so the list starts empty each time. Otherwise one goal
        // seen on two steps would count as two.
        words.clear();
        for (auto& window :
             Engine::Scene::SceneManager::Instance().FindObjectsOfType<::Game::Quillon::GoalsPopupWindow>())
            if (window->Model() && window->Model()->ShowCompletion().IsCompletedSuccessfully())
                for (auto& text : window->Owner().GetComponentsInChildren<Engine::UI::Text>())
                    if (text->Name() == "Description") words.push_back(text->GetText());
        return words.size() == 2;
    })) << "the goals popup did not list both goals in words";
    EXPECT_EQ(words, (std::vector<std::string>{"Destroy 1 rival", "Clean 80% of the floor"}));

    // The loss is forced only once the level has started, after the popup was read.
    ASSERT_TRUE(loop.StepUntil([&] { return Level(*game) && Level(*game)->IsStarted(); }));
    Level(*game)->ForceLose();
    std::vector<std::string> reason;
    // Picks out the texts that match the localized reason or its detail. The comparison with the
    // literal English words afterwards also catches a key that has no translation.
    ASSERT_TRUE(loop.StepUntil([&] {
        reason.clear();
        for (auto& screen :
             Engine::Scene::SceneManager::Instance().FindObjectsOfType<::Game::Quillon::LoseScreen>())
            if (screen->Model() && screen->Model()->ShowCompletion().IsCompletedSuccessfully())
                for (auto& text : screen->Owner().GetComponentsInChildren<Engine::UI::Text>())
                    if (text->GetText() == texts->Localize("core.loseScreen.reason.Undefined", {}) ||
                        text->GetText() == texts->Localize("core.loseScreen.reason.Undefined.detail", {}))
                        reason.push_back(text->GetText());
        return !reason.empty();
    })) << "no lose screen";
    EXPECT_EQ(reason, (std::vector<std::string>{"Time's up!", "Not every goal was met"}));
}

// The paid revive shows its price as the pack of its item: the coins' own picture (the pack
// anchor the spent coins fly from) and the amount; while the lose screen shows, the level HUD's
// coins counter stands in front of its veil.
TEST_F(LevelEndTest, TheLoseScreenShowsTheRevivePriceAsACoinsPackWithTheCoinsCounterInFront) {
    using Apps::Game::Composition::Testing::OpenWindow;
    ASSERT_TRUE(Enter(8, true));
    const auto coins = ::Game::HUD::HUDCounters::Coins();
    std::shared_ptr<Core::Items::UI::ItemWidget> counter;
    for (auto& widget : Apps::Game::Composition::Testing::LevelHUD(*game)
                            ->GetGameObject()
                            ->GetComponentsInChildren<Core::Items::UI::ItemWidget>(true))
        if (widget->Item() == coins) counter = widget;
    ASSERT_NE(counter, nullptr);
    // The counter's normal state, checked first so that the change to the foreground can be put
    // down to the lose screen.
    ASSERT_EQ(counter->State(), Core::UI::WidgetState::BackgroundFull);
    // The assignment inside the condition both stores the screen and tests it. The result is null
    // if no screen came up, so callers assert on it first.
    auto lose = [&] {
        Level(*game)->ForceLose();
        std::shared_ptr<::Game::Quillon::LoseScreen> screen;
        EXPECT_TRUE(loop.StepUntil([&] {
            return (screen = OpenWindow<::Game::Quillon::LoseScreen>()) != nullptr;
        })) << "no lose screen";
        return screen;
    };
    // Returns the first descendant with the name, or null. The last return spells out the pointer
    // type because a lambda's returns must all deduce to the same one.
    auto named = [](const std::shared_ptr<::Game::Quillon::LoseScreen>& screen, const std::string& name) {
        for (auto& child : screen->GetGameObject()->GetComponentsInChildren<Engine::Scene::Transform>(true))
            if (child->GetGameObject()->Name() == name) return child->GetGameObject();
        return std::shared_ptr<Engine::Scene::GameObject>();
    };

    // The first revive is free: taken, the level goes on.
    auto screen = lose();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(counter->State(), Core::UI::WidgetState::ForegroundFull);
    ASSERT_EQ(named(screen, "ReviveCoins")->GetComponent<Core::UI::StateViewContainer>()->State(), "Free");
    named(screen, "ReviveCoins")->GetComponent<Engine::UI::Button>()->OnClick().Invoke();
    // The level has to be running again before it can be lost a second time. The counter is then
    // waited for rather than checked at once, as it may go back later than the screen closes.
    ASSERT_TRUE(loop.StepUntil(
        [&] { return !OpenWindow<::Game::Quillon::LoseScreen>() && Level(*game)->IsStarted(); }));
    EXPECT_TRUE(loop.StepUntil([&] { return counter->State() == Core::UI::WidgetState::BackgroundFull; }))
        << "the counter goes back behind with the lose screen";

    // The second costs coins.
    screen = lose();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(named(screen, "ReviveCoins")->GetComponent<Core::UI::StateViewContainer>()->State(), "Paid");
    EXPECT_EQ(counter->State(), Core::UI::WidgetState::ForegroundFull);
    auto price = named(screen, "Price");
    ASSERT_NE(price, nullptr);
    EXPECT_TRUE(price->ActiveInHierarchy());
    // A price of any other kind gives null here and stops the test before it is read. The label is
    // compared with the amount in the model, so the test holds for whatever price is configured.
    const auto* cost =
        dynamic_cast<const Core::Items::ConsumablePack*>(screen->Model()->Revive().Price.get());
    ASSERT_NE(cost, nullptr);
    ASSERT_EQ(cost->Reference(), coins);
    EXPECT_EQ(price->FindChild("Amount")->GetComponent<Engine::UI::Text>()->GetText(),
              std::to_string(cost->Amount()));
    auto icon = price->FindChild("Icon");
    ASSERT_NE(icon, nullptr);
    auto picture = icon->GetComponent<Engine::UI::Image>();
    ASSERT_NE(picture->GetSprite(), nullptr) << "the coins' own picture";
    EXPECT_FLOAT_EQ(picture->GetColor().a, 1.f);
    EXPECT_FALSE(price->FindChild("Coin")->ActiveSelf()) << "the flat coin gives way to the picture";
    const std::string anchorId = "pack_" + coins.AssetGUID();
    EXPECT_EQ(icon->GetComponent<Core::UI::Anchor>()->Id(), anchorId);
    Core::UI::AnchorManager::TransformPtr found;
    // The anchor is looked up by ID, as a flying coin's target would be. Comparing the transform
    // shows that the ID leads to this icon and not to another anchor registered under the same
    // name.
    ASSERT_TRUE(Core::UI::AnchorManager::TryGetAnchor(anchorId, found));
    EXPECT_EQ(found, icon->GetTransform());
}

}  // namespace
