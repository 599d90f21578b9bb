// The daily reward in the game as it ships: its window opens by itself on the day's first home
// visit, its widget sits in the home HUD, the free gift lands in the wallet and its cooldown is
// planned as a local notification.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Apps/Game/Composition/GameComposition.h"
#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/DevServerRun.h"
#include "Apps/Game/Composition/Tests/LevelInGame.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/Notifications/INotificationProducer.h"
#include "Core/Interface/RemoteConfig/IRemoteConfigRepository.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Game/Battlepass/UI/BattlepassMainScreen.h"
#include "Game/DailyReward/DailyRewardChainItem.h"
#include "Game/DailyReward/DailyRewardEvent.h"
#include "Game/DailyReward/DailyRewardManager.h"
#include "Game/DailyReward/DailyRewardNotificationProducer.h"
#include "Game/DailyReward/DailyRewardWidget.h"
#include "Game/DailyReward/DailyRewardWindow.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Tournaments/Sprints/UI/SprintsWelcomeWindow.h"
#include "Game/Winstreak/UI/WinstreakWelcomeWindow.h"

namespace {

using Apps::Game::Composition::Testing::ComposedGame;
using Apps::Game::Composition::Testing::FirstOfType;
using Apps::Game::Composition::Testing::Level;
using Apps::Game::Composition::Testing::OpenWindow;
using ::Game::DailyReward::DailyRewardWindow;

// Adds to the composed game what both tests need: a way into a level, the coin balance and a clock
// that is put back at the end. Constructors are inherited, so it is built with the same arguments
// as its base.
struct Game : ComposedGame {
    using ComposedGame::ComposedGame;
    // The time offset is static and outlives the game, so a day added by one test would shift the
    // clock of the next one in the process. Resetting in the destructor also covers a test that a
    // failed ASSERT leaves early.
    ~Game() { Core::Common::TimeMachine::SetTimelapse(0); }

