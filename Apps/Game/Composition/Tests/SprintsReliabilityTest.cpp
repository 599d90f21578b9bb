// The development server's sprint through its network lost and regained and its campaign
// ending mid-race, each paying once; and killed at each step of its result (finished inside a
// level, the race window before the reward is stored, the reward screen over the stored reward, the granted
// reward): the next start over the same save and server data pays the place once and leaves no run in its
// result. Real kills of a forked game.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "Apps/DevServer/Server/DevServer.h"
#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/DevServerRun.h"
#include "Core/ActionQueue/ActionQueue.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Profile/ProfileManager.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardProfile.h"
#include "Core/Rewards/RewardScreen.h"
#include "Core/Testing/ChildProcess.h"
#include "Engine/Device/Network.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Game/Battlepass/UI/BattlepassMainScreen.h"
#include "Game/DailyReward/DailyRewardWindow.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Tournaments/Sprints/SprintsManager.h"
#include "Game/Tournaments/Sprints/SprintsModel.h"
#include "Game/Tournaments/Sprints/UI/SprintsMainScreen.h"
#include "Game/Tournaments/Sprints/UI/SprintsWelcomeWindow.h"
#include "Game/Tournaments/TournamentRecord.h"

namespace {

namespace fs = std::filesystem;
using Apps::Game::Composition::Testing::ComposedGame;
using Apps::Game::Composition::Testing::OpenWindow;
using Apps::Game::Composition::Testing::ShippedServersOn;
using namespace ::Game::Tournaments;
using namespace ::Game::Tournaments::Sprints;

const Core::Interface::Items::ItemReference Coins("c01e5000000040000000000000000001", "coins");
constexpr int FirstPlace = 300;

enum class Point : int { InLevel, RaceWindow, Stored, Granted };

// What the child saw before the result: the coins the reward adds to.
struct Report {
    int coins = -1;
};

int Amount(const ComposedGame& play) {
    return play.Get<Core::Items::ItemManager>()->Get<Core::Items::ConsumablePack>(Coins)->Amount();
}

std::shared_ptr<Core::Rewards::RewardScreen> ShownRewardScreen() {
    for (auto& each :
         Engine::Scene::SceneManager::Instance().FindObjectsOfType<Core::Rewards::RewardScreen>())
        if (each->Shown()) return each;
    return nullptr;
}

// The windows a home visit opens by itself besides the sprint's, closed as they show.
void CloseTheDaysWindows() {
    if (auto daily = OpenWindow<::Game::DailyReward::DailyRewardWindow>()) daily->OnCloseClick();
    if (auto pass = OpenWindow<::Game::Battlepass::BattlepassMainScreen>()) pass->OnCloseClick();
}

fs::path ServerData(const std::string& name) {
    return Engine::Testing::ScratchFolder() / (name + "-server");
}

std::unique_ptr<Apps::DevServer::DevServer> Server(const std::string& name, bool reset) {
    Apps::DevServer::DevServerOptions options;
    options.port = 0;
    options.data = ServerData(name);
    options.content = fs::path(GAME_SOURCE_DIR) / "Content" / "DevServer";
    options.reset = reset;
    auto server = std::make_unique<Apps::DevServer::DevServer>(options);
    server->Start();
    return server;
}

// Starts the sprint from its welcome window, wins it with four level wins at home, runs its
// result to the point, reports once what it did there is saved, and waits to be killed.
[[noreturn]] void RunUntilKilled(const std::string& name, Point point, int fd) {
    auto server = Server(name, true);
    Engine::Device::Network::SetOverride(Engine::Device::Reachability::ViaLocalAreaNetwork);
    const int port = server->Port();
    ComposedGame play(name, nullptr, [&] { return ShippedServersOn(port, true); });
    auto& loop = play.loop;
    auto manager = play.Get<SprintsManager>();
    if (!loop.StepUntil([&] { return play.game->Started() && manager->Sprints() != nullptr; })) ::_exit(3);
    auto model = manager->Sprints();
    if (!play.EnterHome()) ::_exit(4);
    std::shared_ptr<SprintsWelcomeWindow> welcome;
    if (!loop.StepUntil([&] {
            CloseTheDaysWindows();
            return (welcome = OpenWindow<SprintsWelcomeWindow>()) != nullptr;
        }))
        ::_exit(5);
    welcome->OnStartClick();
    welcome.reset();
    std::shared_ptr<SprintsMainScreen> race;
    if (!loop.StepUntil([&] {
            CloseTheDaysWindows();
            race = OpenWindow<SprintsMainScreen>();
            return model->Status() == TournamentStatus::Active && race && race->RacePlayed();
        }))
        ::_exit(6);
    race->OnCloseClick();
    race.reset();
    auto queue = play.Get<Core::ActionQueue::ActionQueue>();
    if (!loop.StepUntil([&] {
            CloseTheDaysWindows();
            return OpenWindow<SprintsMainScreen>() == nullptr && !queue->IsHeld() && !queue->IsDraining();
        }))
        ::_exit(7);
    const Report report{Amount(play)};
    if (point == Point::InLevel) {
        // The race window's play button starts a level, in which the player finishes.
        if (!model->Show()) ::_exit(14);
        if (!loop.StepUntil([&] { return (race = OpenWindow<SprintsMainScreen>()) && race->RacePlayed(); }))
            ::_exit(15);
        race->OnPlayClick();
        race.reset();
        std::shared_ptr<::Game::Quillon::QuillonGameplayManager> level;
        if (!loop.StepUntil([&] {
                level = Apps::Game::Composition::Testing::Level(*play.game);
                return !play.game->InTransition() && level && level->IsStarted();
            }))
            ::_exit(16);
        level.reset();
    }
    auto progression = play.Get<::Game::Interface::Progression::IProgressionManager>();
    for (int win = 0; win < 4; ++win) {
        progression->LevelStart();
        progression->LevelWin(true);
    }
    auto rewards = play.Get<Core::Rewards::RewardManager>();
    if (point == Point::InLevel) {
        // Finished outside home: the result waits for it.
        if (!loop.StepUntil([&] { return model->Status() == TournamentStatus::Result; })) ::_exit(17);
        loop.StepAtLeast(60);
        if (play.log.Count("[ActionQueue] SprintsResultAction Execute") != 0) ::_exit(18);
    }
    // The result action's race window plays before the reward is stored.
    if (point != Point::InLevel && !loop.StepUntil([&] {
            auto shown = model->LeaderboardScreen();
            return play.log.Count("[ActionQueue] SprintsResultAction Execute") == 1 && shown &&
                   shown->ShowInitiation().IsCompleted() && !shown->ShowCompletion().IsCompleted();
        }))
        ::_exit(8);
    if (model->Status() != TournamentStatus::Result || !rewards->Profile()->Records().empty()) ::_exit(13);
    if (point == Point::Stored || point == Point::Granted) {
        std::shared_ptr<Core::Rewards::RewardScreen> screen;
        if (!loop.StepUntil([&] { return (screen = ShownRewardScreen()) != nullptr; })) ::_exit(9);
        if (model->Status() != TournamentStatus::Fulfill || rewards->Profile()->Records().size() != 1)
            ::_exit(10);
        if (point == Point::Granted) {
            screen->Take();
            if (!loop.StepUntil([&] { return Amount(play) == report.coins + FirstPlace; })) ::_exit(11);
        }
    }
    // Saved at the next late tick, on the save thread: wait for that save, then one more after
    // a save that was already running then.
    auto profiles = play.Get<Core::Profile::ProfileManager>();
    loop.Step();
    profiles->JoinSaveThread();
    profiles->Save(true);
    profiles->JoinSaveThread();
    if (::write(fd, &report, sizeof report) != sizeof report) ::_exit(12);
    for (;;) ::pause();
}

// Under staging up to the sprint's race: its welcome window started, its first race window
// closed, the home's other windows closed and its queue idle.
struct Racing {
    explicit Racing(const std::string& name)
        : run(name),
          play(name, nullptr, [port = run.server->Port()] { return ShippedServersOn(port, true); }) {}

