/*
 * Sends transactions through an ItemManager and compares the return value, the provider's profile
 * and the journal of events. The fixture registers one provider over an in-memory profile and
 * subscribes a Recorder to the dispatcher, so a change goes from the manager to the provider's
 * record and on to the journal. Tests that judge events after an opening grant clear the journal
 * first. A refused or failed transaction must leave amounts, end times and journal as they were.
 * The lifetime test builds its own parts, because there a handler must hold the manager's sole
 * owner.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Common/Base/ArgumentException.h"
#include "Core/Common/Base/KeyNotFoundException.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventHandler.h"
#include "Core/Events/HandlerClass.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Items/AbstractItemProvider.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemEvent.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemTypes.h"
#include "Core/Items/PermanentPack.h"
#include "Core/Items/PermanentRecord.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/Items/UnlimitedPack.h"
#include "Core/Json/Json.h"
#include "Engine/Log/LogCapture.h"

namespace {

using Core::Interface::Items::ItemReference;
using Core::Interface::Items::PackPtr;
using Core::Interface::Items::PermanentStatus;
using Core::Interface::Items::TransactionType;
using namespace Core::Items;
using Strings = std::vector<std::string>;

const ItemReference kCoins("c0135", "coins");
const ItemReference kGems("9e3501", "gems");
const ItemReference kLives("11fe5", "lives");
const ItemReference kAvatar("a7a7a", "avatar");

PackPtr Coins(int amount) {
    return std::make_shared<ConsumablePack>(kCoins, amount);
}
PackPtr Gems(int amount) {
    return std::make_shared<ConsumablePack>(kGems, amount);
}
PackPtr Lives(int amount) {
    return std::make_shared<ConsumablePack>(kLives, amount);
}

// Keeps its records in its own profile; can be told to fail on one item.
class TestProvider final : public AbstractItemProvider {
public:
    explicit TestProvider(std::vector<ItemReference> items, std::string name = "TestProvider")
        : _items(std::move(items)), _name(std::move(name)) {}

    std::shared_ptr<ItemProfile> Profile() override { return profile; }
    std::vector<ItemReference> Items() const override { return _items; }
    std::vector<ItemReference> Untracked() const override { return untracked; }
    std::string Name() const override { return _name; }
    bool Apply(const Core::Interface::Items::IPack& pack) override {
        // Throws before the base class runs, so the failing pack itself never reaches the profile.
        // While failOn is unset nothing fails.
        if (failOn && pack.Reference() == *failOn) throw std::runtime_error("disk full");
        return AbstractItemProvider::Apply(pack);
    }

    std::shared_ptr<ItemProfile> profile = std::make_shared<ItemProfile>();
    std::vector<ItemReference> untracked;
    std::optional<ItemReference> failOn;

private:
    std::vector<ItemReference> _items;
    std::string _name;
};

// Writes every item and transaction event into a journal; `onChanged` runs inside the
// item event.
class Recorder final : public Core::Events::HandlesEvents<Recorder> {
public:
    void OnChanged(ItemEvent& event) {
        // The line is written before onChanged runs, so whatever a nested transaction logs comes
        // after it.
        journal.push_back("changed " + event.Origin()->ToString() + " -> " + event.Result()->ToString());
        if (onChanged) onChanged(event);
    }
    void OnComplete(TransactionEvent& event) {
        journal.push_back("complete " + event.Transaction()->Source());
    }
    static void DeclareHandlers(Core::Events::HandlerTable<Recorder>& t) {
        t.On(ItemEvent::CHANGED, &Recorder::OnChanged);
        t.On(TransactionEvent::COMPLETE, &Recorder::OnComplete);
    }

    Strings journal;
    std::function<void(ItemEvent&)> onChanged;
};

class ItemManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dispatcher = std::make_shared<Core::Events::EventDispatcher>();
        manager = std::make_shared<ItemManager>();
        manager->SetDispatcher(dispatcher);
        manager->Register(provider);
        std::shared_ptr<Core::Events::IEventHandlerOwner> owner = recorder;
        // The recorder is not created by a container here, so each method from DeclareHandlers is
        // added to the dispatcher by hand.
        owner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
            dispatcher->AddListener(Core::Events::EventHandler(owner, "Project", method));
        });
    }
    // The time shift is static and outlives the fixture; left in place it would move the clock of
    // later tests in the same process.
    void TearDown() override { Core::Common::TimeMachine::SetTimelapse(0); }

    bool Apply(std::vector<PackPtr> packs, std::string source = "test") {
        return manager->Apply(std::make_shared<Transaction>(TransactionType::Game, packs, std::move(source)));
    }
    // Throws KeyNotFoundException when no provider owns the item, so use it for owned items only.
    int Held(const ItemReference& item) { return manager->Get<ConsumablePack>(item)->Amount(); }

    std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
    std::shared_ptr<ItemManager> manager;
    std::shared_ptr<TestProvider> provider =
        std::make_shared<TestProvider>(std::vector<ItemReference>{kCoins, kGems, kLives, kAvatar});
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
};

TEST_F(ItemManagerTest, ASpendBeyondTheHeldAmountChangesNothing) {
    ASSERT_TRUE(Apply({Coins(40)}));
    recorder->journal.clear();
    // 40 - 50 would leave -10, so the whole spend is refused instead of being cut down to the 40
    // held.
    EXPECT_FALSE(Apply({Coins(-50)}));
    EXPECT_EQ(Held(kCoins), 40);
    EXPECT_TRUE(recorder->journal.empty());
}

TEST_F(ItemManagerTest, PacksOfOneItemAreMergedAndCheckedTogether) {
    // The transaction merges on construction: -30 and 20 become one coins pack of -10, which keeps
    // the first place, ahead of the gems.
    Transaction transaction(TransactionType::Soft, std::vector<PackPtr>{Coins(-30), Gems(2), Coins(20)},
                            "shop");
    ASSERT_EQ(transaction.GetPacks().size(), 2u);
    EXPECT_EQ(transaction.GetPacks()[0]->ToString(), "coins:-10");
    EXPECT_FALSE(manager->Check(transaction));  // no coins held
    // With 10 held, 10 - 10 = 0 is just enough. Checked one by one, the -30 would have failed.
    ASSERT_TRUE(Apply({Coins(10)}));
    EXPECT_TRUE(manager->Check(transaction));
}

TEST_F(ItemManagerTest, AnnouncesOnlyThePacksThatChangeSomething) {
    // 3600 seconds print as "1 hours". The zero coins are accepted but add no line of their own.
    EXPECT_TRUE(Apply({std::make_shared<UnlimitedPack>(kLives, 3600), Coins(0)}, "gift"));
    EXPECT_EQ(recorder->journal, (Strings{"changed lives:0 sec -> lives:1 hours", "complete gift"}));
    recorder->journal.clear();

    // Zero packs, an empty list and a null pack all succeed, yet send no event at all, not even
    // the completion.
    EXPECT_TRUE(Apply({Coins(0), Gems(0)}));
    EXPECT_TRUE(Apply({}));
    EXPECT_TRUE(manager->Apply(std::make_shared<Transaction>(TransactionType::Game, PackPtr(), "none")));
    EXPECT_TRUE(recorder->journal.empty());
}

TEST_F(ItemManagerTest, ANestedTransactionCompletesInsideTheOuterOne) {
    // The guard on coins stops the recursion: the inner lives event calls this handler again and
    // must not start another transaction.
    recorder->onChanged = [this](ItemEvent& event) {
        if (event.Item() == kCoins) Apply({Lives(1)}, "inner");
    };
    ASSERT_TRUE(Apply({Coins(5), Gems(3)}, "outer"));
    // The inner transaction runs to its end between the outer one's two item events, because
    // dispatch is synchronous.
    EXPECT_EQ(recorder->journal, (Strings{"changed coins:0 -> coins:5", "changed lives:0 -> lives:1",
                                          "complete inner", "changed gems:0 -> gems:3", "complete outer"}));
}

TEST_F(ItemManagerTest, AnItemEventOfTwoItemsNamesBoth) {
    ItemEvent event(ItemEvent::CHANGED, Coins(1), Gems(2));
    // The mismatch is raised when Item() is asked, not when the event is built, so only that call
    // sits inside the try.
    try {
        (void)event.Item();
        FAIL() << "no error for two items";
    } catch (const Core::Common::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Item references do not match: coins:1 vs gems:2");
    }
}

TEST_F(ItemManagerTest, AProviderFailingHalfWayUndoesTheWholeTransaction) {
    ASSERT_TRUE(Apply({Coins(40), std::make_shared<UnlimitedPack>(kLives, 60)}));
    recorder->journal.clear();
    // The end time is remembered as an absolute value, since the remaining period shrinks while
    // the test runs.
    const std::int64_t livesEnd = provider->profile->Unlimited().Get(kLives.AssetGUID())->Timestamp();
    provider->failOn = kGems;

    Engine::Log::LogCapture log;
    // Enough coins are held, so the check passes and the failure comes from the provider at the
    // gems. The coins return from 15 to 40 and the lives lose the extra 600 seconds.
    EXPECT_FALSE(Apply({Coins(-25), std::make_shared<UnlimitedPack>(kLives, 600), Gems(1)}, "shop"));
    EXPECT_EQ(Held(kCoins), 40);
    EXPECT_EQ(provider->profile->Unlimited().Get(kLives.AssetGUID())->Timestamp(), livesEnd);
    EXPECT_TRUE(recorder->journal.empty());
    const auto errors = log.Texts(Engine::Log::Level::Error);
    ASSERT_EQ(errors.size(), 1u);
    // rfind with position 0 can match only at the start, so this tests the prefix.
    EXPECT_EQ(errors[0].rfind("[ItemManager] ", 0), 0u) << errors[0];
}

TEST_F(ItemManagerTest, SumsOutsideThe32BitRangeFailTheCheck) {
    ASSERT_TRUE(Apply({Coins(2'000'000'000)}));
    // The sum of 4,000,000,000 exceeds the 32-bit maximum of 2,147,483,647. It must be refused,
    // not wrapped to a negative amount.
    EXPECT_FALSE(Apply({Coins(2'000'000'000)}));
    EXPECT_EQ(Held(kCoins), 2'000'000'000);
    // Two packs that cannot merge still count together.
    EXPECT_FALSE(Apply({Gems(2'000'000'000), Gems(2'000'000'000)}));
    EXPECT_FALSE(manager->Check({Gems(2'000'000'000), Gems(2'000'000'000)}, false));
    EXPECT_EQ(Held(kGems), 0);
}

TEST_F(ItemManagerTest, AnItemNoProviderOwnsIsANotFoundError) {
    const ItemReference stranger("5742", "stranger");
    auto pack = std::make_shared<ConsumablePack>(stranger, 1);
    // Apply and Get throw for an unowned item, while Has and Track below just answer false.
    EXPECT_THROW(Apply({pack}), Core::Common::KeyNotFoundException);
    EXPECT_THROW(manager->Get<ConsumablePack>(stranger), Core::Common::KeyNotFoundException);
    EXPECT_FALSE(manager->Has(pack));
    EXPECT_FALSE(manager->Track(*pack));
    EXPECT_TRUE(recorder->journal.empty());
}

TEST_F(ItemManagerTest, TheFirstProviderKeepsASharedItem) {
    // Coins overlap with the first provider and points belong to this one alone, so both ownership
    // cases show up below.
    auto second = std::make_shared<TestProvider>(
        std::vector<ItemReference>{kCoins, ItemReference("5ec0", "points")}, "SecondProvider");
    manager->Register(second);
    ASSERT_TRUE(Apply({Coins(7)}));
    EXPECT_EQ(provider->profile->Consumables().Count(), 1u);
    EXPECT_EQ(second->profile->Consumables().Count(), 0u);
    EXPECT_TRUE(manager->IsRegistered(ItemReference("5ec0")));

    // Removing the second provider takes away the points but not the coins, which were the first
    // provider's all along.
    manager->Unregister(second);
    EXPECT_TRUE(manager->IsRegistered(kCoins));
    EXPECT_FALSE(manager->IsRegistered(ItemReference("5ec0")));
    EXPECT_EQ(Held(kCoins), 7);
    EXPECT_EQ(manager->Providers().size(), 1u);

    // The lookup works by GUID: the reference passed in has no name and gets the provider's one
    // back. An item without an owner gives nullopt.
    EXPECT_EQ(manager->Transcribe(ItemReference("c0135")), "coins");
    EXPECT_EQ(manager->Transcribe(ItemReference("5ec0")), std::nullopt);
    provider->untracked = {kGems};
    EXPECT_TRUE(manager->Track(*Coins(1)));
    EXPECT_FALSE(manager->Track(*Gems(1)));
}

struct HasCase {
    int held;
    bool has;
};

class PermanentHasTest : public ItemManagerTest, public testing::WithParamInterface<HasCase> {};

TEST_P(PermanentHasTest, EveryFlagOfThePackMustBeSet) {
    provider->Fetch(typeid(PermanentPack), kAvatar);
    auto record = std::dynamic_pointer_cast<PermanentRecord>(provider->Fetch(typeid(PermanentPack), kAvatar));
    // Has sees the status set through this pointer, so Fetch hands out the stored record and not a
    // copy.
    record->SetStatus(static_cast<PermanentStatus>(GetParam().held));
    EXPECT_EQ(manager->Has(std::make_shared<PermanentPack>(kAvatar, PermanentStatus::Acquired)),
              GetParam().has);
}

// As bits, 6 is 4+2, 10 is 8+2 and 5 is 4+1. The passing cases share just the 2, which the failing
// one lacks; extra flags do no harm.
INSTANTIATE_TEST_SUITE_P(Statuses, PermanentHasTest,
                         testing::Values(HasCase{6, true}, HasCase{10, true}, HasCase{5, false}));

TEST_F(ItemManagerTest, UnlimitedTimeFollowsTheGameClock) {
    ASSERT_TRUE(Apply({std::make_shared<UnlimitedPack>(kLives, 3600)}));
    Core::Common::TimeMachine::SetTimelapse(1800);
    // Half of the 3600 seconds is left. Asking for 1790 and 1810 keeps ten seconds of slack on
    // each side of 1800 for the real clock.
    EXPECT_TRUE(manager->Has(std::make_shared<UnlimitedPack>(kLives, 1790)));
    EXPECT_FALSE(manager->Has(std::make_shared<UnlimitedPack>(kLives, 1810)));
    // Ended: a new grant counts from now, not from the old end.
    Core::Common::TimeMachine::SetTimelapse(7200);
    ASSERT_TRUE(Apply({std::make_shared<UnlimitedPack>(kLives, 60)}));
    EXPECT_EQ(provider->profile->Unlimited().Get(kLives.AssetGUID())->Timestamp(),
              Core::Common::TimeMachine::NowUnixSeconds(true) + 60);
    // 59 is allowed because a second may pass between the grant and the read.
    EXPECT_GE(manager->Get<UnlimitedPack>(kLives)->Period(), 59);
    // Taking 600 seconds from about 60 succeeds and ends at 0, unlike a consumable spend, which is
    // refused when too little is held.
    EXPECT_TRUE(Apply({std::make_shared<UnlimitedPack>(kLives, -600)}));
    EXPECT_EQ(manager->Get<UnlimitedPack>(kLives)->Period(), 0);
}

TEST_F(ItemManagerTest, ACheckMakesAnEmptyRecordAndTheProfileWritesItsMaps) {
    // A check is not free of side effects: it leaves a record of amount 0 in the profile.
    EXPECT_TRUE(manager->Check(*Coins(0), false));
    ASSERT_EQ(provider->profile->Consumables().Count(), 1u);
    EXPECT_EQ(provider->profile->Consumables().Get("c0135")->Amount(), 0);

    ASSERT_TRUE(Apply({Coins(250), std::make_shared<UnlimitedPack>(kLives, 100)}));
    const std::int64_t end = provider->profile->Unlimited().Get(kLives.AssetGUID())->Timestamp();
    const std::string text = Core::Json::Json::Serialize(*provider->profile);
    // Each map is written as a list of its records, with empty maps kept as []. The name "coins"
    // is not stored, only the GUID.
    EXPECT_EQ(text, R"({"Consumables":[{"Reference":"c0135","Amount":250}],"Transient":[],)"
                    R"("Unlimited":[{"Reference":"11fe5","Timestamp":)" +
                        std::to_string(end) + R"(}],"Permanent":[]})");
    auto back = Core::Json::Json::Deserialize<ItemProfile>(text);
    EXPECT_EQ(back.Consumables().Get("c0135")->Amount(), 250);
    // Writing the read profile again must give the same text, so no record is lost or reordered.
    EXPECT_EQ(Core::Json::Json::Serialize(back), text);
}

// The manager's only owner is a handler of its own event: dropping it there must not
// touch the manager or the provider it alone held.
TEST(ItemManagerLifetimeTest, AHandlerDropsTheManagerAndItsProvider) {
    auto dispatcher = std::make_shared<Core::Events::EventDispatcher>();
    auto recorder = std::make_shared<Recorder>();
    std::shared_ptr<Core::Events::IEventHandlerOwner> owner = recorder;
    owner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
        dispatcher->AddListener(Core::Events::EventHandler(owner, "Project", method));
    });
    auto manager = std::make_shared<ItemManager>();
    manager->SetDispatcher(dispatcher);
    manager->Register(std::make_shared<TestProvider>(std::vector<ItemReference>{kCoins, kGems}));
    // The weak pointer observes without owning, and the move leaves held as the one strong owner.
    std::weak_ptr<ItemManager> watch = manager;
    std::shared_ptr<ItemManager> held = std::move(manager);
    // The first event already drops the manager, with the gems event and the completion still to
    // come. On the second event the reset does nothing.
    recorder->onChanged = [&](ItemEvent&) { held.reset(); };

    ItemManager* raw = held.get();
    // The call goes through a plain pointer because held becomes empty during it. After the
    // return, raw points to a destroyed object and must not be used.
    EXPECT_TRUE(raw->Apply(std::make_shared<Transaction>(TransactionType::Game,
                                                         std::vector<PackPtr>{Coins(1), Gems(2)}, "gift")));
    // Apply may keep the manager alive while it runs, but nothing may still hold it afterwards.
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(recorder->journal,
              (Strings{"changed coins:0 -> coins:1", "changed gems:0 -> gems:2", "complete gift"}));
}

}  // namespace
