// The daily quests in the game as it ships: inactive until "Force run", then the next home visit
// rolls the first pool, and a level won counts for the day's level quest.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Apps/Game/Composition/Autoplay.h"
#include "Apps/Game/Composition/GameComposition.h"
#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/DevServerRun.h"
#include "Apps/Game/Composition/Tests/LevelInGame.h"
#include "Core/ActionQueue/ActionQueue.h"
#include "Core/Admin/Button.h"
#include "Core/Admin/CheatData.h"
#include "Core/Admin/CheatList.h"
#include "Core/Admin/ICheatProvider.h"
#include "Core/Common/Device/Constants.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/Items/IItemProvider.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Interface/RemoteConfig/IRemoteConfigRepository.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Game/Battlepass/UI/BattlepassMainScreen.h"
#include "Game/DailyQuest/DailyQuestCheatProvider.h"
#include "Game/DailyQuest/DailyQuestConfig.h"
#include "Game/DailyQuest/DailyQuestItemView.h"
#include "Game/DailyQuest/DailyQuestMediator.h"
#include "Game/DailyQuest/DailyQuestMetaManager.h"
#include "Game/DailyQuest/DailyQuestProfile.h"
#include "Game/DailyQuest/DailyQuestWidget.h"
#include "Game/DailyQuest/DailyQuestWindow.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Tournaments/Sprints/UI/SprintsWelcomeWindow.h"
#include "Game/Winstreak/UI/WinstreakWelcomeWindow.h"

namespace {

using Apps::Game::Composition::Testing::ComposedGame;
using Apps::Game::Composition::Testing::Level;
using ::Game::DailyQuest::DailyQuestMediator;
using ::Game::DailyQuest::DailyQuestProfile;

// Adds to ComposedGame a count of the quest windows that open by themselves, and leaves the clock
// unshifted at the end.
struct Game : ComposedGame {
    using ComposedGame::ComposedGame;
    // The time shift is set through a static call and so isn't tied to this object; without the
    // zeroing it could carry over into the next test of the process. This body runs before the
    // base destructor, so the shift is gone by the time the game shuts down.
    ~Game() { Core::Common::TimeMachine::SetTimelapse(0); }

    // Hides the base method of the same name, which returns bool and first waits for the game to
    // settle; this one asks for home at once. It returns void because ASSERT_TRUE needs that, and
    // a failed wait leaves only this method, not the calling test.
    void EnterHome() {
        game->Project()->Resolve<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
        ASSERT_TRUE(
            loop.StepUntil([&] { return game->StateName() == "MetaState" && !game->InTransition(); }));
    }
    // The level is chosen by the progress at the time of the call, so wins made earlier decide it.
    // The wait ends as soon as a gameplay manager exists; it doesn't wait for IsStarted().
    void EnterLevel() {
        auto progression = Get<::Game::Interface::Progression::IProgressionManager>();
        Apps::Game::Composition::Testing::EnterLevel(*game, progression->GroupLevelID());
        ASSERT_TRUE(loop.StepUntil([&] { return !game->InTransition() && Level(*game); }));
    }
    // Number of different quest windows that Settled() has closed, added up over all its calls.
    int questWindows = 0;
    // Model of the window counted last. Owning it keeps its address from being reused by a later
    // model, which would then compare equal and go uncounted.
    std::shared_ptr<::Game::DailyQuest::DailyQuestWindowModel> lastQuestWindow;
    std::shared_ptr<DailyQuestProfile> Quests() {
        return Get<Core::Interface::Profile::IProfileManager>()->Get<DailyQuestProfile>();
    }
    // The home visit's queue has run what it queued (the daily reward's window closed on the way).
    bool Settled() {
        auto queue = Get<Core::ActionQueue::ActionQueue>();
        // The condition runs on each step, so windows are closed as they turn up, in whatever
        // order. The result depends on the queue alone: a window clicked in the last pass may
        // still be hiding when this returns true.
        return loop.StepUntil([&] {
            using Apps::Game::Composition::Testing::OpenWindow;
            // OpenWindow skips windows that haven't finished showing or have begun to hide, so an
            // early one is left for a later step.
            if (auto window = OpenWindow<::Game::DailyReward::DailyRewardWindow>()) window->OnCloseClick();
            if (auto welcome = OpenWindow<::Game::Winstreak::WinstreakWelcomeWindow>())
                welcome->OnCloseClick();
            if (auto sprint = OpenWindow<::Game::Tournaments::Sprints::SprintsWelcomeWindow>())
                sprint->OnCloseClick();
            // Under staging the season pass opens its screen at the first home visit.
            if (auto pass = OpenWindow<::Game::Battlepass::BattlepassMainScreen>()) pass->OnCloseClick();
            if (auto quests = OpenWindow<::Game::DailyQuest::DailyQuestWindow>();
                quests && !quests->InAnimation()) {
                // The same window can be met on more than one step before its hiding begins.
                // Comparing models counts it once: two passes over one model add 1, a second model
                // makes it 2.
                if (quests->Model() != lastQuestWindow) ++questWindows;
                lastQuestWindow = quests->Model();
                quests->OnCloseClick();
            }
            return !queue->IsHeld() && !queue->IsDraining();
        });
    }
};

TEST(DailyQuestTest, ForceRunRollsTheFirstPoolAtHomeAndALevelWinCounts) {
    Game play("daily-quest");
    ASSERT_TRUE(play.loop.StepUntil([&] { return play.game->Started(); }));
    auto progression = play.Get<::Game::Interface::Progression::IProgressionManager>();
    // These wins come before the quests are activated, so the level quest below still starts at 0.
    for (int level = 0; level < 10; ++level) progression->LevelWin(true);
    play.EnterHome();
    ASSERT_TRUE(play.Settled());
    EXPECT_FALSE(play.Quests()->IsActive()) << "a fresh profile leaves the quests off";
    EXPECT_TRUE(play.Quests()->Quests().empty());

    auto manager = play.Get<DailyQuestMediator>()->Manager();
    ASSERT_NE(manager, nullptr) << "the home scene's manager, reached application-wide";
    // "Force run": the admin build's cheat, bound application-wide, acts on the home scene's manager.
    auto providers = play.game->Project()->ResolveAll<Core::Admin::ICheatProvider>();
    auto cheats = std::find_if(providers.begin(), providers.end(), [](const auto& provider) {
        return std::dynamic_pointer_cast<::Game::DailyQuest::DailyQuestCheatProvider>(provider) != nullptr;
    });
    // Checks both directions: an admin build must bind the cheat and any other build must not. The
    // else branch below then activates the quests directly, so the rest of the test runs in either
    // build.
    ASSERT_EQ(cheats != providers.end(), Core::Common::Constants::Admin());
    if (cheats != providers.end()) {
        auto lists = (*cheats)->Cheats();
        ASSERT_EQ(lists.size(), 1u);
        EXPECT_EQ(lists[0].Header(), "DailyQuest");
        auto run = std::dynamic_pointer_cast<Core::Admin::Button>(lists[0].Cheats().at(0));
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->Label(), "Force run");
        run->Execute({});
    } else {
        manager->ForceActivate();
    }
    EXPECT_TRUE(play.Quests()->IsActive());
    // Releases the test's own reference before the home scene is left, as it would keep the
    // manager alive beyond its scene.
    manager.reset();

