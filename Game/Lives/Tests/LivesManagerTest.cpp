/*
 * Checks the counting rules of the lives manager: how a life moves between held and in play, what
 * a restore costs and when it pays out, and what analytics and notifications learn of it. Most
 * cases fill the profile with Give, call Load, act on the manager and compare the counts with the
 * configured maximum of 5 and price of 100 coins. Time-dependent cases move the clock and the test
 * loop separately. The later cases cover the shipped config file, a container torn down in the
 * middle of an event, and stored numbers at or beyond their limits.
 */
#include "Game/Lives/Tests/LivesFixture.h"

#include <cstddef>
#include <fstream>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Notifications/INotificationManager.h"
#include "Engine/Container/Container.h"
#include "Engine/Testing/TestPaths.h"
#include "Game/Lives/LivesInstaller.h"

namespace {

using namespace LivesTesting;
using namespace Game::Lives;
using LivesManagerTest = LivesFixture;

// Recover returns the life in play to the held ones, while forfeit drops it. The second round
// therefore goes from 3 held to 2 held and 1 in play, and ends at 2 in total.
TEST_F(LivesManagerTest, ALifeMovesIntoPlayAndBack) {
    Give(std::make_shared<ConsumablePack>(Lives, 3));
    Load();
    EXPECT_EQ(lives->CurrentLives(), 3);
    lives->ConsumeLives();
    EXPECT_EQ(Held(), 2);
    EXPECT_EQ(InPlay(), 1);
    EXPECT_EQ(lives->CurrentLives(), 3) << "a life in play still counts";
    EXPECT_TRUE(lives->HasTransientLives());
    lives->RecoverLives();
    EXPECT_EQ(Held(), 3);
    EXPECT_EQ(InPlay(), 0);

    lives->ConsumeLives();
    lives->ForfeitLives();
    EXPECT_EQ(lives->CurrentLives(), 2);
    EXPECT_FALSE(lives->HasTransientLives());
}

TEST_F(LivesManagerTest, WithoutLivesOrWhileUnlimitedNothingMoves) {
    Load();
    lives->ConsumeLives();
    EXPECT_EQ(InPlay(), 0);
    EXPECT_FALSE(lives->HasLives());
    // The size of the stored list is compared because InPlay would read 0 even if recovering or
    // forfeiting nothing had added an empty record.
    const auto before = profile->Get<Core::Items::ItemProfile>()->Transient().size();
    lives->RecoverLives();
    lives->ForfeitLives();
    EXPECT_EQ(profile->Get<Core::Items::ItemProfile>()->Transient().size(), before);

    // Unlimited time counts as having lives although none are held, and playing then puts none at
    // stake.
    Give(std::make_shared<UnlimitedPack>(Lives, 600));
    EXPECT_TRUE(lives->HasLives());
    lives->ConsumeLives();
    EXPECT_EQ(InPlay(), 0);
}

TEST_F(LivesManagerTest, TheProfileLoadDropsALifeLeftInPlay) {
    Give(std::make_shared<ConsumablePack>(Lives, 2));
    // Stands for a life that was in play when the last session ended. The load does not give it
    // back, so 2 stay held and not 3.
    Give(std::make_shared<TransientPack>(Lives, 1));
    Load();
    EXPECT_EQ(InPlay(), 0);
    EXPECT_EQ(Held(), 2);
    EXPECT_EQ(GlobalLives(), "2");
}

TEST_F(LivesManagerTest, RestoreChargesThePricePerMissingLifeAndLogsAfterPaying) {
    Give(std::make_shared<ConsumablePack>(Lives, 2));
    Give(std::make_shared<ConsumablePack>(Coins, 250));
    Load();
    // 3 lives are missing at 100 coins each, so 250 coins fall short and the refusal must leave
    // them untouched.
    EXPECT_EQ(lives->RestorePrice().Amount(), 300);
    EXPECT_FALSE(lives->RestoreLives("widget", false));
    EXPECT_TRUE(logged.EventsNamed("lives_restore_success").empty());
    EXPECT_EQ(items->Get<ConsumablePack>(Coins)->Amount(), 250);

    // Now 350 coins cover the price of 300, so the next refusal can come only from the payment
    // itself. The successful try later leaves 50.
    Give(std::make_shared<ConsumablePack>(Coins, 100));
    coins->failApply = true;  // the check passes, the payment does not go through
    EXPECT_FALSE(lives->RestoreLives("widget", false));
    EXPECT_TRUE(logged.EventsNamed("lives_restore_success").empty());
    coins->failApply = false;

    EXPECT_TRUE(lives->RestoreLives("widget", false));
    EXPECT_EQ(items->Get<ConsumablePack>(Coins)->Amount(), 50);
    const auto restored = logged.EventsNamed("lives_restore_success");
    // Stops the test here if the event is missing, since the lines below index into it.
    ASSERT_EQ(restored.size(), 1u);
    std::vector<std::string> names;
    for (const auto& parameter : restored[0].parameters) names.push_back(parameter.name);
    EXPECT_EQ(names[0], "current_count");
    EXPECT_EQ(restored[0].parameters[0].value, "2");
    // The lives arrive with the reward, after the event.
    EXPECT_EQ(restored[0].parameters[1].value, "3");
    EXPECT_EQ(restored[0].parameters[2].value, "300");
    EXPECT_EQ(restored[0].parameters[3].value, "widget");

    // The missing lives arrive as a stored reward, granted when its screen starts to close.
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_TRUE(screens[0]->AutoTake);
    ASSERT_EQ(rewards->Profile()->Records().size(), 1u);
    EXPECT_EQ(rewards->Profile()->Records()[0]->Source(), "restore_lives");
    // The coins are already spent while the lives are still outstanding; the reward record is what
    // holds them until the screen closes.
    EXPECT_EQ(Held(), 2);
    screens[0]->HideInitiationSource->TrySetResult();
    EXPECT_EQ(Held(), 5);
    EXPECT_EQ(lives->MissingLives(), 0);
}

TEST_F(LivesManagerTest, LivesAboveTheMaximumCostNothingToRestore) {
    Give(std::make_shared<ConsumablePack>(Lives, 7));
    Load();
    // With 7 held against a maximum of 5 the difference is cut off at 0, not -2, so the price
    // cannot turn negative. The restore still reports success, and it stores no empty reward.
    EXPECT_EQ(lives->MissingLives(), 0);
    EXPECT_EQ(lives->RestorePrice().Amount(), 0);
    EXPECT_TRUE(lives->RestoreLives("play", true));
    EXPECT_EQ(Held(), 7);
    EXPECT_TRUE(rewards->Profile()->Records().empty());
}

TEST_F(LivesManagerTest, GlobalLivesReadsMinusOneWhileUnlimitedThenTheCountWithOneFollowUp) {
    Give(std::make_shared<ConsumablePack>(Lives, 4));
    Load();
    // The two grants add up to 180 seconds of unlimited time, which sets when the count may be
    // reported again.
    Give(std::make_shared<UnlimitedPack>(Lives, 120));
    Give(std::make_shared<UnlimitedPack>(Lives, 60));  // a second lives transaction while unlimited
    EXPECT_EQ(GlobalLives(), "-1");

    // The second transaction replaced the first follow-up: nothing runs at the first one's
    // time, even once the unlimited time is over.
    qan->SetParameter("global_lives", std::string("probe"));
    // Moves the clock beyond the unlimited time before the loop runs. A stale follow-up near 120
    // seconds would then write the count, so finding the marker at 125 shows that it did not run.
    // The remaining one acts before 185.
    Core::Common::TimeMachine::SetTimelapse(1000);
    loop.StepSeconds(125, 1.f);
    EXPECT_EQ(GlobalLives(), "probe");
    loop.StepSeconds(60, 1.f);
    EXPECT_EQ(GlobalLives(), "4");
}

TEST_F(LivesManagerTest, NotificationsPlanTheMaximumOnlyWhenLivesAreMissing) {
    LivesNotificationProducer producer;
    producer.Set(lives, config);
    Give(std::make_shared<ConsumablePack>(Lives, 5));
    EXPECT_TRUE(notifications->Requests().empty()) << "before the lives initialised";
    Load();
    Give(std::make_shared<ConsumablePack>(Lives, 1));
    EXPECT_TRUE(notifications->Requests().empty()) << "no life missing";
    // Starts from 6 held. The first round leaves 5, so none is missing. In the second, the life in
    // play still counts until the forfeit leaves 4, and that one transaction makes the single
    // request.
    for (int i = 0; i < 2; ++i) {
        lives->ConsumeLives();
        lives->ForfeitLives();
    }
    ASSERT_EQ(notifications->Requests().size(), 1u);
    EXPECT_EQ(notifications->Requests()[0], 3);

    const auto now = Core::Common::TimeMachine::NowUnixSeconds(true);
    // Asking by id yields that notification although a pass without an id depends on the lives
    // count.
    const auto debug = producer.ProduceNotification("lives_maximum");
    ASSERT_EQ(debug.size(), 1u);
    EXPECT_GE(debug[0].Schedule.From(), now + 10 + 60);
    // One second of slack, as the clock may tick between reading now and producing the
    // notification.
    EXPECT_LE(debug[0].Schedule.From(), now + 10 + 60 + 1);
    EXPECT_EQ(debug[0].Schedule.To() - debug[0].Schedule.From(), 600);
    EXPECT_TRUE(producer.ProduceNotification("other").empty());
}

}  // namespace