    bool Start() {
        auto manager = play.Get<SprintsManager>();
        if (!play.loop.StepUntil([&] { return play.game->Started() && manager->Sprints() != nullptr; }))
            return false;
        model = manager->Sprints();
        if (!play.EnterHome()) return false;
        std::shared_ptr<SprintsWelcomeWindow> welcome;
        if (!play.loop.StepUntil([&] {
                CloseTheDaysWindows();
                return (welcome = OpenWindow<SprintsWelcomeWindow>()) != nullptr;
            }))
            return false;
        welcome->OnStartClick();
        welcome.reset();
        return CloseRace() && model->Status() == TournamentStatus::Active;
    }
    // Waits for the race window to have played, closes it, and waits for the queue.
    bool CloseRace() {
        std::shared_ptr<SprintsMainScreen> race;
        if (!play.loop.StepUntil([&] {
                CloseTheDaysWindows();
                race = OpenWindow<SprintsMainScreen>();
                return race && race->RacePlayed();
            }))
            return false;
        race->OnCloseClick();
        race.reset();
        auto queue = play.Get<Core::ActionQueue::ActionQueue>();
        return play.loop.StepUntil([&] {
            CloseTheDaysWindows();
            return OpenWindow<SprintsMainScreen>() == nullptr && !queue->IsHeld() && !queue->IsDraining();
        });
    }
    void Wins(int wins) {
        auto progression = play.Get<::Game::Interface::Progression::IProgressionManager>();
        for (int win = 0; win < wins; ++win) {
            progression->LevelStart();
            progression->LevelWin(true);
        }
    }
    // Takes the reward screens as they show until the run has ended and its reward is granted.
    bool Settle() {
        auto rewards = play.Get<Core::Rewards::RewardManager>();
        return play.loop.StepUntil([&] {
            if (auto screen = ShownRewardScreen()) screen->Take();
            return model->Status() == TournamentStatus::Fulfill && rewards->Profile()->Records().empty() &&
                   OpenWindow<SprintsMainScreen>() == nullptr;
        });
    }
    int ResultActions() const { return play.log.Count("[ActionQueue] SprintsResultAction Execute"); }