    // The next home visit rolls the activation day's pool: pool 0 of the shipped settings.
    play.EnterLevel();
    EXPECT_EQ(play.Get<DailyQuestMediator>()->Manager(), nullptr) << "no home scene, no manager";
    play.EnterHome();
    ASSERT_TRUE(play.Settled());
    auto settings = play.Get<::Game::DailyQuest::DailyQuestSettings>();
    const auto& pool = settings->Config().QuestPool.at(0).Quests;
    const auto& quests = play.Quests()->Quests();
    // Fatal on a mismatch, because the loop below indexes both lists with the same i.
    ASSERT_EQ(quests.size(), pool.size());
    for (std::size_t i = 0; i < pool.size(); ++i) EXPECT_EQ(quests[i].Reference, pool[i].Quest);
    EXPECT_TRUE(play.Quests()->IsQuestGranted());
    // The count spans both Settled() calls; the first ran while the quests were off, so the one
    // window belongs to the second visit.
    EXPECT_EQ(play.questWindows, 1) << "the day's quest window opens by itself once";
    EXPECT_EQ(play.log.Count("Action Priority is not defined for DailyQuest"), 0);

    // The level quest ("Win {0} levels") counts a win; the points item is owned and empty.
    std::size_t wins = quests.size();
    // The list's size stands for "not found". With three quests and the match at index 1, wins
    // becomes 1; with no match it stays 3, and the assertion stops the test before it is used as
    // an index.
    for (std::size_t i = 0; i < quests.size(); ++i)
        if (settings->FindQuest(quests[i].Reference)->Task.Kind == "LevelCompleted") wins = i;
    ASSERT_LT(wins, quests.size());
    EXPECT_EQ(quests[wins].Progress, 0);
    progression->LevelWin(true);
    // Read again from the profile, with no step of the loop in between: the win has to be counted
    // within the LevelWin call itself.
    EXPECT_EQ(play.Quests()->Quests()[wins].Progress, 1);
    auto items = play.Get<Core::Items::ItemManager>();
    EXPECT_EQ(items->Get<Core::Items::ConsumablePack>(settings->Config().PointItem)->Amount(), 0);