namespace {

// Checks signs, sizes and references and not exact amounts, so the numbers in the file can be
// tuned without touching the test.
TEST(LivesConfigTest, TheShippedConfigReadsWithItsNotification) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/Content/Lives/LivesConfig.json");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto config = Game::Lives::LivesSettingsInstaller::FromJson(text).Config();
    // Must stop the test on failure, because everything below dereferences the config.
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Items.size(), 1u);
    EXPECT_EQ(config->Items[0], config->Lives);
    ASSERT_EQ(config->Rechargeables.size(), 1u);
    EXPECT_GT(config->Rechargeables[0].Maximum, 0);
    EXPECT_GT(config->Price.Amount(), 0);
    EXPECT_TRUE(config->GetNotification("lives_maximum").has_value());
    // The lookup by id is case-sensitive.
    EXPECT_FALSE(config->GetNotification("Lives_maximum").has_value());
    EXPECT_EQ(config->InitialItems.size(), 1u);
}

// Runs before the lives manager on "TransactionEvent.COMPLETE" and tears its container down.
class Closer final : public Core::Events::HandlesEvents<Closer> {
public:
    void OnComplete() {
        // The member is emptied before the callback runs, so a later event, or one raised from
        // within the callback, cannot run it twice.
        if (onComplete) std::exchange(onComplete, nullptr)();
    }
    static void DeclareHandlers(Core::Events::HandlerTable<Closer>& t) {
        t.On(Core::Items::TransactionEvent::COMPLETE, &Closer::OnComplete, -1);
    }
    std::function<void()> onComplete;
};

