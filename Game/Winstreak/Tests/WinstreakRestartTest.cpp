// The game killed in a checkpoint's claim and in the end reward, and the clock moved past the
// main phase's end and back: each next start runs over what the profile file held at that
// moment, and every reward is paid exactly once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Interface/GameState/StateType.h"
#include "Core/Json/Json.h"
#include "Core/Rewards/RewardProfile.h"
#include "Game/Interface/Progression/ProgressionEvent.h"
#include "Game/Winstreak/Tests/WinstreakFixture.h"
#include "Game/Winstreak/WinstreakResultQueueAction.h"

namespace Game::Winstreak::Testing {
namespace {

struct MetaState {};

// What the profile file holds: the campaign's record and the stored rewards, as saved.
struct Saved {
    std::string record;
    std::string rewards;
};

class WinstreakRestartTest : public WinstreakFixture {
protected:
    const std::string ladder = Config(Segment("a", {1, 1, 1}));

    Saved Save(WinstreakModel& model) const {
        return {Core::Json::Json::Serialize(*model.TypedRecord()),
                Core::Json::Json::Serialize(*rewards->Profile())};
    }
    // A process of its own over the stored rewards: nothing of an earlier one answers any more.
    void Boot(const std::string& storedRewards = "{}") {
        rewards->Dispose();
        Core::Events::RemoveContainerHandlers(*dispatcher, *container);
        dispatcher = std::make_shared<Core::Events::EventDispatcher>();
        container = Engine::Container::Container::CreateRoot();
        profile = std::make_shared<Core::Testing::MemoryProfile>();
        auto stored = std::make_shared<Core::Rewards::RewardProfile>();
        Core::Json::Json::PopulateObject(storedRewards, *stored);
        profile->Store(stored);
        provider = std::make_shared<Core::Items::Testing::MemoryItemProvider>(
            "TestProvider", std::vector<Core::Interface::Items::ItemReference>{Coins, Booster});
        items = std::make_shared<Core::Items::ItemManager>();
        items->SetDispatcher(dispatcher);
        items->Register(provider);
        queue = std::make_shared<RecordingQueue>();
        screens.clear();
        windows.clear();
        rewards = std::make_shared<Core::Rewards::RewardManager>();
        rewards->Set(profile, items, queue);
        rewards->SetPresenter(
            [this](const Core::Rewards::RewardManager::ScreenPtr& screen) { screens.push_back(screen); });
        rewards->Initialize();
    }
    // The next start over the saved data; the coins the killed process granted count in `paid`.
    std::shared_ptr<WinstreakModel> Restart(const Saved& saved) {
        paid += Held(Coins);
        // What the killed process left waiting dies with it; the saved data stays as it was.
        for (const auto& action : queue->actions) action->Terminate();
        queue->actions.clear();
        for (const auto& screen : screens) {
            screen->HideInitiationSource->TrySetCanceled();
            screen->HideCompletionSource->TrySetCanceled();
        }
        loop.StepFrames(2);
        Boot(saved.rewards);
        auto record = std::make_shared<LoadableWinstreakRecord>("winstreak_1");
        Core::Json::Json::PopulateObject(saved.record, *record);
        auto model = Make(ladder, record);
        EXPECT_TRUE(initialized);
        // Home again: the reward manager offers what an interrupted run left stored.
        rewards->Produce(Core::Interface::GameState::StateType::Of<MetaState>());
        return model;
    }
    // Runs every queued action and takes every reward screen, as the player would.
    void TakeAll() {
        for (std::size_t index = 0; index < queue->actions.size(); ++index) {
            auto action = queue->actions[index];
            if (auto result = std::dynamic_pointer_cast<WinstreakResultQueueAction>(action))
                result->SetRewardManager(rewards);
            action->Execute({}).Forget();
            loop.StepFrames(2);
        }
        queue->actions.clear();
        queue->priorities.clear();
        TakeScreens();
    }
    void TakeScreens() {
        for (const auto& screen : screens) {
            screen->HideInitiationSource->TrySetResult();
            screen->HideCompletionSource->TrySetResult();
        }
        loop.StepFrames(3);
    }
    void EndCampaign(WinstreakModel& model, std::int64_t after = 60) {
        clock->SetNow(Core::Common::UtcDateTime(std::chrono::seconds(MainTill + after)));
        model.Complete(Game::ExportedContent::ContentStatus::Timeout);
        loop.StepFrames(2);
    }
    int Paid() const { return paid + Held(Coins); }

