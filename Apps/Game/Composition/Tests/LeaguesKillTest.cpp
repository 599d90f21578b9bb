// The game killed at each step of a leagues run's end (its outcome reckoned but its result
// waiting in the queue, each of the three windows showing): the
// next start over the same data pays each reward once, moves the league once, leaves no window
// that cannot be closed and no run in its result. Real kills of a forked game.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/LeaguesEnd.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Profile/ProfileManager.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Testing/ChildProcess.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Game/Tournaments/Leagues/LeaguesModel.h"
#include "Game/Tournaments/Leagues/UI/LeaguesScreens.h"

namespace {

namespace fs = std::filesystem;
using Apps::Game::Composition::Testing::ComposedGame;
using Apps::Game::Composition::Testing::OpenWindow;
using namespace Apps::Game::Composition::Testing::LeaguesEnd;
using namespace ::Game::Tournaments;
using namespace ::Game::Tournaments::Leagues;

enum class Point : int { Queued, Leaders, Result, League };

struct Report {
    int coins = -1;  // before the run's end
};

// Plays the run to the top of its board, ends it at home and goes on to the point; reports
// once the profile of that point is on disk, and waits to be killed.
[[noreturn]] void RunUntilKilled(Point point, const std::string& data, int fd) {
    Core::Common::TimeMachine::SetTimelapse(0);
    ComposedGame play(data, nullptr, nullptr, true);
    auto model = LeadTheRunHome(play);
    if (!model) ::_exit(3);
    const Report report{Coins(play)};
    if (point == Point::Queued) {
        if (!Hold(play)) ::_exit(12);
    }
    Core::Common::TimeMachine::SetTimelapse(Week + 60);
    if (!play.loop.StepUntil([&] { return model->Status() >= TournamentStatus::Result; })) ::_exit(6);
    switch (point) {
        case Point::Queued:
            // Reckoned (the league moved) and queued behind the held popup: nothing stored.
            if (!play.loop.StepUntil([&] { return model->Data()->Result().has_value(); })) ::_exit(7);
            play.loop.StepFrames(30);
            if (model->IsConcluded() ||
                !play.Get<Core::Rewards::RewardManager>()->Profile()->Records().empty())
                ::_exit(8);
            break;
        case Point::Leaders:
        case Point::Result:
        case Point::League: {
            std::shared_ptr<LeaguesLeadersScreen> leaders;
            if (!play.loop.StepUntil(
                    [&] { return (leaders = OpenWindow<LeaguesLeadersScreen>()) != nullptr; }))
                ::_exit(7);
            if (point == Point::Leaders) break;
            leaders->OnCloseClick();
            std::shared_ptr<LeaguesResultScreen> result;
            if (!play.loop.StepUntil([&] { return (result = OpenWindow<LeaguesResultScreen>()) != nullptr; }))
                ::_exit(8);
            if (point == Point::Result) break;
            result->OnCloseClick();
            if (!play.loop.StepUntil([&] {
                    return OpenWindow<LeaguesLeagueScreen>() != nullptr &&
                           Coins(play) == report.coins + PlaceCoins;
                }))
                ::_exit(9);
            break;
        }
    }
    // The snapshot is taken here, on the main thread, with no frame since the point.
    auto profiles = play.Get<Core::Profile::ProfileManager>();
    profiles->JoinSaveThread();
    profiles->Save(true);
    profiles->JoinSaveThread();
    if (!profiles->LastSaveSucceeded()) ::_exit(10);
    if (::write(fd, &report, sizeof report) != sizeof report) ::_exit(11);
    for (;;) ::pause();
}

struct Case {
    const char* name;
    Point point;
};
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class LeaguesKillTest : public ::testing::TestWithParam<Case> {};

// One child per point, so that each start-kill-restart stays within its own time-out.
TEST_P(LeaguesKillTest, AGameKilledThereOnItsNextStartPaysEachRewardOnceAndMovesTheLeagueOnce) {
    const Case& c = GetParam();
    const std::string data = std::string("killed-leagues-") + c.name;
    fs::remove_all(Engine::Testing::ScratchFolder() / data);
    fs::create_directories(Engine::Testing::ScratchFolder() / data);
    Report before;
    {
        Core::Testing::ChildProcess child([&](int fd) { RunUntilKilled(c.point, data, fd); });
        ASSERT_TRUE(child.Started()) << c.name;
        ASSERT_TRUE(child.Ready(150'000)) << c.name << ": the child did not reach its point";
        const auto read = child.Read(before);
        child.Kill();
        const int status = child.Wait();
        ASSERT_EQ(read, static_cast<ssize_t>(sizeof before)) << c.name << ": the child ended with " << status;
        ASSERT_TRUE(WIFSIGNALED(status)) << c.name;
    }
    Core::Common::TimeMachine::SetTimelapse(Week + 120);
    {
        ComposedGame play(data, nullptr, nullptr, true);
        ASSERT_TRUE(play.EnterHome()) << c.name;
        ASSERT_TRUE(CloseTheEnd(play)) << c.name << ": the run, a window or a stored reward did not end";
        ExpectOneEnd(play, before.coins, c.name);
    }
    Core::Common::TimeMachine::SetTimelapse(0);
}

INSTANTIATE_TEST_SUITE_P(Points, LeaguesKillTest,
                         ::testing::Values(Case{"Queued", Point::Queued}, Case{"Leaders", Point::Leaders},
                                           Case{"Result", Point::Result}, Case{"League", Point::League}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