// The container is the only owner of the lives manager and scheduler besides their registrations; a handler
// of the same event drops both just before the manager is called.
TEST_F(LivesManagerTest, AContainerTornDownDuringTheEventItHandlesEndsSafely) {
    Load();
    auto container = Engine::Container::Container::CreateRoot("Project");
    container->Bind<Core::Items::ItemManager>().FromInstance(items);
    container->Bind<Core::Items::RechargeManager>().FromInstance(recharge);
    container->Bind<Core::Rewards::RewardManager>().FromInstance(rewards);
    container->Bind<LivesConfig>().FromInstance(config);
    container->Bind<Core::Analytics::QAN>().FromInstance(qan);
    container->Bind<Core::Interface::Notifications::INotificationManager>().FromInstance(notifications);
    container->Bind<LivesManager>().AsSingle();
    container->Bind<NotificationScheduler>().AsSingle();
    // Weak pointers let the test observe both objects without becoming an owner.
    std::weak_ptr<LivesManager> watch = container->Resolve<LivesManager>();
    std::weak_ptr<NotificationScheduler> watchScheduler = container->Resolve<NotificationScheduler>();
    const auto before = handlers.size();
    Listen(watch.lock());
    Listen(watchScheduler.lock());
    // Takes the new handlers out of the fixture's list, so that the callback can drop the last
    // copies and TearDown does not meet them again.
    std::vector<Core::Events::EventHandler> registered(handlers.begin() + static_cast<std::ptrdiff_t>(before),
                                                       handlers.end());
    handlers.erase(handlers.begin() + static_cast<std::ptrdiff_t>(before), handlers.end());
    auto closer = std::make_shared<Closer>();
    Listen(closer);
    closer->onComplete = [&] {
        for (const auto& handler : registered) dispatcher->RemoveListener(handler);
        registered.clear();
        // Moving the container into a local empties the outer variable before the teardown starts,
        // and the container itself is released at the end of this statement.
        if (auto held = std::move(container)) held->Teardown();
    };

    Give(std::make_shared<ConsumablePack>(Lives, 1));
    EXPECT_EQ(container, nullptr);
    EXPECT_TRUE(watch.expired()) << "the torn-down container was the manager's only owner";
    EXPECT_TRUE(watchScheduler.expired()) << "the torn-down container was the scheduler's only owner";
    // The fixture's own manager is still registered and has reported the count.
    EXPECT_EQ(GlobalLives(), std::to_string(lives->CurrentLives()));
}

