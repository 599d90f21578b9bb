/*
 * Runs the sprint feature through a real container, factory and manager, on top of the shared
 * fixture's clock and services. One test follows a race from launch through its cooldown to the
 * controller's disposal, one checks that a race without a target is refused, and one walks the two
 * reminders along the clock. Time moves only through Advance, so the expected values are exact
 * sums of the numbers in Config.
 */
#include <limits>

#include "Core/Interface/Profile/IProfileManager.h"
#include "Engine/Container/Container.h"
#include "Game/Tournaments/Sprints/SprintsManager.h"
#include "Game/Tournaments/Sprints/SprintsNotificationProducer.h"
#include "Game/Tournaments/Sprints/SprintsRequirements.h"
#include "Game/Tournaments/Sprints/Tests/SprintsFixture.h"
#include "Game/Tournaments/Sprints/TournamentSprintsController.h"
#include "Game/Tournaments/TournamentFactory.h"

namespace SprintsTesting {
namespace {

// The feature as the game binds it: the factory taught by the manager, the requirement
// checker installed, runs made through the container.
class SprintsControllerTest : public SprintsFixture {
protected:
    void SetUp() override {
        SprintsFixture::SetUp();
        container->Bind<Core::Events::EventDispatcher>().FromInstance(dispatcher);
        // The cast makes the binding hold the interface pointer, so injected classes share the
        // very profile the tests read.
        container->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(
            std::static_pointer_cast<Core::Interface::Profile::IProfileManager>(profile));
        container->Bind<Core::Requirements::RequirementChecker>().FromInstance(checker);
        container->Bind<TournamentFactory>().AsSingle();
        container->Bind<SprintsManager>().AsSingle();
        container->Bind<SprintsRequirementChecker>().AsSingle();
        manager = container->Resolve<SprintsManager>();
        // Resolved for its effect alone; the single binding keeps the instance, and Current
        // resolves the same one later.
        container->Resolve<SprintsRequirementChecker>();
        factory = container->Resolve<TournamentFactory>();
    }
    // The controller is null here when the launch was refused or the test has already disposed it.
    // Two frames are stepped so that pending work can finish before the base fixture takes its
    // services down.
    void TearDown() override {
        if (controller) controller->Dispose();
        loop.StepFrames(2);
        SprintsFixture::TearDown();
    }
    // Null when the factory refuses the config. The run is kept in `runs`, which lets a test check
    // what was recorded.
    std::shared_ptr<TournamentController> Launch(std::shared_ptr<SprintsConfig> config = Config()) {
        controller = factory->Create(runs, std::move(config), nullptr);
        if (controller) controller->Initialize();
        return controller;
    }
    template <class R>
    std::any Current(std::int64_t value = 0) {
        // Evaluates a requirement of class R for Race. The cooldown class has no SetReference, so
        // the call must be dropped at compile time by `if constexpr`; a plain `if` would not
        // compile. The value is only the target and does not affect the result.
        auto requirement = std::make_shared<R>();
        requirement->SetValue(static_cast<typename R::ValueType>(value));
        if constexpr (!std::is_same_v<R, RequirementSprintCooldown>) requirement->SetReference(Race);
        return container->Resolve<SprintsRequirementChecker>()->EvalCurrent(*requirement);
    }

