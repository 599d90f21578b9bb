/*
 * Tests the way from a registration with the manager to a controller and on to a tournament run.
 * Setup registers four triggers that tests fire by hand and teaches the factory to build
 * controllers and models over the fixture's services. A test registers a config under a key, sends
 * the state change that lets registrations through, fires triggers and then checks status,
 * displays, events and log lines. Disposal finishes over later frames, so the loop must be stepped
 * before its results are checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/GameState/GameStateEvent.h"
#include "Core/Interface/GameState/InitState.h"
#include "Core/Triggers/Trigger.h"
#include "Core/Triggers/TriggerManager.h"
#include "Game/Tournaments/Tests/TournamentFixture.h"
#include "Game/Tournaments/TournamentController.h"
#include "Game/Tournaments/TournamentFactory.h"
#include "Game/Tournaments/TournamentManager.h"
#include "Game/Tournaments/TriggerTournamentController.h"

using namespace TournamentTesting;
using Core::Interface::GameState::GameStateEvent;
using Core::Interface::GameState::StateType;
using Core::Interface::Triggers::TriggerData;

namespace {

// Makes the inherited Fire callable from a test, so a trigger goes off exactly when the test wants
// it.
class TapTrigger final : public Core::Triggers::Trigger {
public:
    explicit TapTrigger(std::string id) : _id(std::move(id)) {}
    std::string ID() const override { return _id; }
    void FireNow() { Fire(); }

private:
    std::string _id;
};

// Serves only as a type from which to make a state that is not InitState; it needs no content.
class HomeState {};

// Names the trigger controller as its own while not being a TriggerTournamentSettings. The factory
// therefore finds a controller, and the mismatch comes to light only when that controller looks at
// its settings.
class OtherSettings final : public TournamentSettings {
public:
    std::string ControllerType() const override { return TriggerTournamentSettings::Controller; }
};

// Counts its displays.
class ShownModel final : public TournamentModel {
public:
    using TournamentModel::TournamentModel;
    int displays = 0;

protected:
    void OnDisplayed() override { ++displays; }
};

// A manager whose factory makes its controllers and models over the fixture's services.
class TournamentManagerTest : public TournamentFixture {
protected:
    void SetUp() override {
        TournamentFixture::SetUp();
        // These ids must match the ones Trigger() puts into the settings, or firing a tap would
        // reach no controller.
        for (const char* id : {"Produce", "Prepare", "Qualify", "Display"}) {
            taps.push_back(std::make_shared<TapTrigger>(id));
            triggers->Register(id, taps.back());
        }
        factory->RegisterControllerType(
            TriggerTournamentSettings::Controller, [this](auto profile, auto config, auto params) {
                auto controller = std::make_shared<TriggerTournamentController>(profile, config, params);
                controller->Set(dispatcher, factory);
                controller->SetTriggers(triggers, checker);
                return controller;
            });
        // Runs whenever a controller needs a model, long after setup. These models are not added
        // to the list that the base teardown disposes; their controllers look after them, which is
        // why teardown disposes the manager.
        factory->RegisterModelType("TournamentModel", [this](auto config, auto record, auto params) {
            auto model = std::make_shared<ShownModel>(config, record, params);
            model->Set(Services());
            Listen(model);
            return model;
        });
        // Listening is what lets the manager hear the state change sent by Ready. Without it,
        // registrations would stay queued.
        manager->Set(profile, catalog, factory);
        Listen(manager);
    }
    void TearDown() override {
        // The manager goes first and gets three frames to let its runs end, while the dispatcher
        // listeners and services are still in place. The base teardown then removes them.
        manager->Dispose();
        loop.StepFrames(3);
        TournamentFixture::TearDown();
    }
    // A duration of 0 leaves the timing out. With 3600 the spliced text is
    // "_timing":{"__type":"DurationTournamentTiming","Duration":3600}, including the comma that
    // Config relies on.
    std::shared_ptr<TournamentConfig> With(std::shared_ptr<TournamentSettings> settings,
                                           std::int64_t duration = 0) {
        auto config = Config(duration > 0 ? R"("_timing":{"__type":"DurationTournamentTiming","Duration":)" +
                                                std::to_string(duration) + "},"
                                          : std::string());
        config->SetSettings(std::move(settings));
        return config;
    }
    // The two flags decide whether a run is produced, and whether it is qualified, without a
    // trigger. With both false, a test has to fire "Produce" and then "Qualify" to get an active
    // run.
    static std::shared_ptr<TriggerTournamentSettings> Trigger(bool produce = true, bool qualify = true) {
        auto settings = std::make_shared<TriggerTournamentSettings>();
        settings->AutoProduce = produce;
        settings->AutoQualify = qualify;
        // Emptying the lists first leaves the hand-fired taps as the only triggers, whatever a new
        // settings object starts with.
        for (auto* list : {&settings->ProduceTriggers, &settings->PrepareTriggers, &settings->QualifyTriggers,
                           &settings->DisplayTriggers})
            list->clear();
        settings->ProduceTriggers.emplace_back("Produce");
        settings->PrepareTriggers.emplace_back("Prepare");
        settings->QualifyTriggers.emplace_back("Qualify");
        settings->DisplayTriggers.emplace_back("Display");
        return settings;
    }
    // Sends the state change that releases queued registrations. The default previous state is the
    // one that counts; passing another lets a test show that the change is then ignored.
    void Ready(StateType previous = StateType::Of<Core::Interface::GameState::InitState>()) {
        dispatcher->Dispatch(GameStateEvent(GameStateEvent::CHANGED, previous, StateType::Of<HomeState>()));
    }
    std::shared_ptr<TournamentProfile> Runs() { return profile->Get<TournamentProfile>(); }
    // Takes the key given to Register, not the tournament's name, and is null while that
    // tournament has no run.
    std::shared_ptr<ShownModel> Shown(const std::string& id) { return manager->TryGet<ShownModel>(id); }
    void Fire(const std::string& id) {
        for (auto& tap : taps)
            if (tap->ID() == id) tap->FireNow();
    }

    std::shared_ptr<Core::Triggers::TriggerManager> triggers =
        std::make_shared<Core::Triggers::TriggerManager>();
    std::vector<std::shared_ptr<TapTrigger>> taps;
    std::shared_ptr<TournamentFactory> factory = std::make_shared<TournamentFactory>();
    std::shared_ptr<TournamentCatalog> catalog = std::make_shared<TournamentCatalog>();
    std::shared_ptr<TournamentManager> manager = std::make_shared<TournamentManager>();
};

// A registration made before the game leaves InitState stays pending. Leaving it creates
// controllers for the catalog first and for the queue after that, and later registrations are
// answered at once.
TEST_F(TournamentManagerTest, RegistrationsWaitForTheFirstRealStateCatalogFirst) {
    auto catalogRun = With(Trigger(false));
    catalogRun->SetReference(TournamentReference("b0000000000000000000000000000002", "Catalog"));
    catalog->Tournaments().push_back(catalogRun);
    // A profile object separate from Runs(), so the check on the catalog controller's profile can
    // tell the two apart.
    auto bound = std::make_shared<TournamentProfile>();
    auto queued = manager->Register("live", bound, With(Trigger(false)));
    EXPECT_FALSE(queued.IsCompleted());
    EXPECT_TRUE(
        log.Contains("[Tournament] (live) Weekly (a0000000000000000000000000000001) is queued to register!"));
    // A second registration under a queued key is answered false at once, while the first stays
    // pending and can still succeed.
    EXPECT_FALSE(manager->Register("live", bound, With(Trigger(false))).Result());
    EXPECT_TRUE(log.Contains("is already queued to register!"));

    // The event type is right here, but the previous state is HomeState, so the queue must not
    // move.
    Ready(StateType::Of<HomeState>());
    EXPECT_FALSE(queued.IsCompleted()) << "only the change from the boot state";
    Ready();
    ASSERT_TRUE(queued.IsCompleted());
    EXPECT_TRUE(queued.Result());
    const auto controllers = manager->Controllers();
    ASSERT_EQ(controllers.size(), 2u);
    EXPECT_EQ(controllers[0]->Config(), catalogRun) << "the catalog first";
    EXPECT_EQ(controllers[0]->Profile(), Runs()) << "catalog tournaments share the profile's record";

    auto twice = manager->Register("live", bound, With(Trigger(false)));
    ASSERT_TRUE(twice.IsCompleted());
    EXPECT_FALSE(twice.Result());
    EXPECT_TRUE(
        log.Contains("[Tournament] (live) Weekly (a0000000000000000000000000000001) is already registered!"));
    EXPECT_EQ(manager->Controllers()[1], controllers[1]) << "the first controller stays";

    // Without settings there is no controller type to look up, so the factory has nothing to make
    // and the registration ends as false.
    auto odd = With(Trigger());
    odd->SetSettings(nullptr);
    EXPECT_FALSE(manager->Register("odd", bound, odd).Result());
    EXPECT_TRUE(log.Contains("[Tournament] Can not create odd"));

    // A queued registration that is dropped ends cancelled rather than pending for ever.
    auto early = std::make_shared<TournamentManager>();
    // This manager has been given no services and hears no state change, so the registration can
    // only wait in its queue.
    auto pending = early->Register("x", bound, With(Trigger()));
    early->Unregister("x");
    EXPECT_TRUE(pending.IsCanceled());
}

TEST_F(TournamentManagerTest, ByDefaultARunIsProducedInitiatedActivatedAndDisplayedAtRegistration) {
    Ready();
    // The settings are left at their defaults, unlike those from Trigger(). No trigger is fired in
    // this test, so all the steps checked below happen inside Register.
    auto settings = std::make_shared<TriggerTournamentSettings>();
    ASSERT_TRUE(manager->Register("t", Runs(), With(settings)).Result());
    auto model = Shown("t");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Status(), TournamentStatus::Active);
    EXPECT_EQ(model->displays, 1);
    EXPECT_EQ(recorder->lines,
              (std::vector<std::string>{TournamentEvent::INSTANCED, TournamentEvent::INITIATED,
                                        TournamentEvent::ACTIVATED}));
    // Looks a run up without a key. The predicate form below picks by a property of the model
    // instead, here its status.
    EXPECT_EQ(manager->GetModel<TournamentModel>(), model);
    std::shared_ptr<TournamentModel> found;
    EXPECT_TRUE(manager->TryGetModel<TournamentModel>(
        [](const TournamentModel& candidate) { return candidate.Status() == TournamentStatus::Active; },
        found));

    // Unregistering the running tournament ends its waits and disposes its run.
    auto completion = model->Completion();
    // The wait was taken out beforehand, and the local pointer keeps the model alive for the
    // checks. DESTROYED is sent during the call itself, whereas cancelling the wait and finishing
    // the disposal are checked only after two frames.
    manager->Unregister("t");
    EXPECT_EQ(recorder->lines.back(), TournamentEvent::DESTROYED);
    loop.StepFrames(2);
    EXPECT_TRUE(completion.IsCanceled());
    EXPECT_TRUE(model->IsDisposed());
    EXPECT_TRUE(log.Contains("[Tournament] Weekly controller is disposed!"));
}

// With both automatic steps off, registration makes a controller and no run. Each later step then
// needs its trigger, and a trigger fired out of turn has no effect.
TEST_F(TournamentManagerTest, ProduceAndQualifyTriggersTakeTheStepsLeftToThem) {
    Ready();
    ASSERT_TRUE(manager->Register("t", Runs(), With(Trigger(false, false))).Result());
    EXPECT_FALSE(Shown("t")) << "nothing produced";
    // There is no run yet, so neither trigger has anything to act on, and neither may be
    // remembered for the run produced later.
    Fire("Qualify");
    Fire("Display");
    EXPECT_FALSE(Shown("t"));

    // Producing also prepares and displays the run: the count is already 1 before "Display" is
    // fired again. Status stays Initial because qualifying was left to its own trigger.
    Fire("Produce");
    auto model = Shown("t");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Status(), TournamentStatus::Initial) << "prepared, not qualified";
    EXPECT_EQ(model->displays, 1);
    Fire("Produce");
    EXPECT_EQ(Shown("t"), model) << "a produce while running changes nothing";
    Fire("Qualify");
    EXPECT_EQ(model->Status(), TournamentStatus::Active);
    Fire("Display");
    EXPECT_EQ(model->displays, 2);

    // The phases are ended on the model itself, not through a trigger. The controller has to
    // notice the conclusion, dispose the run and let go of it, which takes the frames stepped
    // next.
    model->Complete();
    model->Conclude();
    loop.StepFrames(3);
    EXPECT_TRUE(model->IsDisposed());
    EXPECT_FALSE(Shown("t"));
    Fire("Display");
    EXPECT_EQ(model->displays, 2) << "the run's triggers went with it";
    Fire("Produce");
    ASSERT_TRUE(Shown("t"));
    // The first run's record stays in the profile after its model is gone, so the next run is
    // number 2.
    EXPECT_EQ(Shown("t")->Record()->Number(), 2);
}

// Two records of the same tournament are stored before registration, one finished and one active.
// The controller must pick up the active one rather than produce a new run.
TEST_F(TournamentManagerTest, UnfinishedRunsAreRestoredInTheirPhaseAndNotDisplayed) {
    auto runs = Runs();
    auto done = runs->Create(Weekly, TournamentRetention::KeepD30);
    done->SetStatus(TournamentStatus::Fulfill);
    auto active = runs->Create(Weekly, TournamentRetention::KeepD30);
    // "g1" is the GUID of the only segment in Config, so the stored choice is still valid and is
    // kept.
    active->SetSegmentGUID("g1");
    // Stamps and status together describe a run that had already been initiated and activated when
    // it was saved.
    active->SetInitiateTimestamp(100);
    active->SetActivateTimestamp(100);
    active->SetStatus(TournamentStatus::Active);
    Ready();
    ASSERT_TRUE(manager->Register("t", runs, With(Trigger())).Result());
    auto model = Shown("t");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Record(), active) << "the finished run is not restored";
    EXPECT_EQ(model->displays, 0);
    // The restored run sends the events of the phases it had already passed, so listeners see the
    // same sequence as for a new run.
    loop.StepFrames(1);
    EXPECT_EQ(recorder->lines,
              (std::vector<std::string>{TournamentEvent::INSTANCED, TournamentEvent::INITIATED,
                                        TournamentEvent::ACTIVATED}));
    EXPECT_TRUE(model->LeaderboardModel()) << "a restored active run has its leaderboard";

    // A restored unprepared run is prepared and qualified automatically.
    manager->Unregister("t");
    loop.StepFrames(2);
    // A new profile with one untouched record separates this case from the run above. Both
    // automatic steps are on, so the run reaches Active without a trigger, yet it is still not
    // displayed, because it was restored and not produced.
    auto fresh = std::make_shared<TournamentProfile>();
    fresh->Create(Weekly, TournamentRetention::KeepD30);
    ASSERT_TRUE(manager->Register("u", fresh, With(Trigger())).Result());
    ASSERT_TRUE(Shown("u"));
    EXPECT_EQ(Shown("u")->Status(), TournamentStatus::Active);
    EXPECT_EQ(Shown("u")->displays, 0);
}

TEST_F(TournamentManagerTest, AnExpiredRunWaitsInInitialUntilQualifiedThenCompletesWithinASecond) {
    Ready();
    ASSERT_TRUE(manager->Register("t", Runs(), With(Trigger(true, false), 3600)).Result());
    auto model = Shown("t");
    ASSERT_TRUE(model);
    // The clock jumps 7200 ahead against a duration of 3600, so the run's time is well over.
    // Stepping 2.5 seconds then shows that time alone does not move a run that was never
    // qualified.
    Core::Common::TimeMachine::SetTimelapse(7200);
    loop.StepSeconds(2.5);
    EXPECT_EQ(model->Status(), TournamentStatus::Initial);
    // Qualifying comes first even for an expired run. The end of its time is then noticed within
    // the 1.1 seconds stepped below, which takes the status to Result.
    Fire("Qualify");
    loop.StepSeconds(1.1);
    EXPECT_EQ(model->Status(), TournamentStatus::Result);
    loop.StepFrames(1);
    EXPECT_EQ(recorder->lines.back(), TournamentEvent::COMPLETED);
}

TEST_F(TournamentManagerTest, ARunThatCannotStartLeavesNoRecordAndOtherSettingsAreRefused) {
    Ready();
    auto gated = With(Trigger());
    // The replacement balance has leaderboard settings but no segments, so no segment can be
    // chosen and the model refuses to initialise.
    const_cast<TournamentBalance&>(gated->Balance()) = Core::Json::Json::Deserialize<TournamentBalance>(
        R"({"LeaderboardSettings":{"Real":false,"Bots":true,"Refresh":60}})");
    // Registration still succeeds, because its result speaks of the controller. That the run
    // failed to start shows only in the missing model, the log and the record count.
    ASSERT_TRUE(manager->Register("t", Runs(), gated).Result());
    EXPECT_FALSE(Shown("t"));
    EXPECT_TRUE(log.Contains("segment NOT determined!"));
    EXPECT_EQ(Runs()->Count(Weekly), 0) << "the record made for it is erased";

    // The factory accepts these settings by their controller type, so this registration also
    // returns true. The controller then logs the mismatch and makes no run.
    auto other = With(std::make_shared<OtherSettings>());
    ASSERT_TRUE(manager->Register("o", Runs(), other).Result());
    EXPECT_FALSE(Shown("o"));
    EXPECT_TRUE(log.Contains("[Tournament] TriggerTournamentSettings expected, but OtherSettings found!"));
}

// The manager's list holds the only reference to a run whose unregistration a trigger's
// action causes: the trigger manager's bindings must survive the controller going away.
TEST_F(TournamentManagerTest, ATriggerWhoseStepUnregistersItsOwnTournamentEndsCleanly) {
    Ready();
    ASSERT_TRUE(manager->Register("t", Runs(), With(Trigger(false))).Result());
    // A weak pointer, so the test itself does not keep the controller alive and the later
    // expired() check means something.
    std::weak_ptr<TournamentController> controller = manager->Controllers()[0];
    // Unregisters the tournament as soon as INSTANCED arrives. That event is sent while the
    // "Produce" trigger is still being handled, so the controller is removed from within its own
    // step.
    struct Leaver : Core::Events::HandlesEvents<Leaver> {
        static void DeclareHandlers(Core::Events::HandlerTable<Leaver>& t) {
            t.On(TournamentEvent::INSTANCED, &Leaver::On);
        }
        void On(TournamentEvent&) { manager->Unregister("t"); }
        std::shared_ptr<TournamentManager> manager;
    };
    auto leaver = std::make_shared<Leaver>();
    leaver->manager = manager;
    Listen(leaver);
    Fire("Produce");
    loop.StepFrames(3);
    EXPECT_TRUE(manager->Controllers().empty());
    EXPECT_TRUE(controller.expired());
    // The controller is gone by now. Firing its trigger once more checks that no binding to it is
    // left behind.
    Fire("Produce");
    // Gives back the extra reference to the manager, leaving the fixture in charge of its
    // lifetime.
    leaver->manager.reset();
}

}  // namespace
