#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Core/ActionQueue/ActionQueue.h"
#include "Core/Common/Scene/EventSystemContainer.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/ActionQueue/QueueAction.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardProfile.h"
#include "Core/Rewards/RewardScreen.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/WithCancellation.h"
#include "Game/Tournaments/Leagues/LeaguesConfig.h"
#include "Game/Tournaments/Leagues/LeaguesModel.h"
#include "Game/Tournaments/Leagues/UI/LeaguesScreens.h"
#include "Game/Tournaments/TournamentManager.h"
#include "Game/Tournaments/TournamentRecord.h"

// The end of the shipped leagues run in the composed game, for the tests that interrupt it.
namespace Apps::Game::Composition::Testing::LeaguesEnd {

constexpr const char* Guid = "1ea90000000040000000000000000001";
constexpr std::int64_t Week = 604800;
// The shipped first place's reward and league 2's.
constexpr int PlaceCoins = 150;
constexpr int PromoCoins = 400;

// A popup ahead of the result that the player leaves open until released: it holds the queue.
class Holding final : public Core::Interface::ActionQueue::QueueAction {
public:
    void Release() { _released.TrySetResult(); }

protected:
    Engine::Tasks::Task<> OnExecute(Engine::Tasks::CancellationToken token) override {
        co_await Engine::Tasks::WithCancellation(_released.Task(), token);
    }

private:
    Engine::Tasks::CompletionSource<> _released;
};

// The popup queued at home and showing: it, or null.
inline std::shared_ptr<Holding> Hold(ComposedGame& play) {
    auto queue = play.Get<Core::ActionQueue::ActionQueue>();
    auto holding = std::make_shared<Holding>();
    queue->Enqueue("RestoreRewards", holding);
    return play.loop.StepUntil([&] { return holding->Initiation().IsCompleted(); }) ? holding : nullptr;
}

inline int Coins(const ComposedGame& play) {
    auto pack = play.Get<Core::Items::ItemManager>()->Get<Core::Items::ConsumablePack>(
        Core::Interface::Items::ItemReference("c01e5000000040000000000000000001", "coins"));
    return pack ? pack->Amount() : -1;
}

inline std::shared_ptr<::Game::Tournaments::TournamentRecord> FirstRun(const ComposedGame& play) {
    auto runs =
        play.Get<Core::Interface::Profile::IProfileManager>()->Get<::Game::Tournaments::TournamentProfile>();
    for (const auto& run : runs->Tournaments())
        if (run->Reference().AssetGUID() == Guid && run->Number() == 1) return run;
    return nullptr;
}

// The shipped run far ahead of its bots, and the day's windows taken at home ten minutes
// before its end (so that a restart on the day of the end opens none): the run, or null.
inline std::shared_ptr<::Game::Tournaments::Leagues::LeaguesModel> LeadTheRunHome(ComposedGame& play) {
    using namespace ::Game::Tournaments;
    if (!play.StepUntilSettled()) return nullptr;
    auto manager = play.Get<TournamentManager>();
    std::shared_ptr<Leagues::LeaguesModel> model;
    if (!play.loop.StepUntil([&] {
            model = std::dynamic_pointer_cast<Leagues::LeaguesModel>(manager->TryGet(Guid));
            return model && model->Leaderboard() != nullptr;
        }))
        return nullptr;
    model->SetScore(100000, std::nullopt, std::string("test"));
    Core::Common::TimeMachine::SetTimelapse(Week - 600);
    if (!play.EnterHomeAndCloseTheDaysWindows() || model->Status() != TournamentStatus::Active)
        return nullptr;
    return model;
}

// Closes, as the player would, every window of the run's end and every reward shown again
// until the run is concluded and no reward is left stored; false when that did not come.
inline bool CloseTheEnd(ComposedGame& play) {
    using namespace ::Game::Tournaments;
    auto run = FirstRun(play);
    auto rewards = play.Get<Core::Rewards::RewardManager>();
    return run && play.loop.StepUntil([&] {
        bool open = false;
        if (auto window = OpenWindow<Leagues::LeaguesLeadersScreen>()) {
            window->OnCloseClick();
            open = true;
        }
        if (auto window = OpenWindow<Leagues::LeaguesResultScreen>()) {
            window->OnCloseClick();
            open = true;
        }
        if (auto window = OpenWindow<Leagues::LeaguesLeagueScreen>()) {
            window->OnCloseClick();
            open = true;
        }
        if (auto window = OpenWindow<Core::Rewards::RewardScreen>()) {
            window->Take();
            open = true;
        }
        return !open && run->Status() == TournamentStatus::Fulfill && rewards->Profile()->Records().empty();
    });
}

// Each reward once, one league up once, the run's outcome kept, no run left in its result, no
// window of the end left open and the input not left blocked.
inline void ExpectOneEnd(ComposedGame& play, int coinsBefore, const std::string& name) {
    using namespace ::Game::Tournaments;
    play.loop.StepAtLeast(120);
    EXPECT_EQ(Coins(play), coinsBefore + PlaceCoins + PromoCoins) << name << ": each reward once";
    auto profile = play.Get<Core::Interface::Profile::IProfileManager>()->Get<Leagues::LeaguesProfile>();
    EXPECT_EQ(profile->CurrentLeague(), 2) << name << ": one league up, once";
    EXPECT_EQ(profile->MaximumLeague(), 2) << name;
    auto run = FirstRun(play);
    ASSERT_TRUE(run) << name;
    auto outcome = std::dynamic_pointer_cast<Leagues::LeaguesData>(run->Data());
    ASSERT_TRUE(outcome) << name;
    EXPECT_EQ(outcome->Result(), std::optional<std::string>("promotion")) << name;
    for (const auto& each :
         play.Get<Core::Interface::Profile::IProfileManager>()->Get<TournamentProfile>()->Tournaments())
        EXPECT_NE(each->Status(), TournamentStatus::Result) << name << ": run " << each->Number();
    EXPECT_FALSE(OpenWindow<Leagues::LeaguesLeadersScreen>() || OpenWindow<Leagues::LeaguesResultScreen>() ||
                 OpenWindow<Leagues::LeaguesLeagueScreen>() || OpenWindow<Core::Rewards::RewardScreen>())
        << name;
    auto input = Core::Common::EventSystemContainer::Instance();
    ASSERT_TRUE(input) << name;
    EXPECT_EQ(input->Counter(), 0) << name << ": input blocked";
}

}  // namespace Apps::Game::Composition::Testing::LeaguesEnd