// Stored capacity increases whose sum leaves the 32-bit range: the counts stay in it, so at
// 0 lives some are missing (at a price nobody can pay) and nothing wraps back to a few.
TEST_F(LivesManagerTest, CapacityBeyondThe32BitRangeKeepsTheCountsInIt) {
    Load();
    // This is the profile's own record, so filling it below changes what the manager reads.
    auto record = profile->Get<Core::Items::RechargeableProfile>()->Get(Lives);
    for (const char* capacity :
         {R"([{"Amount":2147483647,"Expire":-1}])",
          R"([{"Amount":2147483647,"Expire":-1},{"Amount":2147483647,"Expire":-1}])"}) {
        // The first capacity already leaves the range once the configured 5 is added; the second
        // goes about twice as far.
        SCOPED_TRACE(capacity);
        Core::Json::Json::PopulateObject(std::string(R"({"Capacity":)") + capacity + "}", *record);
        EXPECT_EQ(lives->MaximumLives(), INT32_MAX);
        EXPECT_EQ(lives->MissingLives(), INT32_MAX);
        EXPECT_FALSE(lives->HasLives());
        // The multiplication by 100 has to stop at the limit as well, or the price could wrap to
        // something affordable.
        EXPECT_EQ(lives->RestorePrice().Amount(), INT32_MAX);
        EXPECT_FALSE(lives->RestoreLives("widget", true)) << "a price nobody can pay";
        EXPECT_TRUE(screens.empty());
    }
}

// Counts below 0 in a stored profile read as 0: no life to play with, none to put in play.
TEST_F(LivesManagerTest, NegativeStoredLivesAreNoLives) {
    profile->Store(
        std::make_shared<Core::Items::ItemProfile>(Core::Json::Json::Deserialize<Core::Items::ItemProfile>(
            R"({"Consumables":[{"Reference":"lives-guid","Amount":-5}],)"
            R"("Transient":[{"Reference":"lives-guid","Amount":-1}]})")));
    Load();
    EXPECT_EQ(lives->CurrentLives(), 0);
    EXPECT_FALSE(lives->HasLives());
    EXPECT_FALSE(lives->HasTransientLives());
    lives->ConsumeLives();
    EXPECT_EQ(InPlay(), 0);
    // The stored -5 counts as 0, so 5 are missing and not 10.
    EXPECT_EQ(lives->MissingLives(), 5);
}

}  // namespace