    // An ASSERT that fails in here returns from this helper only: the failure is recorded, but the
    // calling test runs on.
    void EnterLevel() {
        auto progression = game->Project()->Resolve<::Game::Interface::Progression::IProgressionManager>();
        Apps::Game::Composition::Testing::EnterLevel(*game, progression->GroupLevelID());
        ASSERT_TRUE(loop.StepUntil([&] { return !game->InTransition() && Level(*game); }));
    }
    // Resolves and reads the balance anew on each call, so it can be polled inside a StepUntil
    // condition.
    int Coins() {
        auto items = game->Project()->Resolve<Core::Items::ItemManager>();
        return items
            ->Get<Core::Items::ConsumablePack>(game->Project()->Resolve<Core::Items::ItemConfig>()->Soft)
            ->Amount();
    }
};

TEST(DailyRewardTest, TheFirstHomeVisitOfTheDayOpensTheWindowAndTheGiftLandsInTheWallet) {
    Game play("daily-reward");
    ASSERT_TRUE(play.loop.StepUntil([&] { return play.game->Started(); }));
    auto progression = play.game->Project()->Resolve<::Game::Interface::Progression::IProgressionManager>();
    // The wins are recorded straight on the progression manager, without playing a level, and
    // before home is entered, so the first visit already starts from the advanced progress.
    for (int level = 0; level < 10; ++level) progression->LevelWin(true);
    progression.reset();
    ASSERT_TRUE(play.EnterHome());

    std::shared_ptr<DailyRewardWindow> window;
    // The condition assigns while it polls: when the wait succeeds, the variable already holds the
    // open window.
    ASSERT_TRUE(play.loop.StepUntil([&] { return (window = OpenWindow<DailyRewardWindow>()) != nullptr; }))
        << "the day's window opens by itself";
    EXPECT_EQ(window->Source(), "auto");
    EXPECT_EQ(window->FreeGiftState(), "noTimer");
    auto widget = FirstOfType<::Game::DailyReward::DailyRewardWidget>();
    ASSERT_NE(widget, nullptr) << "the widget in the home HUD";
    EXPECT_EQ(widget->State(), "free");
    // One free gift plus three chain links gives 4; once the gift is taken below, the three links
    // remain and the badge reads 3.
    EXPECT_EQ(widget->Badge(), "4") << "the free gift and the first chain's three links";

    // The balance before the click is the baseline, so the check holds for any starting amount.
    // The wait needs a rise of exactly 50.
    const int before = play.Coins();
    window->OnFreeGiftClick();
    EXPECT_TRUE(play.loop.StepUntil([&] { return play.Coins() == before + 50; }));
    EXPECT_EQ(window->FreeGiftState(), "hasTimer");
    EXPECT_EQ(widget->Badge(), "3");

    // The cooldown's end is planned as a notification while home holds the manager.
    auto producers =
        play.game->Project()->ResolveAll<Core::Interface::Notifications::INotificationProducer>();
    // The container hands out the producers by their interface, so the daily reward's one is found
    // by a cast. The iterator points into the vector above, which must stay unchanged while it is
    // used, down to the check inside the level.
    auto producer = std::find_if(producers.begin(), producers.end(), [](const auto& each) {
        return std::dynamic_pointer_cast<::Game::DailyReward::DailyRewardNotificationProducer>(each) !=
               nullptr;
    });
    ASSERT_NE(producer, producers.end());
    const auto planned = (*producer)->ProduceNotification();
    ASSERT_EQ(planned.size(), 1u);
    EXPECT_EQ(planned[0].ID, "dailyreward_1");

    // The window is hidden and the test's own references are dropped before the scene is left, so
    // they don't keep home's objects alive.
    play.game->Project()->Resolve<Core::UI::WindowManager>()->Hide<DailyRewardWindow>();
    window.reset();
    widget.reset();
    ASSERT_TRUE(play.loop.StepUntil([&] { return OpenWindow<DailyRewardWindow>() == nullptr; }));

    // Back home on the same local day: no window by itself.
    play.EnterLevel();
    // This is the same producer object as before: it comes from the project container, so it is
    // still there when home is gone, and its answer must turn from one notification to none.
    EXPECT_TRUE((*producer)->ProduceNotification().empty()) << "no home scene, no manager";
    // Once true, the flag stays true, so a window that showed for a moment and was closed again
    // during the visit still counts.
    bool shown = false;
    ASSERT_TRUE(
        play.EnterHomeAndCloseTheDaysWindows([&] { shown = shown || OpenWindow<DailyRewardWindow>(); }));
    EXPECT_FALSE(shown);

    // A day later it opens again, and the gift's cooldown has run out meanwhile.
    play.EnterLevel();
    // SetTimelapse sets the offset and does not add to it. It is called inside the level, so the
    // next home visit is the first one to see the new day.
    Core::Common::TimeMachine::SetTimelapse(Core::Common::TimeMachine::DAY_IN_S);
    ASSERT_TRUE(play.EnterHome());
    ASSERT_TRUE(play.loop.StepUntil([&] { return (window = OpenWindow<DailyRewardWindow>()) != nullptr; }));
    EXPECT_EQ(window->FreeGiftState(), "noTimer");
    EXPECT_EQ(play.log.Count("Action Priority is not defined for DailyRewardAuto"), 0);
}

// Under --staging the development server's manifest overrides the configuration: its shorter
// cooldowns are in force at home, the asset's widget stays.
TEST(DailyRewardTest, TheStagingManifestOverridesTheConfiguration) {
    // The server is declared before the game: its port is needed for the game's configuration, and
    // as locals are destroyed in reverse order it outlives the game.
    Apps::Game::Composition::Testing::ServerRun run("daily-reward-staging");
    const int port = run.server->Port();
    Game play("daily-reward-staging", nullptr,
              [&] { return Apps::Game::Composition::Testing::ShippedServersOn(port, true); });
    auto repository = play.Get<Core::Interface::RemoteConfig::IRemoteConfigRepository>();
    // Started alone is not enough, since the settings come over the network. The empty reader is
    // enough, as just the result of TryRead matters here.
    ASSERT_TRUE(play.loop.StepUntil([&] {
        return play.game->Started() && repository->TryRead("DailyRewardConfig:DailyRewardSettings",
                                                           [](const Core::Json::JsonReader&) {});
    }));
    auto progression = play.game->Project()->Resolve<::Game::Interface::Progression::IProgressionManager>();
    for (int level = 0; level < 10; ++level) progression->LevelWin(true);
    progression.reset();
    // The development server also runs a win streak, a sprint and a season pass, whose
    // introductions may take the visit's window places first: the player closes them and comes
    // home again.
    auto queue = play.game->Project()->Resolve<Core::ActionQueue::ActionQueue>();
    bool daily = false;
    // Two visits at most: if other windows take up the first one, the second can show the daily
    // window; if it shows at once, the loop ends.
    for (int visit = 0; visit < 2 && !daily; ++visit) {
        play.EnterHome();
        ASSERT_TRUE(play.loop.StepUntil([&] {
            if (auto welcome = OpenWindow<::Game::Winstreak::WinstreakWelcomeWindow>())
                welcome->OnCloseClick();
            if (auto sprint = OpenWindow<::Game::Tournaments::Sprints::SprintsWelcomeWindow>())
                sprint->OnCloseClick();
            if (auto pass = OpenWindow<::Game::Battlepass::BattlepassMainScreen>()) pass->OnCloseClick();
            daily = daily || OpenWindow<DailyRewardWindow>() != nullptr;
            // A visit is over when the window was seen, or when the action queue is neither held
            // nor draining and so has nothing more to show. Without the second part, a visit
            // without the window would use up the whole wait and fail the ASSERT.
            return daily || (!queue->IsHeld() && !queue->IsDraining());
        }));
    }
    EXPECT_TRUE(daily) << "the daily reward window";
    auto manager = play.Get<::Game::DailyReward::DailyRewardMediator>()->DailyRewardManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Config().FreeRewardCooldown, 7200);
    EXPECT_EQ(manager->Config().ChainRewardCooldown, 43200);
    EXPECT_NE(manager->GetWidget(), nullptr);
}

}  // namespace