    std::shared_ptr<Engine::Container::Container> container = Engine::Container::Container::CreateRoot();
    std::shared_ptr<SprintsManager> manager;
    std::shared_ptr<TournamentFactory> factory;
    std::shared_ptr<TournamentProfile> runs = std::make_shared<TournamentProfile>();
    std::shared_ptr<TournamentController> controller;
};

TEST_F(SprintsControllerTest, ARaceEndingStartsTheCooldownAndDisposalEndsIt) {
    EXPECT_EQ(std::any_cast<std::int64_t>(Current<RequirementSprintsCountdown>()), 0)
        << "no run, no campaign";
    ASSERT_NE(Launch(), nullptr);
    auto model = manager->Sprints();
    ASSERT_NE(model, nullptr) << "the produced run is the manager's";
    EXPECT_EQ(model->Status(), TournamentStatus::Active);
    EXPECT_EQ(manager->TournamentProfile(), runs);
    EXPECT_EQ(std::any_cast<std::int64_t>(Current<RequirementSprintsCountdown>()),
              std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(std::any_cast<std::int32_t>(Current<RequirementSprintCount>()), 1);

    model->Complete();
    model->Conclude();
    // Disposal finishes over later frames, so the loop is stepped until it is done.
    ASSERT_TRUE(loop.StepUntil([&] { return model->IsDisposed(); }));
    EXPECT_EQ(manager->Sprints(), nullptr);
    Advance(1800);
    EXPECT_EQ(std::any_cast<std::int64_t>(Current<RequirementSprintCooldown>()), 1800);
    Advance(1801);
    EXPECT_EQ(std::any_cast<std::int64_t>(Current<RequirementSprintCooldown>()), -1);
    // 3601 seconds have passed; going back 3001 leaves 600 passed and 3000 of the 3600 still to
    // run, so the disposal below happens in the middle of a cooldown.
    Advance(-3601 + 600);
    controller->Dispose();
    controller.reset();
    EXPECT_EQ(profile->Get<SprintsProfile>()->NextTournamentCooldown(), 0) << "even with a cooldown running";
    EXPECT_EQ(manager->TournamentProfile(), nullptr);
}

TEST_F(SprintsControllerTest, ARaceWithoutATargetIsRefusedWhenItsCampaignLoads) {
    EXPECT_EQ(Launch(Config(0)), nullptr);
    EXPECT_GT(log.Count("[Sprints] Race is refused: MaxScore 0 is below 1!"), 0);
    EXPECT_TRUE(runs->Tournaments().empty());
}

// The reminders: the start one while the race waits to be started, within its range of the
// campaign's start; the crown one before the race's end.
TEST_F(SprintsControllerTest, TheRemindersFollowTheirRows) {
    // The campaign began 1000 seconds before the clock's start, so its start plus the 600 delay is
    // already past. The expected time is therefore now plus 600, M + 1600, and the window's end, M
    // + 87000, equals M + 600 + 86400.
    constexpr std::int64_t M = Start - 1000;
    auto campaign = std::make_shared<FakeCampaign>("sprints_1", M);
    auto producer = std::make_shared<SprintsNotificationProducer>();
    // The finder captures `campaign` by reference, so assigning another one below switches what
    // the producer sees.
    producer->Set(manager, profile,
                  [&]() -> std::shared_ptr<Core::Interface::Content::IContentModel> { return campaign; });
    EXPECT_TRUE(producer->ProduceNotification().empty()) << "no race";

    auto model = Make(Config(50, 3, 5400));
    ASSERT_TRUE(model->Initialize());
    manager->Register(model);
    auto start = producer->ProduceNotification("sprints_start");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0].Schedule.From(), M + 1600);
    EXPECT_EQ(start[0].Schedule.To(), M + 87000);
    EXPECT_EQ(start[0].Title, "s.title");
    EXPECT_EQ(profile->Get<SprintsProfile>()->StartNotificationTime("sprints_1"), M + 1600);
    EXPECT_EQ(profile->Get<SprintsProfile>()->StartNotificationTime("sprints_2"), 0)
        << "another campaign starts afresh";
    // Now is M + 2601, beyond the stored fire time of M + 1600.
    Advance(1601);
    EXPECT_TRUE(producer->ProduceNotification("sprints_start").empty()) << "its moment has passed";
    EXPECT_TRUE(producer->ProduceNotification("other").empty());

    // This campaign began exactly 86000 seconds before the present clock time.
    auto late = std::make_shared<FakeCampaign>("sprints_2", Start + 1601 - 86000);
    campaign = late;
    EXPECT_TRUE(producer->ProduceNotification("sprints_start").empty()) << "86000 + 600 is not below 86400";

    model->Initiate();
    model->Activate();
    EXPECT_EQ(model->Countdown(), 5400);
    auto crown = producer->ProduceNotification("sprint_crown");
    ASSERT_EQ(crown.size(), 1u);
    const std::int64_t now = Core::Common::TimeMachine::NowUnixSeconds(true);
    // The countdown of 5400 less the row's delay of 3600 leaves 1800. After 1800 more seconds the
    // countdown equals the delay, and no reminder is produced.
    EXPECT_EQ(crown[0].Schedule.From(), now + 1800);
    EXPECT_EQ(crown[0].Schedule.To(), now + 7200);
    EXPECT_FALSE(crown[0].Sound);
    Advance(1800);
    EXPECT_TRUE(producer->ProduceNotification("sprint_crown").empty()) << "a countdown of 3600";
}

}  // namespace
}  // namespace SprintsTesting
