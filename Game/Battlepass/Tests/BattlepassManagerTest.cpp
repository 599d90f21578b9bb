/*
 * Checks how registered passes come to life, move through their phases and go away when a manager,
 * its factory-made controllers and their models work together. A registration goes to the manager,
 * which builds a controller through the factory; the controller produces or restores a run's
 * record and wraps it in a model, whose events land in the fixture's recorder. Registrations are
 * held until the game leaves its boot state, so Ready() has to come before a controller can be
 * fetched from the manager. Queue, rewards and loop belong to the fixture, and effects are often
 * visible only after the loop has been stepped.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/GameState/GameStateEvent.h"
#include "Core/Interface/GameState/InitState.h"
#include "Core/Interface/UI/IUIModuleInjection.h"
#include "Core/Triggers/Trigger.h"
#include "Core/Triggers/TriggerManager.h"
#include "Core/UI/Injection/InjectionData.h"
#include "Game/Battlepass/BattlepassController.h"
#include "Game/Battlepass/BattlepassFactory.h"
#include "Game/Battlepass/BattlepassManager.h"
#include "Game/Battlepass/Tests/BattlepassFixture.h"
#include "Game/Battlepass/TriggerBattlepassController.h"

using namespace BattlepassTesting;
using Core::Interface::GameState::GameStateEvent;
using Core::Interface::GameState::StateType;

namespace {

class TapTrigger final : public Core::Triggers::Trigger {
public:
    std::string ID() const override { return "TapTrigger"; }
    void FireNow() { Fire(); }
};

class HomeState {};

// Names the same controller type as TriggerBattlepassSettings without deriving from it, so a
// TriggerBattlepassController given these settings finds the wrong class and logs both names.
class OtherSettings final : public BattlepassSettings {
public:
    std::string ControllerType() const override { return TriggerBattlepassSettings::Controller; }
};

// A manager whose factory makes its controllers and models over the fixture's services.
class BattlepassManagerTest : public BattlepassFixture {
protected:
    void SetUp() override {
        BattlepassFixture::SetUp();
        triggers->Register("TapTrigger", tap);
        // The lambda supplies dispatcher, factory, triggers and checker before the controller
        // leaves it, so the manager gets one that is ready to install. It captures the fixture by
        // raw pointer, so the factory must not be used after the fixture is gone.
        factory->RegisterControllerType(
            TriggerBattlepassSettings::Controller, [this](auto profile, auto config, auto params) {
                auto controller = std::make_shared<TriggerBattlepassController>(profile, config, params);
                controller->Set(dispatcher, factory);
                controller->SetTriggers(triggers, checker);
                return controller;
            });
        factory->RegisterModelType("BattlepassModel", [this](auto config, auto record, auto params) {
            auto model = std::make_shared<BattlepassModel>(config, record, params);
            model->Set(Services());
            // Joins the model to the fixture's listeners, which lets it hear dispatched events and
            // also keeps a shared reference to it; tests on the model's lifetime have to reckon
            // with that reference.
            Listen(model);
            return model;
        });
        // The catalog is handed over empty. Its passes are registered when the boot state ends, so
        // a test can still add some before Ready().
        manager->Set(profile, catalog, factory);
        Listen(manager);
    }
    void TearDown() override {
        // The manager goes first, while the fixture's services still exist, and the frames let the
        // disposal that it starts run out before the base class tears those services down.
        manager->Dispose();
        loop.StepFrames(2);
        BattlepassFixture::TearDown();
    }
    // A config of the pass with these settings.
    std::shared_ptr<BattlepassConfig> With(std::shared_ptr<TriggerBattlepassSettings> settings,
                                           std::int64_t duration = 0) {
        // A duration of 0 leaves the run without an end by time; a test of expiry passes seconds,
        // such as 3600.
        auto config = Config(duration);
        config->SetSettings(std::move(settings));
        return config;
    }
    // Registering with these settings starts no new run, so the test picks the moment by calling
    // Produce() or firing a trigger. A stored run is still restored, and AutoPrepare keeps its
    // default, so a produced run is prepared at once unless a test turns that off.
    static std::shared_ptr<TriggerBattlepassSettings> Manual() {
        auto settings = std::make_shared<TriggerBattlepassSettings>();
        settings->AutoProduce = false;
        return settings;
    }
    // Sends the state change the manager waits for. The change counts only when it comes from
    // InitState, so passing another previous state gives a change that must be ignored.
    void Ready(StateType previous = StateType::Of<Core::Interface::GameState::InitState>()) {
        dispatcher->Dispatch(GameStateEvent(GameStateEvent::CHANGED, previous, StateType::Of<HomeState>()));
    }
    std::shared_ptr<BattlepassProfile> Runs() { return profile->Get<BattlepassProfile>(); }

    std::shared_ptr<Core::Triggers::TriggerManager> triggers =
        std::make_shared<Core::Triggers::TriggerManager>();
    std::shared_ptr<TapTrigger> tap = std::make_shared<TapTrigger>();
    std::shared_ptr<BattlepassFactory> factory = std::make_shared<BattlepassFactory>();
    std::shared_ptr<BattlepassCatalog> catalog = std::make_shared<BattlepassCatalog>();
    std::shared_ptr<BattlepassManager> manager = std::make_shared<BattlepassManager>();
};

}  // namespace

TEST_F(BattlepassManagerTest, RegistrationsWaitForTheFirstRealStateCatalogFirst) {
    auto catalogPass = With(Manual());
    catalogPass->SetReference(BattlepassReference("b0000000000000000000000000000002", "Catalog"));
    catalog->Battlepass().push_back(catalogPass);
    auto bound = std::make_shared<BattlepassProfile>();
    auto queued = manager->Register("live", bound, With(Manual()));
    EXPECT_FALSE(queued.IsCompleted());
    EXPECT_TRUE(
        log.Contains("[Battlepass] (live) Season (a0000000000000000000000000000001) is queued to register!"));
    // The ID is taken as soon as it is queued. The duplicate gets its answer at once, false, while
    // the first task goes on waiting.
    auto again = manager->Register("live", bound, With(Manual()));
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_FALSE(again.Result());
    EXPECT_TRUE(log.Contains("is already queued to register!"));

    Ready(StateType::Of<HomeState>());
    EXPECT_FALSE(queued.IsCompleted()) << "only the change from the boot state";
    Ready();
    ASSERT_TRUE(queued.IsCompleted());
    EXPECT_TRUE(queued.Result());
    // The live pass was registered first, yet the catalog pass takes index 0: on the state change
    // the catalog is worked off before the queue.
    const auto controllers = manager->Controllers();
    ASSERT_EQ(controllers.size(), 2u);
    EXPECT_EQ(controllers[0]->Config(), catalogPass) << "the catalog first";
    EXPECT_EQ(controllers[0]->Profile(), Runs()) << "catalog passes share the profile's record";

    // With the state reached, Register answers in the same call. The ID now belongs to a live
    // controller rather than to a queued entry, hence the different log text.
    auto twice = manager->Register("live", bound, With(Manual()));
    ASSERT_TRUE(twice.IsCompleted());
    EXPECT_FALSE(twice.Result());
    EXPECT_TRUE(
        log.Contains("[Battlepass] (live) Season (a0000000000000000000000000000001) is already registered!"));
    EXPECT_EQ(manager->Controllers()[1], controllers[1]) << "the first controller stays";

    auto odd = With(Manual());
    odd->SetSettings(nullptr);
    auto refused = manager->Register("odd", bound, odd);
    EXPECT_FALSE(refused.Result());
    EXPECT_TRUE(log.Contains("[Battlepass] Can not create odd"));
    auto timed = With(Manual());
    struct Calendar final : BattlepassTiming {
        std::string TimerType() const override { return "CalendarTimer"; }
    };
    timed->SetTiming(std::make_shared<Calendar>());
    EXPECT_FALSE(manager->Register("calendar", bound, timed).Result()) << "an unknown timer class";
    EXPECT_TRUE(log.Contains("unknown timer class CalendarTimer"));

    // This manager never sees a state change, so its registration stays queued. Unregister then
    // cancels the task instead of completing it with false, which lets a caller tell withdrawn
    // from refused.
    auto cancelled = std::make_shared<BattlepassManager>();
    auto pending = cancelled->Register("x", bound, With(Manual()));
    cancelled->Unregister("x");
    EXPECT_TRUE(pending.IsCanceled());
}

TEST_F(BattlepassManagerTest, AControllerDrivesItsRunThroughItsPhases) {
    Ready();
    auto manual = Manual();
    // Keeps the produced run in Unknown until the test activates it; with the default it would be
    // Active as soon as it is produced.
    manual->AutoPrepare = false;
    ASSERT_TRUE(manager->Register("s", Runs(), With(manual, 3600)).Result());
    auto controller = manager->Controllers()[0];
    EXPECT_EQ(controller->Model(), nullptr) << "nothing produced";
    auto model = controller->Produce();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(controller->Produce(), model) << "the same model";
    EXPECT_EQ(Runs()->Count(Season), 1);
    EXPECT_EQ(manager->TryGet("s"), model);

    // Expired before it is active: polled, not completed.
    Core::Common::TimeMachine::SetTimelapse(7200);
    loop.StepSeconds(2.5);
    EXPECT_EQ(model->Status(), BattlepassStatus::Unknown);
    // Put back before activation, so that the run starts at the unshifted time. The second jump to
    // 7200 then lies 7200 - 3600 = 3600 seconds beyond its end.
    Core::Common::TimeMachine::SetTimelapse(0);
    controller->Activate();
    loop.StepFrames(2);
    EXPECT_EQ(recorder->lines,
              (std::vector<std::string>{BattlepassEvent::INSTANCED, BattlepassEvent::ACTIVATED}));
    Core::Common::TimeMachine::SetTimelapse(7200);
    loop.StepSeconds(1.5);
    EXPECT_EQ(model->Status(), BattlepassStatus::Result) << "completed within a second";
    ASSERT_EQ(queue->queued.size(), 2u);
    EXPECT_EQ(queue->queued[0].first, "BattlepassDisplay") << "a new run displays itself";
    EXPECT_EQ(queue->queued[1].first, "BattlepassResult");
    // Ending the actions without running them must still release the result flow; the pass would
    // otherwise hang in Result and its controller could not start another run.
    for (auto& [priority, action] : queue->queued) action->Terminate();  // the queue drops them
    queue->queued.clear();
    loop.StepFrames(3);
    EXPECT_EQ(model->Record()->Status(), BattlepassStatus::Fulfill) << "the pass still concludes";
    EXPECT_FALSE(rewards->Profile()->Records().empty()) << "its reward stays stored";
    EXPECT_EQ(recorder->lines,
              (std::vector<std::string>{BattlepassEvent::INSTANCED, BattlepassEvent::ACTIVATED,
                                        BattlepassEvent::COMPLETED, BattlepassEvent::CONCLUDED}));
    EXPECT_EQ(controller->Model(), nullptr);
    EXPECT_TRUE(model->IsDisposed());

    auto next = controller->Produce();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Record()->Number(), 2);
}

TEST_F(BattlepassManagerTest, RestoredRunsResumeInTheirPhase) {
    auto runs = Runs();
    auto other = runs->Create(BattlepassReference("b0000000000000000000000000000002", "Other"),
                              BattlepassRetention::KeepD30);
    // Same season but already concluded: restoring skips it and goes on to the record in Result.
    auto done = runs->Create(Season, BattlepassRetention::KeepD30);
    done->SetStatus(BattlepassStatus::Fulfill);
    auto result = runs->Create(Season, BattlepassRetention::KeepD30);
    result->SetSegmentGUID("g1");
    result->SetActivateTimestamp(100);
    result->SetCompleteTimestamp(200);
    result->SetStatus(BattlepassStatus::Result);
    Ready();
    ASSERT_TRUE(manager->Register("s", runs, With(Manual())).Result());
    loop.StepFrames(3);
    // A run restored in Result still announces the phases it has behind it, so listeners see the
    // same order as for a live run.
    EXPECT_EQ(recorder->lines,
              (std::vector<std::string>{BattlepassEvent::INSTANCED, BattlepassEvent::ACTIVATED,
                                        BattlepassEvent::COMPLETED, BattlepassEvent::CONCLUDED}));
    EXPECT_EQ(recorder->models[0]->Record(), result) << "the Fulfill record is not restored";
    EXPECT_EQ(result->Status(), BattlepassStatus::Fulfill) << "it concludes once its offer has registered";
    EXPECT_TRUE(rewards->Profile()->Records().empty()) << "its reward was stored when it got there";
    EXPECT_TRUE(queue->queued.empty());
    EXPECT_EQ(other->Status(), BattlepassStatus::Unknown);
}

TEST_F(BattlepassManagerTest, DisposingAWaitingControllerAnnouncesItsModel) {
    Ready();
    ASSERT_TRUE(manager->Register("s", Runs(), With(Manual())).Result());
    auto model = manager->Controllers()[0]->Produce();
    ASSERT_NE(model, nullptr);
    // Drops the controller while its run is still open; DESTROYED is checked only after stepping,
    // once disposal has run.
    manager->Unregister("s");
    loop.StepFrames(3);
    EXPECT_EQ(recorder->lines.back(), BattlepassEvent::DESTROYED);
    EXPECT_EQ(recorder->models.back(), model);
    EXPECT_TRUE(log.Contains("[Battlepass] Season controller is disposed!"));
    EXPECT_TRUE(model->IsDisposed());
    EXPECT_TRUE(manager->Controllers().empty());
}

TEST_F(BattlepassManagerTest, AHandlerThatUnregistersThePassWhileItIsAnnouncedEndsItSafely) {
    // The manager holds the only controller; a listener drops it from inside its own event.
    struct Dropper : Core::Events::HandlesEvents<Dropper> {
        static void DeclareHandlers(Core::Events::HandlerTable<Dropper>& t) {
            t.On(BattlepassEvent::ACTIVATED, &Dropper::On);
        }
        void On(BattlepassEvent&) {
            // Runs inside the controller's own call chain: Register produces, the model activates,
            // the event arrives here, and the controller loses its owner before any of those calls
            // has returned. Whatever they still touch has to be kept alive until they unwind.
            if (auto owner = manager.lock()) owner->Unregister("s");
        }
        std::weak_ptr<BattlepassManager> manager;
    };
    auto dropper = std::make_shared<Dropper>();
    dropper->manager = manager;
    Listen(dropper);
    Ready();
    auto settings = std::make_shared<TriggerBattlepassSettings>();  // produced and activated at once
    settings->AutoDisplay = false;
    EXPECT_TRUE(manager->Register("s", Runs(), With(settings)).Result());
    EXPECT_TRUE(manager->Controllers().empty()) << "dropped from inside its own announcement";
    ASSERT_FALSE(recorder->models.empty());
    std::weak_ptr<BattlepassModel> model = recorder->models[0];
    loop.StepFrames(5);
    EXPECT_EQ(recorder->lines,
              (std::vector<std::string>{BattlepassEvent::INSTANCED, BattlepassEvent::ACTIVATED,
                                        BattlepassEvent::DESTROYED}));
    recorder->models.clear();
    ASSERT_FALSE(model.expired()) << "the fixture's listener entries still hold it";
    EXPECT_TRUE(model.lock()->IsDisposed());
    EXPECT_TRUE(log.Contains("[Battlepass] Season_1 - Dispose!"));
}

TEST_F(BattlepassManagerTest, TheTriggerControllerProducesPreparesAndDisplaysAsConfigured) {
    struct Case {
        const char* name;
        bool autoProduce;
        bool autoPrepare;
        BattlepassStatus stored;  // Unknown here means no stored record
        bool hasStored;
        bool produced;
        BattlepassStatus status;
        bool displayed;
    };
    // Only a new run displays itself. ResumedUnknown and ResumedActive pick up the stored record
    // and stay quiet, while StoredFulfill finds its record finished, starts a fresh run and shows
    // it. NoAutoPrepare shows that displaying does not depend on activation: the run is still
    // Unknown and its action is queued.
    for (const Case& c : {Case{"Defaults", true, true, BattlepassStatus::Unknown, false, true,
                               BattlepassStatus::Active, true},
                          Case{"NoAutoProduce", false, true, BattlepassStatus::Unknown, false, false,
                               BattlepassStatus::Unknown, false},
                          Case{"ResumedUnknown", true, true, BattlepassStatus::Unknown, true, true,
                               BattlepassStatus::Active, false},
                          Case{"ResumedActive", true, true, BattlepassStatus::Active, true, true,
                               BattlepassStatus::Active, false},
                          Case{"NoAutoPrepare", true, false, BattlepassStatus::Unknown, false, true,
                               BattlepassStatus::Unknown, true},
                          Case{"StoredFulfill", true, true, BattlepassStatus::Fulfill, true, true,
                               BattlepassStatus::Active, true}}) {
        auto runs = std::make_shared<BattlepassProfile>();
        if (c.hasStored) {
            auto stored = runs->Create(Season, BattlepassRetention::KeepD30);
            stored->SetStatus(c.stored);
            if (c.stored == BattlepassStatus::Active) stored->SetActivateTimestamp(100);
        }
        auto settings = std::make_shared<TriggerBattlepassSettings>();
        settings->AutoProduce = c.autoProduce;
        settings->AutoPrepare = c.autoPrepare;
        // A manager per case, so the ID "s" is free again and no earlier controller is found. It
        // gets no catalog, which leaves the registered pass as its only one.
        auto local = std::make_shared<BattlepassManager>();
        local->Set(profile, nullptr, factory);
        // Called directly because this manager is not among the fixture's listeners and would not
        // hear Ready().
        local->OnStateChanged(*std::make_unique<GameStateEvent>(
            GameStateEvent::CHANGED, StateType::Of<Core::Interface::GameState::InitState>(),
            StateType::Of<HomeState>()));
        // Actions left by the case before would make displayed true for the wrong run.
        queue->queued.clear();
        ASSERT_TRUE(local->Register("s", runs, With(settings)).Result()) << c.name;
        auto model = local->TryGet("s");
        EXPECT_EQ(model != nullptr, c.produced) << c.name;
        if (model) EXPECT_EQ(model->Status(), c.status) << c.name;
        bool displayed = false;
        for (const auto& [priority, action] : queue->queued)
            displayed = displayed || priority == "BattlepassDisplay";
        EXPECT_EQ(displayed, c.displayed) << c.name;
        local->Dispose();
        loop.StepFrames(2);
    }

    // A Result record blocks auto production; a produce trigger makes no second run.
    auto settings = Manual();
    settings->ProduceTriggers.emplace_back("TapTrigger");
    Ready();
    auto blocked = std::make_shared<BattlepassProfile>();
    auto result = blocked->Create(Season, BattlepassRetention::KeepD30);
    result->SetStatus(BattlepassStatus::Result);
    auto defaults = std::make_shared<TriggerBattlepassSettings>();
    auto controller = std::make_shared<TriggerBattlepassController>(blocked, With(defaults), nullptr);
    controller->Set(dispatcher, factory);
    controller->SetTriggers(triggers, checker);
    controller->Install();
    EXPECT_EQ(controller->Model(), nullptr) << "a Result record blocks auto production";
    EXPECT_EQ(blocked->Count(Season), 1);
    controller->Dispose();

    ASSERT_TRUE(manager->Register("t", std::make_shared<BattlepassProfile>(), With(settings)).Result());
    auto triggered = manager->Controllers()[0];
    EXPECT_EQ(triggered->Model(), nullptr);
    tap->FireNow();
    auto first = triggered->Model();
    ASSERT_NE(first, nullptr) << "the produce trigger";
    tap->FireNow();
    EXPECT_EQ(triggered->Model(), first) << "no second run";
    EXPECT_EQ(triggered->Profile()->Count(Season), 1);

    auto odd = std::make_shared<TriggerBattlepassController>(std::make_shared<BattlepassProfile>(), Config(),
                                                             nullptr);
    odd->Config()->SetSettings(std::make_shared<OtherSettings>());
    odd->Install();
    EXPECT_TRUE(log.Contains("[Battlepass] TriggerBattlepassSettings expected, but OtherSettings found!"));
}

TEST_F(BattlepassManagerTest, ARunWhoseModelCannotStartLeavesNoRecord) {
    Ready();
    auto config = With(Manual());
    // Gates every segment on the pass, which nobody buys in this test. With no segment eligible
    // the model cannot initialize.
    for (auto& segment : config->Balance().Segmentation())
        segment->Requirements().push_back(std::make_shared<PassGate>());
    ASSERT_TRUE(manager->Register("s", Runs(), config).Result());
    EXPECT_EQ(manager->Controllers()[0]->Produce(), nullptr);
    // The record is created before the model is tried, so a failed start has to take it back;
    // otherwise an unusable run would stay in the profile.
    EXPECT_EQ(Runs()->Count(Season), 0);
    EXPECT_TRUE(log.Contains("segment NOT determined!"));
}

TEST_F(BattlepassManagerTest, ActivePassesOfferTheirViewInjectionsByRoot) {
    // Has to run before the JSON below is read, because the __type value InjectionData is resolved
    // through the registered types.
    Core::UI::InjectionData::RegisterType();
    auto manual = Manual();
    manual->AutoPrepare = false;
    auto config = With(manual);
    config->SetVisual(std::make_shared<BattlepassVisual>(Core::Json::Json::Deserialize<BattlepassVisual>(
        R"({"Injections":{"Injections":[{"__type":"InjectionData","Context":"HUD","Priority":3,"View":"b7e1"}]}})")));
    Ready();
    ASSERT_TRUE(manager->Register("s", Runs(), config).Result());
    auto model = manager->Controllers()[0]->Produce();
    ASSERT_NE(model, nullptr);
    EXPECT_TRUE(manager->GetInjections("HUD").empty()) << "not active yet";
    model->Activate();
    const auto injections = manager->GetInjections("HUD");
    ASSERT_EQ(injections.size(), 1u);
    EXPECT_EQ(injections[0]->RootID(), "HUD");
    // The instance ID joins the reference's name and the run number, here run 1.
    EXPECT_EQ(injections[0]->InstanceID(), "Season_1");
    EXPECT_EQ(injections[0]->Order(), 3);
    EXPECT_TRUE(manager->GetInjections("Shop").empty());
}
