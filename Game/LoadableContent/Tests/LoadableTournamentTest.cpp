/*
 * Checks how a LoadableTournamentModel ties a tournament run to a campaign: starting it, sharing
 * dates and the usage flag, completing in either direction, and storing it in the campaign's
 * record. The fixture wires one dispatcher, factory and manager together; Campaign builds and
 * initialises a model, and the tests then fetch its run from the manager by campaign id. Both
 * sides talk through the dispatcher, so their handlers are attached first, and work that finishes
 * later needs frames stepped on the loop. Dates are offsets from the now read in SetUp.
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
#include "Core/Json/Json.h"
#include "Core/Quorrel/Campaign.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Testing/MemoryProfile.h"
#include "Core/Triggers/TriggerManager.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Game/LoadableContent/LCInstaller.h"
#include "Game/LoadableContent/LoadableTournament.h"
#include "Game/LoadableContent/LoadableTournamentModel.h"
#include "Game/Tournaments/TournamentEvent.h"
#include "Game/Tournaments/TournamentFactory.h"
#include "Game/Tournaments/TournamentManager.h"
#include "Game/Tournaments/TournamentModel.h"
#include "Game/Tournaments/TriggerTournamentController.h"

namespace Game::LoadableContent {
namespace {

using Core::Interface::Content::ContentMutex;
using Core::Interface::Content::ContentStatus;
using Game::Tournaments::TournamentStatus;

// Only its type is used, as the second state of the change event that SetUp dispatches.
class HomeState {};

// Shown past its main phase until it is disposed.
class GuaranteedModel final : public Game::Tournaments::TournamentModel {
public:
    using TournamentModel::TournamentModel;
    bool Guaranteed() const override { return true; }
};

// Both arguments are spliced into the JSON as they are: guid lands inside quotes and must need no
// escaping, while timing must be a complete JSON object such as Calendar or Fixed.
std::shared_ptr<Game::Tournaments::TournamentConfig> Tournament(const std::string& guid,
                                                                const std::string& timing) {
    auto config = std::make_shared<Game::Tournaments::TournamentConfig>(
        Core::Json::Json::Deserialize<Game::Tournaments::TournamentConfig>(
            R"({"_reference":")" + guid + R"(","_retention":4,"_timing":)" + timing +
            R"(,"_settings":{"__type":"TriggerTournamentSettings"},
            "_balance":{"LeaderboardSettings":{"Real":false,"Bots":true,"Refresh":60},
             "Segmentation":[{"__type":"TournamentSegment","ID":"all","GUID":"g1",
               "Boards":[{"__type":"LeaderboardConfig","ID":"board","Size":10}]}]}})"));
    // The name given here is where the run id "Weekly_1" comes from; a test that wants an unnamed
    // tournament replaces this reference afterwards.
    config->SetReference(Game::Tournaments::TournamentReference(guid, "Weekly"));
    return config;
}

class LoadableTournamentTest : public ::testing::Test {
protected:
    void SetUp() override {
        LCInstaller::RegisterTypes();
        // The shift is cleared before now is read, so a shift left over from elsewhere cannot move
        // the campaign dates built from it.
        Core::Common::TimeMachine::SetTimelapse(0);
        now = Core::Common::TimeMachine::NowUnixSeconds(true);
        factory->RegisterControllerType(
            Game::Tournaments::TriggerTournamentSettings::Controller,
            [this](auto profile, auto config, auto params) {
                auto controller =
                    std::make_shared<Game::Tournaments::TriggerTournamentController>(profile, config, params);
                controller->Set(dispatcher, factory);
                controller->SetTriggers(triggers, checker);
                return controller;
            });
        // The guaranteed flag is read when a run's model is created, not when this is registered,
        // so a test has to set it before it calls Campaign.
        factory->RegisterModelType("TournamentModel", [this](auto config, auto record, auto params) {
            std::shared_ptr<Game::Tournaments::TournamentModel> model =
                guaranteed ? std::make_shared<GuaranteedModel>(config, record, params)
                           : std::make_shared<Game::Tournaments::TournamentModel>(config, record, params);
            Game::Tournaments::TournamentModel::Services services;
            services.Dispatcher = dispatcher;
            services.Checker = checker;
            services.Profile = profile;
            model->Set(services);
            return model;
        });
        manager->Set(profile, nullptr, factory);
        // The manager has to be listening before the dispatch below, or it would miss the state
        // change.
        Listen(manager);
        dispatcher->Dispatch(Core::Interface::GameState::GameStateEvent(
            Core::Interface::GameState::GameStateEvent::CHANGED,
            Core::Interface::GameState::StateType::Of<Core::Interface::GameState::InitState>(),
            Core::Interface::GameState::StateType::Of<HomeState>()));
    }
    // Models are disposed before the manager, and the frames stepped next let the forgotten
    // disposal tasks go on while the objects and their listeners still exist. A campaign that a
    // test has already disposed is disposed a second time here, because contents still holds it.
    void TearDown() override {
        for (auto& model : contents) model->Dispose().Forget();
        manager->Dispose();
        loop.StepFrames(3);
        contents.clear();
        for (const auto& handler : handlers) dispatcher->RemoveListener(handler);
        Core::Common::TimeMachine::SetTimelapse(0);
    }
    // Registers one handler for each method the owner's event class lists, and keeps it in
    // handlers so that TearDown can remove the same ones. The conversion to the interface lets the
    // manager and the campaign models share this path.
    template <class T>
    void Listen(const std::shared_ptr<T>& owner) {
        std::shared_ptr<Core::Events::IEventHandlerOwner> handlerOwner = owner;
        handlerOwner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
            handlers.emplace_back(handlerOwner, "Project", method);
            dispatcher->AddListener(handlers.back());
        });
    }
    // A campaign of that tournament, its main phase from an hour ago to an hour on, initialised.
    std::shared_ptr<LoadableTournamentModel> Campaign(
        const std::string& id, std::shared_ptr<Game::Tournaments::TournamentConfig> tournament,
        std::shared_ptr<LoadableTournamentRecord> record = nullptr) {
        auto config = std::make_shared<LoadableTournamentConfig>();
        config->SetTournamentConfig(std::move(tournament));
        // The main phase runs from now - 3600 to now + 3600, which is 7200 seconds with half of
        // them left; the last date, now + 7200, lies an hour past its end.
        auto campaign = std::make_shared<Core::Quorrel::Campaign>(
            id, "Tournament", "tournament", 1, 1, std::nullopt, Core::Quorrel::QuorrelStatus::ACTIVE,
            Core::Quorrel::Distribution("dated", now - 3600, now - 3600, now + 3600, now + 7200));
        // A record passed in stands for saved progress; without one the campaign starts with an
        // empty record under its own id.
        if (!record) record = std::make_shared<LoadableTournamentRecord>(id);
        auto model = std::make_shared<LoadableTournamentModel>(campaign, config, record);
        // The manager and the listeners are in place before Initialize, so the model can register
        // its run and hear the events raised while it starts.
        model->SetManager(manager);
        Listen(model);
        contents.push_back(model);
        auto initialized = model->Initialize();
        loop.StepFrames(2);
        // Result is read only once the task has completed. EXPECT is used because a gtest ASSERT
        // cannot return from a function that yields a value.
        EXPECT_TRUE(initialized.IsCompleted() && initialized.Result()) << id;
        return model;
    }

    // Declared first, so it is built before the other members and destroyed after them.
    Engine::Runtime::TestLoop loop;
    Engine::Log::LogCapture log;
    // Unix seconds, read once for each test.
    std::int64_t now = 0;
    bool guaranteed = false;
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher =
        std::make_shared<Core::Events::EventDispatcher>();
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Core::Requirements::RequirementChecker> checker =
        std::make_shared<Core::Requirements::RequirementChecker>();
    std::shared_ptr<Core::Triggers::TriggerManager> triggers =
        std::make_shared<Core::Triggers::TriggerManager>();
    std::shared_ptr<Game::Tournaments::TournamentFactory> factory =
        std::make_shared<Game::Tournaments::TournamentFactory>();
    std::shared_ptr<Game::Tournaments::TournamentManager> manager =
        std::make_shared<Game::Tournaments::TournamentManager>();
    // Keeps the campaigns alive until TearDown has disposed them and stepped the loop.
    std::vector<std::shared_ptr<LoadableTournamentModel>> contents;
    std::vector<Core::Events::EventHandler> handlers;
};

// Carries no duration, so the run takes its dates from the campaign; Fixed brings its own 3600
// seconds instead.
constexpr const char* Calendar = R"({"__type":"CalendarTournamentTiming"})";
constexpr const char* Fixed = R"({"__type":"DurationTournamentTiming","Duration":3600})";

TEST_F(LoadableTournamentTest, ACalendarRunFollowsItsCampaignsMainPhaseAndItsUsageFlag) {
    auto content = Campaign("weekly_1", Tournament("a0000000000000000000000000000001", Calendar));
    // Lookup goes by the campaign id, which is not the run's own ID: here they differ in the
    // capital letter.
    auto run = manager->TryGet("weekly_1");
    ASSERT_TRUE(run);
    EXPECT_EQ(run->Status(), TournamentStatus::Active) << "registered and started by its trigger settings";
    EXPECT_EQ(run->LiveopsCampaign(), std::optional<std::string>("weekly_1"));
    EXPECT_EQ(run->Campaign(), "weekly_1");
    EXPECT_EQ(run->ID(), "Weekly_1") << "the tournament timer's own id";
    auto unnamed = Tournament("a0000000000000000000000000000003", Calendar);
    unnamed->SetReference(Game::Tournaments::TournamentReference("a0000000000000000000000000000003"));
    Campaign("monthly_1", unnamed);
    ASSERT_TRUE(manager->TryGet("monthly_1"));
    EXPECT_EQ(manager->TryGet("monthly_1")->ID(), "tournament_1") << "named after the campaign's content";
    // From now - 3600 to now + 3600 makes 7200. The countdown below gets two seconds of tolerance
    // because the clock may move on after SetUp.
    EXPECT_EQ(run->Duration(), 7200);
    EXPECT_NEAR(static_cast<double>(run->Countdown()), 3600.0, 2.0);
    EXPECT_EQ(content->TypedRecord()->Tournament()->Tournaments().size(), 1u)
        << "runs live in the campaign's record";

    // The campaign's mutex is a set of flags and the run's is a single bool that mirrors Usage.
    // Reward alone leaves the run's false, and setting then clearing the run's adds and removes
    // Usage without touching Reward.
    content->SetMutex(ContentMutex::Reward);
    EXPECT_FALSE(run->Mutex()) << "only the usage flag counts";
    run->SetMutex(true);
    EXPECT_EQ(content->Mutex(), ContentMutex::Reward | ContentMutex::Usage);
    run->SetMutex(false);
    EXPECT_EQ(content->Mutex(), ContentMutex::Reward);

    // The campaign's end completes the run, dated at the main phase's end.
    content->Complete(ContentStatus::Timeout);
    EXPECT_EQ(run->Status(), TournamentStatus::Result);
    EXPECT_EQ(run->Record()->CompleteTimestamp(), now + 3600);
}

// Two campaigns share the dispatcher, so this also shows that a conclusion reaches only the
// campaign whose tournament it belongs to.
TEST_F(LoadableTournamentTest, AConcludedCalendarRunCompletesItsCampaignOneFrameLater) {
    auto calendar = Campaign("weekly_1", Tournament("a0000000000000000000000000000001", Calendar));
    auto fixed = Campaign("daily_1", Tournament("a0000000000000000000000000000002", Fixed));
    auto run = manager->TryGet("weekly_1");
    ASSERT_TRUE(run);
    run->Complete();
    run->Conclude();
    // Checked before any frame is stepped: Conclude has already returned, yet the campaign must
    // still be open.
    EXPECT_FALSE(calendar->IsCompleted()) << "after every other handler of the event";
    EXPECT_FALSE(fixed->IsCompleted()) << "another config's conclusion";
    loop.StepFrames(2);
    EXPECT_TRUE(calendar->IsCompleted());
    EXPECT_EQ(calendar->Status(), ContentStatus::Success);

    auto daily = manager->TryGet("daily_1");
    ASSERT_TRUE(daily);
    daily->Complete();
    daily->Conclude();
    loop.StepFrames(2);
    EXPECT_FALSE(fixed->IsCompleted()) << "a fixed-duration run leaves the campaign to its own end";

    // Disposal unregisters the tournament.
    fixed->Dispose().Forget();
    loop.StepFrames(2);
    EXPECT_FALSE(manager->TryGet("daily_1"));
    // The name is Weekly even for the daily campaign, since Tournament gives that name to the
    // configs it builds.
    EXPECT_TRUE(log.Contains("[Tournament] Weekly controller is disposed!"));
}

TEST_F(LoadableTournamentTest, AGuaranteedRunKeepsItsEndedCampaignUntilItIsDisposed) {
    guaranteed = true;
    auto content = Campaign("weekly_1", Tournament("a0000000000000000000000000000001", Calendar));
    auto run = manager->TryGet("weekly_1");
    ASSERT_TRUE(run);
    // Moves the clock to about now + 7200, past the main phase's end at now + 3600, so only the
    // guaranteed run can be holding the campaign open.
    Core::Common::TimeMachine::SetTimelapse(7200);
    EXPECT_FALSE(content->IsExpired()) << "still shown";
    manager->Unregister("weekly_1");
    loop.StepFrames(2);
    EXPECT_TRUE(run->IsDisposed());
    EXPECT_TRUE(content->IsExpired());
}

TEST_F(LoadableTournamentTest, ARunRestoredConcludedIsNotCompletedAgain) {
    auto record = std::make_shared<LoadableTournamentRecord>("weekly_1");
    const auto reference =
        Game::Tournaments::TournamentReference("a0000000000000000000000000000001", "Weekly");
    // Stored under the same guid and name as the config below, so it counts as that tournament's
    // earlier run.
    auto done = record->Tournament()->Create(reference, Game::Tournaments::TournamentRetention::KeepD30);
    done->SetStatus(TournamentStatus::Fulfill);
    done->SetConcludeTimestamp(now - 10);
    auto settings = std::make_shared<Game::Tournaments::TriggerTournamentSettings>();
    // Without this the settings would start a new run, and the failed lookup below would say
    // nothing about the stored one.
    settings->AutoProduce = false;
    auto tournament = Tournament("a0000000000000000000000000000001", Calendar);
    tournament->SetSettings(settings);
    auto content = Campaign("weekly_1", tournament, record);
    EXPECT_FALSE(manager->TryGet("weekly_1")) << "a concluded run is not restored";
    // In the first test this call stamped a live run with now + 3600; here the Fulfill status and
    // the now - 10 timestamp must survive it.
    content->Complete(ContentStatus::Timeout);
    EXPECT_EQ(done->Status(), TournamentStatus::Fulfill);
    EXPECT_EQ(done->ConcludeTimestamp(), now - 10);

    // The campaign's runs are kept inside its record.
    const auto json = Core::Json::Json::Serialize(*record);
    // A plain text search, so it depends on the serializer writing no spaces between these keys.
    // Reading the text back then shows that the run survives the round trip.
    EXPECT_NE(json.find(R"("Tournament":{"Tournaments":[)"), std::string::npos) << json;
    auto read = Core::Json::Json::Deserialize<LoadableTournamentRecord>(json);
    EXPECT_EQ(read.Tournament()->Tournaments().size(), 1u);
}

}  // namespace
}  // namespace Game::LoadableContent