    // The widget sits in the home HUD; a tap opens the quest window with a row per quest.
    using Apps::Game::Composition::Testing::FirstOfType;
    using Apps::Game::Composition::Testing::OpenWindow;
    using ::Game::DailyQuest::DailyQuestWindow;
    auto widget = FirstOfType<::Game::DailyQuest::DailyQuestWidget>();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->State(), "default");
    widget->OnClick();
    widget.reset();
    std::shared_ptr<DailyQuestWindow> window;
    ASSERT_TRUE(play.loop.StepUntil([&] { return (window = OpenWindow<DailyQuestWindow>()) != nullptr; }));
    // OpenWindow can return a window that is still animating, so its end is awaited before the
    // contents are read and the close button is clicked.
    ASSERT_TRUE(play.loop.StepUntil([&] { return !window->InAnimation(); }));
    EXPECT_EQ(window->BarText(), "0/" + std::to_string(settings->Config().PointsCap));
    EXPECT_EQ(
        window->GetGameObject()->GetComponentsInChildren<::Game::DailyQuest::DailyQuestItemView>().size(),
        quests.size());
    window->OnCloseClick();
    window.reset();
    EXPECT_TRUE(play.loop.StepUntil([&] { return OpenWindow<DailyQuestWindow>() == nullptr; }));
}

// Under --staging the development server's manifest overrides the configuration at home; the
// asset's point item and catalogue stay.
TEST(DailyQuestTest, TheStagingManifestOverridesTheConfiguration) {
    // Declared before the game, so it is destroyed after it and the server run outlives the game's
    // shutdown.
    Apps::Game::Composition::Testing::ServerRun run("daily-quest-staging");
    const int port = run.server->Port();
    // The maker is called inside ComposedGame's constructor, once the data folder is set; a
    // configuration made out here would come before that.
    Game play("daily-quest-staging", nullptr,
              [&] { return Apps::Game::Composition::Testing::ShippedServersOn(port, true); });
    auto repository = play.Get<Core::Interface::RemoteConfig::IRemoteConfigRepository>();
    // The empty reader ignores the content; only TryRead's result matters, as a sign that the row
    // has arrived. Without this wait the home visit could come before there is an override to
    // read.
    ASSERT_TRUE(play.loop.StepUntil([&] {
        return play.game->Started() && repository->TryRead("DailyQuestConfig:DailyQuestSettings",
                                                           [](const Core::Json::JsonReader&) {});
    }));
    auto settings = play.Get<::Game::DailyQuest::DailyQuestSettings>();
    EXPECT_EQ(settings->Config()._easyReward, 10) << "the asset's until home reads the override";
    auto progression = play.Get<::Game::Interface::Progression::IProgressionManager>();
    for (int level = 0; level < 10; ++level) progression->LevelWin(true);
    play.EnterHome();
    ASSERT_TRUE(play.Settled());
    // The same settings object as before the visit: its value goes from 10 to 20 in place, so
    // holders of the pointer see the override without resolving it again.
    EXPECT_EQ(settings->Config()._easyReward, 20);
    EXPECT_EQ(settings->Config().RewardThresholds.at(0).Value, 15);
    EXPECT_EQ(settings->Config().PointItem, settings->Defaults().PointItem);
}

// With the quests on, the day's window that opens by itself at home does not hold up the
// autoplay: the play button still enters the level.
TEST(DailyQuestTest, TheDaysQuestWindowDoesNotHoldUpTheAutoplay) {
    Game play("daily-quest-autoplay");
    ASSERT_TRUE(play.loop.StepUntil([&] { return play.game->Started(); }));
    auto progression = play.Get<::Game::Interface::Progression::IProgressionManager>();
    for (int level = 0; level < 10; ++level) progression->LevelWin(true);
    progression.reset();
    play.EnterHome();
    ASSERT_TRUE(play.Settled());
    // The manager is reachable only while the home scene is there, so this has to follow
    // EnterHome(). The pointer is not kept, so nothing here holds the manager when the level is
    // entered.
    play.Get<DailyQuestMediator>()->Manager()->ForceActivate();
    play.EnterLevel();
    // Not followed by Settled(), which would close the quest window before the autoplay could meet
    // it.
    play.EnterHome();

    Apps::Game::Composition::Autoplay autoplay(play.game);
    bool windowSeen = false;
    ASSERT_TRUE(play.loop.StepUntil([&] {
        // Looked for before the autoplay's step, so that a window which that step closes has still
        // been noted.
        if (Apps::Game::Composition::Testing::OpenWindow<::Game::DailyQuest::DailyQuestWindow>())
            windowSeen = true;
        autoplay.Step();
        auto level = Level(*play.game);
        return level && level->IsStarted();
    })) << "the level was not entered from home";
    // Shows that the autoplay really had the window to deal with; entering the level alone would
    // not prove it.
    EXPECT_TRUE(windowSeen) << "the day's quest window opened at home";
    EXPECT_TRUE(play.Quests()->IsQuestGranted());
}

}  // namespace