    Apps::Game::Composition::Testing::ServerRun run;
    ComposedGame play;
    std::shared_ptr<SprintsModel> model;
};

void Reachable(bool reachable) {
    Engine::Device::Network::SetOverride(reachable ? Engine::Device::Reachability::ViaLocalAreaNetwork
                                                   : Engine::Device::Reachability::NotReachable);
}

// The network lost while the player opens the race, while the race ends and while the result's
// race window plays: offline nothing moves, back online the finish is found, and the reward
// stored behind that window is paid once.
TEST(SprintsReliabilityTest, TheNetworkLostDuringTheRaceAndItsResultWindowPaysThePlaceOnce) {
    Racing racing("sprints-offline");
    ASSERT_TRUE(racing.Start());
    auto& play = racing.play;
    auto& model = racing.model;
    const int coins = Amount(play);

    Reachable(false);
    ASSERT_TRUE(model->Show());
    ASSERT_TRUE(racing.CloseRace()) << "the race window opens offline";
    racing.Wins(4);
    play.loop.StepSeconds(12);
    EXPECT_EQ(model->Status(), TournamentStatus::Active) << "offline no finish is found";
    EXPECT_EQ(racing.ResultActions(), 0);

    Reachable(true);
    ASSERT_TRUE(play.loop.StepUntil([&] {
        auto shown = model->LeaderboardScreen();
        return racing.ResultActions() == 1 && shown && shown->ShowInitiation().IsCompleted();
    })) << "back online the finish is handed out";
    Reachable(false);
    ASSERT_TRUE(racing.Settle()) << "the result's window ends offline";
    EXPECT_EQ(Amount(play), coins + FirstPlace);
    Reachable(true);
    play.Get<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    ASSERT_TRUE(play.StepUntilHome());
    play.loop.StepAtLeast(120);
    EXPECT_EQ(Amount(play), coins + FirstPlace) << "paid once";
    EXPECT_EQ(racing.ResultActions(), 1);
}

// The sprint's day and its campaign's main phase end while the player is still racing: the run
// ends, its place by score is paid once at home, and no run stays in its result.
TEST(SprintsReliabilityTest, ARaceOverlivedByItsCampaignPaysItsPlaceByScoreOnce) {
    Racing racing("sprints-ended");
    ASSERT_TRUE(racing.Start());
    auto& play = racing.play;
    auto& model = racing.model;
    const int coins = Amount(play);
    const auto runs = play.Get<SprintsManager>()->TournamentProfile();
    ASSERT_NE(runs, nullptr);
    // Three wins lift the player over the board's bots, short of the target.
    racing.Wins(3);
    // Past the run's 86400 s and the campaign's main phase of 604800 s, before its end.
    struct Timelapse {
        Timelapse() { Core::Common::TimeMachine::SetTimelapse(650'000); }
        ~Timelapse() { Core::Common::TimeMachine::SetTimelapse(0); }
    } later;
    ASSERT_TRUE(play.loop.StepUntil([&] { return model->Status() >= TournamentStatus::Result; }))
        << "the run's end";
    // The place by score after the result's refresh, while its reward screen shows.
    std::int32_t place = 0;
    std::shared_ptr<Core::Rewards::RewardScreen> screen;
    ASSERT_TRUE(play.loop.StepUntil([&] {
        if (!(screen = ShownRewardScreen())) return false;
        auto leaderboard = model->Leaderboard();
        place = leaderboard ? leaderboard->GetPlayerPlace("board") : 0;
        return true;
    })) << "the place by score is paid";
    ASSERT_TRUE(place >= 1 && place <= 3) << "a rewarded place by score: " << place;
    screen->Take();
    screen.reset();
    ASSERT_TRUE(racing.Settle());
    const int reward = place == 1 ? 300 : place == 2 ? 150 : 50;
    play.loop.StepAtLeast(120);
    EXPECT_EQ(Amount(play), coins + reward) << "place " << place;
    EXPECT_EQ(racing.ResultActions(), 1);
    for (const auto& run : runs->Tournaments()) EXPECT_NE(run->Status(), TournamentStatus::Result);
}

struct Case {
    const char* name;
    Point point;
};
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class SprintsKillTest : public ::testing::TestWithParam<Case> {};

TEST_P(SprintsKillTest, AGameKilledThereOnItsNextStartPaysThePlaceOnceAndLeavesNoRunInItsResult) {
    const Case& c = GetParam();
    const std::string name = std::string("killed-sprint-") + c.name;
    Report before;
    {
        Core::Testing::ChildProcess child([&](int fd) { RunUntilKilled(name, c.point, fd); });
        ASSERT_TRUE(child.Started());
        ASSERT_TRUE(child.Ready(300'000)) << c.name << ": the child did not reach its point";
        const auto read = child.Read(before);
        child.Kill();
        const int status = child.Wait();
        ASSERT_EQ(read, static_cast<ssize_t>(sizeof before)) << c.name << ": the child ended with " << status;
        ASSERT_TRUE(WIFSIGNALED(status)) << c.name;
    }
    // The same server data and the same save.
    auto server = Server(name, false);
    Engine::Device::Network::SetOverride(Engine::Device::Reachability::ViaLocalAreaNetwork);
    const int port = server->Port();
    {
        ComposedGame play(
            name, nullptr, [&] { return ShippedServersOn(port, true); }, true);
        auto manager = play.Get<SprintsManager>();
        auto rewards = play.Get<Core::Rewards::RewardManager>();
        ASSERT_TRUE(play.StepUntilSettled()) << c.name;
        ASSERT_TRUE(play.EnterHomeAndCloseTheDaysWindows([] {
            if (auto screen = ShownRewardScreen()) screen->Take();
        })) << c.name;
        auto runs = manager->TournamentProfile();
        ASSERT_NE(runs, nullptr) << c.name << ": the sprint campaign is registered again";
        const auto unfinished = [&] {
            int count = 0;
            for (const auto& run : runs->Tournaments())
                if (run->Status() < TournamentStatus::Fulfill && run->Status() > TournamentStatus::Unknown)
                    ++count;
            return count;
        };
        // Whatever the result left is shown again and taken.
        EXPECT_TRUE(play.loop.StepUntil([&] {
            CloseTheDaysWindows();
            if (auto screen = ShownRewardScreen()) screen->Take();
            return unfinished() == 0 && rewards->Profile()->Records().empty() &&
                   Amount(play) >= before.coins + FirstPlace;
        })) << c.name
            << ": coins " << before.coins << " then " << Amount(play) << ", runs unfinished " << unfinished()
            << ", stored " << rewards->Profile()->Records().size();
        play.loop.StepAtLeast(120);
        EXPECT_EQ(Amount(play), before.coins + FirstPlace) << c.name << ": the first place paid once";
        for (const auto& run : runs->Tournaments())
            EXPECT_NE(run->Status(), TournamentStatus::Result) << c.name << ": run " << run->Number();
    }
    Engine::Device::Network::SetOverride(std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Points, SprintsKillTest,
                         ::testing::Values(Case{"InLevel", Point::InLevel},
                                           Case{"RaceWindow", Point::RaceWindow},
                                           Case{"Stored", Point::Stored}, Case{"Granted", Point::Granted}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
