// The end of the shipped leagues run interrupted at each step, by leaving home for a level and
// coming back, or by the network lost and later regained: each reward is paid once, the
// league moves once, every window can be closed and the run ends concluded.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/LeaguesEnd.h"
#include "Apps/Game/Composition/Tests/LevelInGame.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Engine/Device/Network.h"
#include "Game/Tournaments/Leagues/UI/LeaguesScreen.h"
#include "Game/Tournaments/Leagues/UI/LeaguesScreens.h"
#include "Game/Tournaments/Leagues/UI/LeaguesSwitchButton.h"

namespace {

using Apps::Game::Composition::Testing::ComposedGame;
using Apps::Game::Composition::Testing::OpenWindow;
using namespace Apps::Game::Composition::Testing::LeaguesEnd;
using namespace ::Game::Tournaments;
using namespace ::Game::Tournaments::Leagues;

// The end reached away from home or offline (End), with the leagues window open (Board), its
// result reckoned and queued behind a popup (Queued), and each window of the result.
enum class Step : int { End, Board, Queued, Leaders, Result, League };
enum class Interruption : int { Leave, Offline };

struct Case {
    const char* name;
    Step step;
    Interruption interruption;
};
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class LeaguesInterruptTest : public ::testing::TestWithParam<Case> {
protected:
    void TearDown() override {
        Engine::Device::Network::SetOverride(std::nullopt);
        Core::Common::TimeMachine::SetTimelapse(0);
    }
};

bool InLevel(ComposedGame& play) {
    Apps::Game::Composition::Testing::EnterLevel(*play.game, 1);
    return play.loop.StepUntil(
        [&] { return play.game->StateName() == "CoreState" && !play.game->InTransition(); });
}

TEST_P(LeaguesInterruptTest, TheRunsEndPaysOnceMovesTheLeagueOnceAndClosesWhateverInterruptsIt) {
    const Case& c = GetParam();
    ComposedGame play(std::string("leagues-interrupt-") + c.name);
    auto model = LeadTheRunHome(play);
    ASSERT_TRUE(model) << c.name;
    const int before = Coins(play);
    auto profile = play.Get<Core::Interface::Profile::IProfileManager>()->Get<LeaguesProfile>();

    if (c.step == Step::End) {
        // The run ends away from home, or offline at home: nothing is reckoned or shown.
        if (c.interruption == Interruption::Leave) {
            ASSERT_TRUE(InLevel(play)) << c.name;
        } else {
            Engine::Device::Network::SetOverride(Engine::Device::Reachability::NotReachable);
        }
        Core::Common::TimeMachine::SetTimelapse(Week + 60);
        ASSERT_TRUE(play.loop.StepUntil([&] { return model->Status() == TournamentStatus::Result; }))
            << c.name;
        play.loop.StepAtLeast(60);
        EXPECT_FALSE(model->Data()->Result()) << c.name << ": not reckoned";
        EXPECT_EQ(profile->CurrentLeague(), 1) << c.name;
        EXPECT_FALSE(OpenWindow<LeaguesLeadersScreen>()) << c.name;
        // Online again, the next entry into home shows the result.
        Engine::Device::Network::SetOverride(std::nullopt);
        if (c.interruption == Interruption::Offline) {
            play.loop.StepAtLeast(30);
            EXPECT_FALSE(model->Data()->Result()) << c.name << ": not before a change of state";
            ASSERT_TRUE(InLevel(play)) << c.name;
        }
    } else if (c.step == Step::Board) {
        // The result waits for the leagues window to hide; the level tears it down instead.
        auto tab = Apps::Game::Composition::Testing::FirstOfType<LeaguesSwitchButton>();
        ASSERT_TRUE(tab) << c.name;
        tab->Switch();
        ASSERT_TRUE(play.loop.StepUntil([&] { return OpenWindow<LeaguesScreen>() != nullptr; })) << c.name;
        Core::Common::TimeMachine::SetTimelapse(Week + 60);
        ASSERT_TRUE(play.loop.StepUntil([&] { return model->Status() == TournamentStatus::Result; }))
            << c.name;
        play.loop.StepAtLeast(60);
        EXPECT_FALSE(OpenWindow<LeaguesLeadersScreen>() || model->IsConcluded()) << c.name;
        ASSERT_TRUE(InLevel(play)) << c.name;
        EXPECT_FALSE(OpenWindow<LeaguesScreen>()) << c.name;
    } else if (c.step == Step::Queued) {
        auto holding = Hold(play);
        ASSERT_TRUE(holding) << c.name;
        Core::Common::TimeMachine::SetTimelapse(Week + 60);
        ASSERT_TRUE(play.loop.StepUntil([&] { return model->Data()->Result().has_value(); })) << c.name;
        EXPECT_EQ(profile->CurrentLeague(), 2) << c.name << ": moved when reckoned";
        if (c.interruption == Interruption::Leave) {
            // The level drops the queued result; home reckons it again from what it kept.
            ASSERT_TRUE(InLevel(play)) << c.name;
            EXPECT_FALSE(model->IsConcluded()) << c.name;
        } else {
            // Offline the popup closes and the result runs all the same.
            Engine::Device::Network::SetOverride(Engine::Device::Reachability::NotReachable);
            holding->Release();
            ASSERT_TRUE(CloseTheEnd(play)) << c.name << ": offline";
            Engine::Device::Network::SetOverride(std::nullopt);
        }
    } else {
        Core::Common::TimeMachine::SetTimelapse(Week + 60);
        // The windows before the step are closed as the player would.
        std::shared_ptr<LeaguesLeadersScreen> leaders;
        ASSERT_TRUE(play.loop.StepUntil([&] {
            return (leaders = OpenWindow<LeaguesLeadersScreen>()) != nullptr;
        })) << c.name;
        if (c.step != Step::Leaders) {
            leaders->OnCloseClick();
            std::shared_ptr<LeaguesResultScreen> result;
            ASSERT_TRUE(play.loop.StepUntil([&] {
                return (result = OpenWindow<LeaguesResultScreen>()) != nullptr;
            })) << c.name;
            if (c.step == Step::League) {
                result->OnCloseClick();
                ASSERT_TRUE(play.loop.StepUntil([&] { return OpenWindow<LeaguesLeagueScreen>() != nullptr; }))
                    << c.name;
            }
        }
        leaders.reset();
        EXPECT_TRUE(model->IsConcluded()) << c.name;
        if (c.interruption == Interruption::Leave) {
            ASSERT_TRUE(InLevel(play)) << c.name;
            EXPECT_FALSE(OpenWindow<LeaguesLeadersScreen>() || OpenWindow<LeaguesResultScreen>() ||
                         OpenWindow<LeaguesLeagueScreen>())
                << c.name << ": the level closed the home's windows";
        } else {
            // Offline the windows still close, and whatever they hold is granted.
            Engine::Device::Network::SetOverride(Engine::Device::Reachability::NotReachable);
            ASSERT_TRUE(CloseTheEnd(play)) << c.name << ": offline";
            EXPECT_EQ(Coins(play), before + PlaceCoins + PromoCoins) << c.name;
            Engine::Device::Network::SetOverride(std::nullopt);
        }
    }
    ASSERT_TRUE(play.EnterHome()) << c.name;
    ASSERT_TRUE(CloseTheEnd(play)) << c.name << ": the run, a window or a stored reward did not end";
    ExpectOneEnd(play, before, c.name);
}

INSTANTIATE_TEST_SUITE_P(Steps, LeaguesInterruptTest,
                         ::testing::Values(Case{"LeftBeforeTheEnd", Step::End, Interruption::Leave},
                                           Case{"LeftInTheBoard", Step::Board, Interruption::Leave},
                                           Case{"LeftWhileQueued", Step::Queued, Interruption::Leave},
                                           Case{"LeftInTheLeaders", Step::Leaders, Interruption::Leave},
                                           Case{"LeftInTheResult", Step::Result, Interruption::Leave},
                                           Case{"LeftInTheLeague", Step::League, Interruption::Leave},
                                           Case{"OfflineAtTheEnd", Step::End, Interruption::Offline},
                                           Case{"OfflineWhileQueued", Step::Queued, Interruption::Offline},
                                           Case{"OfflineInTheLeaders", Step::Leaders, Interruption::Offline},
                                           Case{"OfflineInTheResult", Step::Result, Interruption::Offline},
                                           Case{"OfflineInTheLeague", Step::League, Interruption::Offline}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