    int paid = 0;
};

TEST_F(WinstreakRestartTest, AKillDuringACheckpointClaimPaysItOnceAfterTheRestart) {
    for (const bool granted : {false, true}) {
        SCOPED_TRACE(granted ? "killed after the grant" : "killed with its reward screen up");
        paid = 0;
        Boot();
        auto model = Make(ladder);
        model->Start("test", false);
        model->OnWin();
        ASSERT_NE(model->ClaimReward(0), nullptr);
        if (granted) TakeScreens();
        EXPECT_EQ(Held(Coins), granted ? 100 : 0);
        EXPECT_EQ(Stored(), granted ? 0u : 1u);

        auto again = Restart(Save(*model));
        model.reset();
        TakeAll();
        EXPECT_EQ(Paid(), 100) << "the claim, once";
        EXPECT_EQ(again->ClaimReward(0), nullptr) << "the ladder does not claim it again";
        again->OnWin();
        ASSERT_NE(again->ClaimReward(1), nullptr);
        TakeScreens();
        EndCampaign(*again);
        TakeAll();
        EXPECT_EQ(Paid(), 100 + 200);
        EXPECT_EQ(Stored(), 0u);
    }
}

TEST_F(WinstreakRestartTest, AKillDuringTheEndRewardPaysItOnceAfterTheRestart) {
    enum class Point { Stored, Shown, Granted };
    for (const auto point : {Point::Stored, Point::Shown, Point::Granted}) {
        SCOPED_TRACE(static_cast<int>(point));
        paid = 0;
        Boot();
        auto model = Make(ladder);
        model->Start("test", false);
        model->OnWin();
        model->OnWin();
        EndCampaign(*model);
        ASSERT_EQ(queue->priorities, std::vector<std::string>{WinstreakModel::ResultPriority});
        if (point != Point::Stored) {
            auto action = std::dynamic_pointer_cast<WinstreakResultQueueAction>(queue->actions.front());
            action->SetRewardManager(rewards);
            action->Execute({}).Forget();
            loop.StepFrames(2);
            ASSERT_EQ(screens.size(), 1u);
        }
        if (point == Point::Granted) TakeScreens();
        EXPECT_EQ(Held(Coins), point == Point::Granted ? 300 : 0);

        logged.ClearEvents();
        auto again = Restart(Save(*model));
        model.reset();
        EXPECT_TRUE(again->IsCompleted());
        EndCampaign(*again);
        TakeAll();
        EXPECT_EQ(Paid(), 100 + 200) << "checkpoints 0 and 1, once";
        EXPECT_EQ(Stored(), 0u);
        EXPECT_TRUE(Events("winstreak_milestone_reward").empty()) << "nothing reckoned again";
    }
}

// Past the end the campaign closes and pays what was reached; moved back into the main phase,
// the closed campaign counts no more wins, shows no widget and pays nothing again, in that
// process and after a restart.
TEST_F(WinstreakRestartTest, TheClockMovedPastTheEndAndBackPaysTheEndOnce) {
    auto model = Make(ladder);
    model->Start("test", false);
    model->OnWin();
    ASSERT_NE(model->ClaimReward(0), nullptr);
    TakeScreens();
    model->OnWin();
    EndCampaign(*model);
    TakeAll();
    EXPECT_EQ(Paid(), 100 + 200);

    const auto back = [&] {
        clock->SetNow(Core::Common::UtcDateTime(std::chrono::seconds(MainTill - 3600)));
        dispatcher->Dispatch(Game::Interface::Progression::ProgressionEvent(
            Game::Interface::Progression::ProgressionEvent::PUBLISH, 5, 1, 0));
    };
    back();
    EXPECT_FALSE(model->IsExpired());
    EXPECT_EQ(model->Record()->CurrentCheckpoint(), 2) << "a win after the end does not count";
    EXPECT_EQ(model->GetWidget(), nullptr);

    auto again = Restart(Save(*model));
    model.reset();
    back();
    EXPECT_EQ(again->Record()->CurrentCheckpoint(), 2);
    EXPECT_EQ(again->GetWidget(), nullptr);
    EXPECT_EQ(again->ClaimReward(1), nullptr);
    EndCampaign(*again);
    TakeAll();
    EXPECT_EQ(Paid(), 100 + 200);
    EXPECT_EQ(Stored(), 0u);
}

}  // namespace
}  // namespace Game::Winstreak::Testing
