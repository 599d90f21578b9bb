/*
 * Checks the link between a loadable campaign and the battlepass it registers, with real managers,
 * factory and dispatcher wired by hand instead of through a container. Campaign builds and
 * initialises a model, and the pass then appears in the battlepass manager under the campaign's
 * id. Ends are driven from either side: a concluded calendar pass completes its campaign some
 * frames later, and a completed campaign completes its pass. Handlers must be attached through
 * Listen before an event is dispatched, or its owner misses it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventHandler.h"
#include "Core/Interface/Content/ContentMutex.h"
#include "Core/Interface/GameState/GameStateEvent.h"
#include "Core/Interface/GameState/InitState.h"
#include "Core/Quorrel/Campaign.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Testing/MemoryProfile.h"
#include "Core/Triggers/TriggerManager.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Game/Battlepass/BattlepassFactory.h"
#include "Game/Battlepass/BattlepassManager.h"
#include "Game/Battlepass/BattlepassModel.h"
#include "Game/Battlepass/TriggerBattlepassController.h"
#include "Game/LoadableContent/LCInstaller.h"
#include "Game/LoadableContent/LoadableBattlepass.h"
#include "Game/LoadableContent/LoadableBattlepassModel.h"
#include "Game/Score/ScoreInstaller.h"

namespace Game::LoadableContent {
namespace {

using Core::Interface::Content::ContentMutex;
using Core::Interface::Content::ContentStatus;
using Game::Battlepass::BattlepassStatus;

// Stands for a state other than InitState, so that SetUp can announce a change away from
// InitState.
class HomeState {};

// Builds a pass with one score, one segment and the levels 0 and 10. The timing is passed in as
// raw JSON because it decides whether the pass's conclusion also ends its campaign.
std::shared_ptr<Game::Battlepass::BattlepassConfig> Pass(const std::string& guid, const std::string& timing) {
    auto config = Game::Battlepass::BattlepassConfig::FromJson(
        R"({"Reference":")" + guid + R"(","Retention":4,"Timing":)" + timing +
        R"(,"Settings":{"__type":"TriggerBattlepassSettings","AutoDisplay":false},
        "Balance":{"ScoreConfigs":[{"__type":"GameplayScoreConfig","_id":"s","_scoreReference":"5c000000000000000000000000000001"}],
          "Segmentation":[{"__type":"BattlepassSegment","GUID":"g1","ID":"all",
          "Config":{"__type":"BattlepassRewardConfig","Levels":[0,10]}}]}})");
    // Replaces the reference read from the JSON, which holds just the guid, with one that also
    // carries "Season".
    config->SetReference(Game::Battlepass::BattlepassReference(guid, "Season"));
    return config;
}

class LoadableBattlepassTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The JSON in Pass names its types through "__type", so the types must be registered
        // before a test builds a config.
        LCInstaller::RegisterTypes();
        Game::Score::ScoreInstaller::RegisterTypes();
        // Clears any time shift left by another test before now is read, as the distributions and
        // expected timestamps are computed from it.
        Core::Common::TimeMachine::SetTimelapse(0);
        now = Core::Common::TimeMachine::NowUnixSeconds(true);
        // Both factory functions capture the fixture and hand its own services to what they
        // create, in place of injection. They have to be registered before the first campaign is
        // initialised, since that is when a pass is created.
        factory->RegisterControllerType(
            Game::Battlepass::TriggerBattlepassSettings::Controller,
            [this](auto profile, auto config, auto params) {
                auto controller =
                    std::make_shared<Game::Battlepass::TriggerBattlepassController>(profile, config, params);
                controller->Set(dispatcher, factory);
                controller->SetTriggers(triggers, checker);
                return controller;
            });
        factory->RegisterModelType("BattlepassModel", [this](auto config, auto record, auto params) {
            auto model = std::make_shared<Game::Battlepass::BattlepassModel>(config, record, params);
            Game::Battlepass::BattlepassModel::Services services;
            services.Dispatcher = dispatcher;
            services.Checker = checker;
            services.Profile = profile;
            model->Set(services);
            return model;
        });
        manager->Set(profile, nullptr, factory);
        Listen(manager);
        // Sent after Listen, so that the manager receives the change of state.
        dispatcher->Dispatch(Core::Interface::GameState::GameStateEvent(
            Core::Interface::GameState::GameStateEvent::CHANGED,
            Core::Interface::GameState::StateType::Of<Core::Interface::GameState::InitState>(),
            Core::Interface::GameState::StateType::Of<HomeState>()));
    }
    // Campaigns are disposed while the manager still exists, so that they can unregister their
    // passes. The frames let the forgotten tasks finish before the models are released, and the
    // listeners go last. A campaign that a test has already disposed is disposed again here.
    void TearDown() override {
        for (auto& model : contents) model->Dispose().Forget();
        manager->Dispose();
        loop.StepFrames(3);
        contents.clear();
        for (const auto& handler : handlers) dispatcher->RemoveListener(handler);
    }
    template <class T>
    void Listen(const std::shared_ptr<T>& owner) {
        // The handler table is reached through the IEventHandlerOwner base, so one function serves
        // both the manager and the campaign models.
        std::shared_ptr<Core::Events::IEventHandlerOwner> handlerOwner = owner;
        handlerOwner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
            // Kept in the fixture because TearDown needs an equal handler to remove the listener.
            handlers.emplace_back(handlerOwner, "Project", method);
            dispatcher->AddListener(handlers.back());
        });
    }
    std::shared_ptr<LoadableBattlepassModel> Campaign(
        const std::string& id, std::shared_ptr<Game::Battlepass::BattlepassConfig> pass) {
        auto config = std::make_shared<LoadableBattlepassConfig>();
        config->SetBattlepassConfig(std::move(pass));
        // The main phase runs from one hour ago to one hour ahead, and the campaign itself ends an
        // hour after that.
        auto campaign = std::make_shared<Core::Quorrel::Campaign>(
            id, "SeasonPass", "season_pass", 1, 1, std::nullopt, Core::Quorrel::QuorrelStatus::ACTIVE,
            Core::Quorrel::Distribution("dated", now - 3600, now - 3600, now + 3600, now + 7200));
        auto model = std::make_shared<LoadableBattlepassModel>(
            campaign, config, std::make_shared<LoadableBattlepassRecord>(id));
        // Takes the place of injection and has to come before Initialize, which registers the pass
        // with this manager.
        model->SetManager(manager);
        Listen(model);
        contents.push_back(model);
        auto initialized = model->Initialize();
        loop.StepFrames(2);
        // The result is read only if the task has completed; one still pending after two frames
        // fails the check.
        EXPECT_TRUE(initialized.IsCompleted() && initialized.Result()) << id;
        return model;
    }

    Engine::Runtime::TestLoop loop;
    Engine::Log::LogCapture log;
    std::int64_t now = 0;
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher =
        std::make_shared<Core::Events::EventDispatcher>();
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Core::Requirements::RequirementChecker> checker =
        std::make_shared<Core::Requirements::RequirementChecker>();
    std::shared_ptr<Core::Triggers::TriggerManager> triggers =
        std::make_shared<Core::Triggers::TriggerManager>();
    std::shared_ptr<Game::Battlepass::BattlepassFactory> factory =
        std::make_shared<Game::Battlepass::BattlepassFactory>();
    std::shared_ptr<Game::Battlepass::BattlepassManager> manager =
        std::make_shared<Game::Battlepass::BattlepassManager>();
    // Holds the campaigns a test creates, so that they stay alive until TearDown has disposed
    // them.
    std::vector<std::shared_ptr<LoadableBattlepassModel>> contents;
    std::vector<Core::Events::EventHandler> handlers;
};

TEST_F(LoadableBattlepassTest, ACalendarPassRunsUnderItsCampaignAndCompletesItWhenItConcludes) {
    auto calendar = Campaign(
        "season_1", Pass("b0000000000000000000000000000001", R"({"__type":"CalendarBattlepassTiming"})"));
    auto fixed = Campaign("short_1", Pass("b0000000000000000000000000000002",
                                          R"({"__type":"DurationBattlepassTiming","Duration":3600})"));
    auto pass = manager->TryGet("season_1");
    ASSERT_TRUE(pass);
    EXPECT_EQ(pass->Status(), BattlepassStatus::Active);
    EXPECT_EQ(pass->ID(), "season_1") << "the campaign's id";
    // The calendar timing names no duration of its own: the 7200 seconds are the main phase, from
    // now - 3600 to now + 3600.
    EXPECT_EQ(pass->Duration(), 7200);
    // The mask is set on the campaign and read from the pass, then set on the pass and read from
    // the campaign, so both must work on the same value.
    calendar->SetMutex(ContentMutex::Reward | ContentMutex::UI);
    EXPECT_EQ(pass->Mutex(), ContentMutex::Reward | ContentMutex::UI) << "the whole mask";
    pass->SetMutex(ContentMutex::None);
    EXPECT_EQ(calendar->Mutex(), ContentMutex::None);

    pass->Complete();
    pass->Conclude();
    // The campaign is still open right after the conclusion, because its completion waits for a
    // later frame.
    EXPECT_FALSE(calendar->IsCompleted());
    loop.StepFrames(2);
    EXPECT_EQ(calendar->Status(), ContentStatus::Success);
    EXPECT_FALSE(fixed->IsCompleted()) << "another pass's conclusion";

    auto other = manager->TryGet("short_1");
    ASSERT_TRUE(other);
    // This time the conclusion belongs to the campaign's own pass, so its timing is the reason
    // that the campaign stays open.
    other->Complete();
    other->Conclude();
    loop.StepFrames(2);
    EXPECT_FALSE(fixed->IsCompleted()) << "a fixed-duration pass leaves the campaign to its own end";
    fixed->Dispose().Forget();
    loop.StepFrames(2);
    EXPECT_FALSE(manager->TryGet("short_1"));
}

TEST_F(LoadableBattlepassTest, TheCampaignsEndCompletesItsRunningPass) {
    auto content = Campaign(
        "season_1", Pass("b0000000000000000000000000000001", R"({"__type":"CalendarBattlepassTiming"})"));
    auto pass = manager->TryGet("season_1");
    ASSERT_TRUE(pass);
    // No frame is stepped before the checks: in this direction the pass is completed within the
    // call.
    content->Complete(ContentStatus::Timeout);
    EXPECT_GE(pass->Status(), BattlepassStatus::Result);
    // The campaign is ended an hour early, yet the record carries the planned end, now + 3600, and
    // not the moment of the call.
    EXPECT_EQ(pass->Record()->CompleteTimestamp(), now + 3600) << "dated at the main phase's end";
}

}  // namespace
}  // namespace Game::LoadableContent
