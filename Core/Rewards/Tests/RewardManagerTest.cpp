/*
 * Tests that a reward written to the profile is granted once, stays stored while it is still owed,
 * and is offered again through the restore queue. The fixture wires a RewardManager to in-memory
 * items, a queue that records instead of running, and a presenter that collects screens. A test
 * plays the player by completing a screen's hide sources by hand, then judges the result by the
 * balance held and the records left. Two further groups cover how a screen model forms its pages,
 * and a grant whose own event tears down the container that owns the manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventHandler.h"
#include "Core/Events/HandlerClass.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/GameState/StateType.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Items/AbstractItemProvider.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/Testing/MemoryItemProvider.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardProfile.h"
#include "Core/Rewards/RewardsQueueAction.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Tasks/CancellationTokenSource.h"

namespace {

using Core::Interface::GameState::StateType;
using Core::Interface::Items::ItemReference;
using Core::Interface::Items::TransactionType;
using Core::Items::ConsumablePack;
using namespace Core::Rewards;

struct CoreState {};
// Produce matches this type against a reward's State setting, which the tests write as the string
// "MetaState", so the two spellings must stay equal.
struct MetaState {};

const ItemReference Coins("coins-guid", "coins");
const ItemReference Gems("gems-guid", "gems");
const ItemReference Tickets("tickets-guid", "tickets");  // no provider serves it

// Serves Coins and Gems but not Tickets, which is what makes a Tickets reward ungrantable in the
// load and split tests.
std::shared_ptr<Core::Items::Testing::MemoryItemProvider> TestProvider() {
    auto provider = std::make_shared<Core::Items::Testing::MemoryItemProvider>(
        "TestProvider", std::vector<ItemReference>{Coins, Gems});
    return provider;
}

// Holds queued actions without running them, so a test decides when each one executes and can look
// at its model first.
class RecordingQueue final : public Core::Interface::ActionQueue::IActionQueue {
public:
    void Enqueue(const std::string& priority,
                 std::shared_ptr<Core::Interface::ActionQueue::IQueueAction> action) override {
        priorities.push_back(priority);
        // An action of another type is stored as null rather than skipped, which keeps both
        // vectors the same length.
        actions.push_back(std::dynamic_pointer_cast<RewardsQueueAction>(action));
    }
    // Recorded exactly like Enqueue, so a request for immediate execution doesn't start anything
    // here either.
    void Execute(const std::string& priority,
                 std::shared_ptr<Core::Interface::ActionQueue::IQueueAction> action) override {
        Enqueue(priority, std::move(action));
    }

    // The entry at an index here belongs to the action at the same index below.
    std::vector<std::string> priorities;
    std::vector<std::shared_ptr<RewardsQueueAction>> actions;
};

// Builds one reward with one entry per pack, in the order given. Equal items are not merged here,
// which the paging test relies on when it passes Coins twice.
std::shared_ptr<Reward> Of(std::vector<std::pair<ItemReference, int>> packs, std::string group = {}) {
    Reward::Entries_t entries;
    for (const auto& [item, amount] : packs)
        entries.push_back(std::make_shared<RewardEntry>(
            std::make_shared<RewardItem>(std::make_shared<ConsumablePack>(item, amount)), nullptr));
    auto reward = std::make_shared<Reward>(std::move(entries));
    // An empty group skips EnsureSettings, so this helper leaves the settings of an ungrouped
    // reward untouched.
    if (!group.empty()) reward->EnsureSettings().Group = group;
    return reward;
}

// The source forms the second half of the key in the log messages: a reward with ID "x" is
// reported as "x-level_win". Changing the default breaks the message expected by the double apply
// test.
std::shared_ptr<RewardModel> Model(const std::shared_ptr<Reward>& reward, std::string source = "level_win") {
    return std::make_shared<RewardModel>(TransactionType::Game, "payload", reward, std::move(source));
}

// Initialize is left to each test because loading is itself under test: records can be planted, or
// a grant requested, before it runs.
class RewardManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        items->SetDispatcher(std::make_shared<Core::Events::EventDispatcher>());
        items->Register(provider);
        manager->Set(profile, items, queue);
        // Collecting the screen instead of opening a window leaves it open until the test
        // completes its hide sources. The lambda captures the fixture, and TearDown disposes of
        // the manager while the fixture is still alive.
        manager->SetPresenter([this](const RewardManager::ScreenPtr& screen) { screens.push_back(screen); });
    }
    void TearDown() override {
        manager->Dispose();
        // The time shift is static state shared by the whole process. Without this reset the shift
        // set in the load test would carry over into the tests after it.
        Core::Common::TimeMachine::SetTimelapse(0);
    }

    // Reads the balance from the item manager, not from the reward, so it moves when a transaction
    // is applied. The pack is dereferenced unchecked, so pass an item that the provider serves.
    int Held(const ItemReference& item) const { return items->Get<ConsumablePack>(item)->Amount(); }
    std::size_t Stored() const { return manager->Profile()->Records().size(); }

    // Members are destroyed in reverse order, so the loop and the log go after the fixture's
    // references to the manager, queue and items.
    Engine::Runtime::TestLoop loop;
    Engine::Log::LogCapture log;
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Core::Items::Testing::MemoryItemProvider> provider = TestProvider();
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<RecordingQueue> queue = std::make_shared<RecordingQueue>();
    std::shared_ptr<RewardManager> manager = std::make_shared<RewardManager>();
    std::vector<RewardManager::ScreenPtr> screens;
};

// A request made before Initialize is parked: three frames pass and no record is written.
// Initialize writes the record before it returns, while the grant itself may take up to ten steps
// more.
TEST_F(RewardManagerTest, StoreAndApplyBeforeTheProfileLoadsWaitsForIt) {
    manager->StoreAndApply(Model(Of({{Coins, 50}})));
    loop.StepFrames(3);
    EXPECT_EQ(Stored(), 0u);

    manager->Initialize();
    EXPECT_EQ(Stored(), 1u);
    ASSERT_TRUE(loop.StepUntil([&] { return Held(Coins) == 50; }, 10));
    EXPECT_EQ(Stored(), 0u);
}

// Storing the same model again adds no second record. The first Apply grants and removes that
// record, so the second finds nothing to grant and the balance stays at 50 instead of reaching
// 100.
TEST_F(RewardManagerTest, StoringTwiceKeepsOneRecordAndApplyGrantsOnce) {
    manager->Initialize();
    const auto model = Model(Of({{Coins, 50}}));
    manager->Store(model);
    manager->Store(model);
    EXPECT_EQ(Stored(), 1u);
    manager->Apply(model);
    manager->Apply(model);
    EXPECT_EQ(Held(Coins), 50);
    // A count of exactly one shows that the first Apply passed without the message and the second
    // was turned away.
    EXPECT_EQ(log.Count("[Reward] " + model->Rewards()[0]->ID() + "-level_win isn't found in profile!"), 1);
}

// A model is granted as a whole: one reward missing from the profile stops the others too, even
// those that are stored.
TEST_F(RewardManagerTest, AModelWithAnUnstoredRewardGrantsNothing) {
    manager->Initialize();
    const auto stored = Of({{Coins, 50}});
    stored->SetID("stored");
    const auto unstored = Of({{Gems, 5}});
    unstored->SetID("unstored");
    const auto model =
        std::make_shared<RewardModel>(std::vector<std::shared_ptr<Reward>>{stored, unstored}, "bank");
    // Only the first reward is added, under the same source as the model, because records are
    // looked up by ID and source together.
    manager->Profile()->Add(model->Rewards()[0], "bank");
    manager->Apply(model);
    EXPECT_EQ(Held(Coins), 0);
    EXPECT_EQ(Held(Gems), 0);
    // The refused grant must not use up the record it did find, or the 50 coins would be lost.
    EXPECT_EQ(Stored(), 1u);
    EXPECT_TRUE(log.Contains("[Reward] unstored-bank isn't found in profile!"));
}

TEST_F(RewardManagerTest, GrantsWhenTheScreenStartsToCloseAndNeverWhenItIsTornDown) {
    manager->Initialize();
    const auto model = Model(Of({{Coins, 50}}));
    auto screen = std::make_shared<RewardScreenModel>(model->Rewards());
    EXPECT_EQ(manager->StoreAndApply(model, screen), screen);
    ASSERT_EQ(screens.size(), 1u);
    loop.StepFrames(2);
    EXPECT_EQ(Held(Coins), 0);
    // The grant runs inside this call: the balance is read on the next line without stepping a
    // frame.
    screen->HideInitiationSource->TrySetResult();
    EXPECT_EQ(Held(Coins), 50);
    EXPECT_EQ(Stored(), 0u);

    const auto kept = Model(Of({{Coins, 10}}));
    auto torn = std::make_shared<RewardScreenModel>(kept->Rewards());
    manager->StoreAndApply(kept, torn);
    // Destroying the screen is not the player taking the reward. The balance stays at 50 rather
    // than 60, and the record is left for a later restore.
    torn->Destroy();
    loop.StepFrames(2);
    EXPECT_EQ(Held(Coins), 50);
    EXPECT_EQ(Stored(), 1u);
}

// With nothing visible to show, the presenter isn't called and no hide source is waited for, so
// the coins are held as soon as StoreAndApply returns.
TEST_F(RewardManagerTest, AScreenOfHiddenEntriesNeverOpensAndTheGrantFollowsAtOnce) {
    manager->Initialize();
    const auto reward = Of({{Coins, 50}});
    auto hidden = std::make_shared<Core::Interface::Rewards::RewardView>();
    hidden->Hidden = true;
    reward->Entries()[0]->SetView(hidden);
    const auto model = Model(reward);
    manager->StoreAndApply(model, std::make_shared<RewardScreenModel>(model->Rewards()));
    EXPECT_TRUE(screens.empty());
    EXPECT_EQ(Held(Coins), 50);
}

// A grant whose transaction fails keeps its record: the reward is owed still.
TEST_F(RewardManagerTest, AFailedGrantKeepsTheRecordStored) {
    manager->Initialize();
    // While this flag is set the provider fails the transaction, so the grant is attempted and
    // then has to leave its record in place.
    provider->failApply = true;
    const auto model = Model(Of({{Coins, 50}}));
    manager->StoreAndApply(model);
    EXPECT_EQ(Stored(), 1u);
    EXPECT_TRUE(log.Contains("wasn't granted and stays stored"));

    // No gems are held, so taking 5 would leave -5. This is refused with a different message from
    // a failed transaction, although the provider works again by now.
    const auto overdrawn = Model(Of({{Gems, -5}}));
    provider->failApply = false;
    manager->StoreAndApply(overdrawn);
    EXPECT_EQ(Stored(), 2u);
    EXPECT_TRUE(log.Contains("can't be granted now and stays stored"));

    // The failed model can be applied again as it is. Its record goes and the overdrawn one
    // remains, which takes the count from 2 to 1.
    manager->Apply(model);
    EXPECT_EQ(Held(Coins), 50);
    EXPECT_EQ(Stored(), 1u);
}

// IDs are case-sensitive: "abc" neither finds nor removes "Abc". The second Has confirms that the
// failed Remove left the record alone.
TEST_F(RewardManagerTest, StoredIdsCompareExactly) {
    RewardProfile rewards;
    auto reward = Of({{Coins, 1}});
    reward->SetID("Abc");
    rewards.Add(reward, "s");
    EXPECT_FALSE(rewards.Has("abc"));
    EXPECT_FALSE(rewards.Remove("abc"));
    EXPECT_TRUE(rewards.Has("Abc"));
    EXPECT_TRUE(rewards.Remove("Abc"));
}

// A record is dropped on load only when it is both older than MaxAge and made of an item without a
// provider. Age alone keeps "old-purchase", a missing provider alone keeps "young-campaign", and a
// timestamp of 0 is replaced by the current time.
TEST_F(RewardManagerTest, LoadStampsOldRecordsAndDropsOnlyOldOnesThatCanNeverBeGranted) {
    auto stored = manager->Profile();
    const auto add = [&](std::string id, const ItemReference& item, std::int64_t timestamp) {
        auto reward = Of({{item, 1}});
        reward->SetID(std::move(id));
        stored->Add(reward, "src");
        // Add appends, so the last record is the one just added, and whatever timestamp it had is
        // overwritten.
        stored->Records().back()->SetTimestamp(timestamp);
    };
    // Read before Initialize, so the stamp given to the unstamped record can be equal or later,
    // hence the greater-or-equal check below.
    const std::int64_t now = Core::Common::TimeMachine::NowUnixSeconds(true);
    add("unstamped", Tickets, 0);
    add("old-purchase", Coins, now - RewardProfile::MaxAge - 100);
    add("old-campaign", Tickets, now - RewardProfile::MaxAge - 100);
    add("young-campaign", Tickets, now - 100);

    manager->Initialize();
    std::vector<std::string> ids;
    for (const auto& record : stored->Records()) ids.push_back(record->ID());
    EXPECT_EQ(ids, (std::vector<std::string>{"unstamped", "old-purchase", "young-campaign"}));
    EXPECT_GE(stored->Records()[0]->Timestamp(), now);
    EXPECT_TRUE(log.Contains("[Reward] old-campaign-src is older than 30 days"));

    // The stamped record lives 30 days of the game clock from now; the younger one does not.
    Core::Common::TimeMachine::SetTimelapse(RewardProfile::MaxAge - 10);
    // Loading again applies the age rule at the shifted time. "young-campaign" was 100 seconds old
    // and is now about MaxAge + 90, so it goes; "unstamped" counts from the first load and is
    // about MaxAge - 10, so it stays.
    manager->Initialize();
    ids.clear();
    for (const auto& record : stored->Records()) ids.push_back(record->ID());
    EXPECT_EQ(ids, (std::vector<std::string>{"unstamped", "old-purchase"}));
}

// Records that share a source are gathered into one action, in the order in which each source
// first appears. A reward with a State setting is held back until that state is produced.
TEST_F(RewardManagerTest, ProduceQueuesOneActionPerSourceForTheStatesTheyAllow) {
    manager->Initialize();
    auto stored = manager->Profile();
    const auto add = [&](std::string id, std::string source, std::string state = {}) {
        auto reward = Of({{Coins, 10}});
        reward->SetID(std::move(id));
        reward->EnsureSettings().State = std::move(state);
        stored->Add(reward, source);
    };
    add("a1", "a");
    add("b1", "b");
    // Added after "b1" on purpose: the two "a" rewards must still meet in one action although
    // their records aren't adjacent.
    add("a2", "a");
    add("meta", "m", "MetaState");

    manager->Produce(StateType::Of<CoreState>());
    ASSERT_EQ(queue->actions.size(), 2u);
    EXPECT_EQ(queue->priorities[0], "RestoreRewards");
    EXPECT_EQ(queue->actions[0]->Model()->Source(), "a");
    ASSERT_EQ(queue->actions[0]->Model()->Rewards().size(), 2u);
    EXPECT_EQ(queue->actions[0]->Model()->Rewards()[1]->ID(), "a2");
    EXPECT_EQ(queue->actions[1]->Model()->Source(), "b");

    manager->Produce(StateType::Of<MetaState>());
    // Nothing was granted in between, so "a" and "b" are queued again along with "m": 2 + 3 = 5
    // actions.
    EXPECT_EQ(queue->actions.size(), 5u);
    EXPECT_EQ(queue->actions[4]->Model()->Source(), "m");
}

// The Tickets half can't be granted yet and would hold back the Coins half. Produce replaces the
// record with one per part and queues just the part whose item has a provider.
TEST_F(RewardManagerTest, ProduceSplitsAMixedRewardAndRestoresTheRegisteredPart) {
    manager->Initialize();
    auto mixed = Of({{Coins, 10}, {Tickets, 1}});
    mixed->SetID("mixed");
    manager->Profile()->Add(mixed, "season");
    manager->Produce(StateType::Of<CoreState>());

    const auto& records = manager->Profile()->Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_NE(records[0]->ID(), "mixed");
    EXPECT_NE(records[1]->ID(), "mixed");
    EXPECT_NE(records[0]->Reward()->Get<ConsumablePack>(Coins), nullptr);
    EXPECT_NE(records[1]->Reward()->Get<ConsumablePack>(Tickets), nullptr);
    ASSERT_EQ(queue->actions.size(), 1u);
    // The action must carry the new ID of the Coins record, since the grant looks the reward up in
    // the profile by it.
    EXPECT_EQ(queue->actions[0]->Model()->Rewards()[0]->ID(), records[0]->ID());
}

TEST_F(RewardManagerTest, ARestoreActionShowsTheDefaultScreenAndGrantsOnceWhenTaken) {
    manager->Initialize();
    auto reward = Of({{Coins, 30}});
    reward->SetID("kept");
    reward->SetPayload("pay-1");
    manager->Profile()->Add(reward, "bank");
    manager->Produce(StateType::Of<MetaState>());
    manager->Produce(StateType::Of<MetaState>());  // a second restore of the same record
    ASSERT_EQ(queue->actions.size(), 2u);

    Engine::Tasks::CancellationTokenSource cancel;
    // Both actions run while the record is still stored, so both open a screen. Which one grants
    // is settled later, when the screens close.
    auto first = queue->actions[0]->Execute(cancel.Token());
    auto second = queue->actions[1]->Execute(cancel.Token());
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0]->Header.Key(), "rewardScreen.header");
    EXPECT_EQ(screens[0]->Footer.Key(), "rewardScreen.action");
    EXPECT_FALSE(screens[0]->Notice.IsValid());

    // No window exists to close these screens, so both ends of the hide are completed by hand. The
    // first grants and removes the record; the second finds it gone, so the balance is 30 and not
    // 60.
    for (const auto& screen : screens) {
        screen->HideInitiationSource->TrySetResult();
        screen->HideCompletionSource->TrySetResult();
    }
    ASSERT_TRUE(loop.StepUntil([&] { return first.IsCompleted() && second.IsCompleted(); }, 10));
    EXPECT_EQ(Held(Coins), 30);
    EXPECT_EQ(Stored(), 0u);
}

// Pages are ordered by group name, not by reward order, with the ungrouped page last: b, blank, a
// comes out as "a", "b", blank.
TEST(RewardScreenModelTest, PagesFollowTheGroupsAndMergeOneItemPerPage) {
    auto hidden = std::make_shared<Core::Interface::Rewards::RewardView>();
    hidden->Hidden = true;
    auto b = Of({{Gems, 1}}, "b");
    auto blank = Of({{Coins, 50}, {Coins, 70}, {Gems, 2}});
    blank->Entries()[2]->SetView(hidden);
    auto a = Of({{Coins, 5}}, "a");
    RewardScreenModel screen({b, blank, a});
    ASSERT_EQ(screen.Pages().size(), 3u);
    EXPECT_EQ(screen.Pages()[0][0]->Pack()->Reference(), Coins);  // "a"
    EXPECT_EQ(screen.Pages()[1][0]->Pack()->Reference(), Gems);   // "b"
    const auto x = screen.Pages()[2];
    // Coins 50 and 70 become one entry of 120, and the hidden Gems entry is left out, so three
    // entries shrink to one.
    ASSERT_EQ(x.size(), 1u);
    EXPECT_EQ(std::dynamic_pointer_cast<ConsumablePack>(x[0]->Pack())->Amount(), 120);
    EXPECT_EQ(blank->Get<ConsumablePack>(Coins)->Amount(), 50) << "merging leaves the rewards alone";

    auto allHidden = Of({{Coins, 1}});
    allHidden->Entries()[0]->SetView(hidden);
    const RewardScreenModel empty(allHidden);
    // A hidden entry doesn't count as visible, yet HasNextReward is still true, so one can't stand
    // in for the other.
    EXPECT_FALSE(empty.HasVisibleReward());
    EXPECT_TRUE(empty.HasNextReward());
}

}  // namespace

namespace {

// Tears its container down from inside the grant's "TransactionEvent.COMPLETE".
class Closer final : public Core::Events::HandlesEvents<Closer> {
public:
    // Moving the pointer out first empties the field, so a repeated event does nothing, and the
    // local keeps the container alive until Teardown returns.
    void OnComplete() {
        if (auto held = std::move(container)) held->Teardown();
    }
    static void DeclareHandlers(Core::Events::HandlerTable<Closer>& t) {
        t.On(Core::Items::TransactionEvent::COMPLETE, &Closer::OnComplete);
    }
    std::shared_ptr<Engine::Container::Container> container;
};

// The container is the manager's only owner; the grant's own event tears it down mid-grant,
// whether the grant was asked for directly or by the restore action.
class RewardManagerLifetimeTest : public ::testing::TestWithParam<bool> {};

// The items, dispatcher and queue are also held by this test, outside the container, so the
// outcome can still be read after the teardown.
TEST_P(RewardManagerLifetimeTest, AContainerTornDownByTheGrantItRunsEndsTheGrantSafely) {
    const bool restore = GetParam();
    Engine::Runtime::TestLoop loop;
    auto dispatcher = std::make_shared<Core::Events::EventDispatcher>();
    auto items = std::make_shared<Core::Items::ItemManager>();
    items->SetDispatcher(dispatcher);
    auto provider = TestProvider();
    items->Register(provider);
    auto closer = std::make_shared<Closer>();
    std::shared_ptr<Core::Events::IEventHandlerOwner> owner = closer;
    // The closer isn't bound in the container, so each handler it declares is added to the
    // dispatcher by hand.
    owner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
        dispatcher->AddListener(Core::Events::EventHandler(owner, "Project", method));
    });
    auto queue = std::make_shared<RecordingQueue>();
    std::vector<RewardManager::ScreenPtr> screens;

    // A weak pointer watches the manager without keeping it alive, which the final check depends
    // on.
    std::weak_ptr<RewardManager> watch;
    auto model = Model(Of({{Coins, 50}}));
    Engine::Tasks::CancellationTokenSource cancel;
    Engine::Tasks::Task<> grant;
    {
        closer->container = Engine::Container::Container::CreateRoot("Project");
        auto& c = *closer->container;
        c.Bind<Core::Interface::Profile::IProfileManager>().FromInstance(
            std::make_shared<Core::Testing::MemoryProfile>());
        c.Bind<Core::Items::ItemManager>().FromInstance(items);
        c.Bind<Core::Interface::ActionQueue::IActionQueue>().FromInstance(queue);
        c.Bind<RewardManager>().AsSingle();
        // This strong reference ends with the block. If it lived longer, the teardown could not
        // release the manager and the test would prove nothing.
        auto manager = c.Resolve<RewardManager>();
        manager->SetPresenter(
            [&screens](const RewardManager::ScreenPtr& screen) { screens.push_back(screen); });
        manager->Initialize();
        watch = manager;
        manager->Store(model);
        if (restore) {
            manager->Produce(StateType::Of<MetaState>());
        } else {
            grant = manager->ApplyAsync(model, std::make_shared<RewardScreenModel>(model->Rewards()));
        }
    }
    if (restore) {
        ASSERT_EQ(queue->actions.size(), 1u);
        grant = queue->actions[0]->Execute(cancel.Token());
    }
    loop.Step();
    ASSERT_FALSE(watch.expired());
    ASSERT_EQ(screens.size(), 1u);
    // Starts the grant, whose COMPLETE event reaches the closer and destroys the container while
    // the grant is still running. The task must nevertheless complete.
    screens[0]->HideInitiationSource->TrySetResult();
    ASSERT_TRUE(loop.StepUntil([&] { return grant.IsCompleted(); }, 10));
    EXPECT_EQ(items->Get<ConsumablePack>(Coins)->Amount(), 50);
    EXPECT_EQ(closer->container, nullptr);
    // The finished task and the queued action are dropped first, so that any reference they hold
    // to the manager doesn't keep it alive.
    grant = {};
    queue->actions.clear();
    EXPECT_TRUE(watch.expired()) << "the torn-down container was the manager's only owner";
}

// Bool supplies false and true, which run the direct grant and the restored one.
INSTANTIATE_TEST_SUITE_P(DirectAndRestored, RewardManagerLifetimeTest, ::testing::Bool());

}  // namespace
