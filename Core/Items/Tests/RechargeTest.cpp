/*
 * Exercises the timed refill of items: what a tick grants, when the interval's clock starts, and
 * how boosts, unlimited use and extreme stored values change both. RechargeManager works on top of
 * an ItemManager and shares its dispatcher, and a refill shows up as an ordinary transaction with
 * the source "recharge", which Journal writes down. Most setups go through Start, which gives the
 * stock, registers the rule and then sets the clock, in that order. Time passes either by moving a
 * record's timestamp back or through the timelapse, which is global and must return to 0 after
 * each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
#include "Core/Items/PackExtensions.h"
#include "Core/Items/RechargeManager.h"
#include "Core/Items/RechargeableEvent.h"
#include "Core/Items/RechargedPack.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/Items/TransientPack.h"
#include "Core/Items/UnlimitedPack.h"
#include "Core/Json/Json.h"
#include "Engine/Log/LogCapture.h"

namespace {

using Core::Common::TimeMachine;
using Core::Interface::Items::ItemReference;
using Core::Interface::Items::PackPtr;
using Core::Interface::Items::TransactionType;
using namespace Core::Items;
using Strings = std::vector<std::string>;

const ItemReference kLives("11fe5", "lives");
const ItemReference kKeys("4e75", "keys");
// Provider does not list this item, so a rule for it finds no owner.
const ItemReference kStranger("5742", "stranger");

class Provider final : public AbstractItemProvider {
public:
    std::shared_ptr<ItemProfile> Profile() override { return profile; }
    // Refill state is kept apart from the amounts. Tests pass this same object to Register, so a
    // record prepared beforehand is the one the rule picks up.
    std::shared_ptr<RechargeableProfile> RechargeProfile() override { return recharge; }
    std::vector<ItemReference> Items() const override { return {kLives, kKeys}; }
    std::string Name() const override { return "Provider"; }
    std::shared_ptr<ItemProfile> profile = std::make_shared<ItemProfile>();
    std::shared_ptr<RechargeableProfile> recharge = std::make_shared<RechargeableProfile>();
};

class Journal final : public Core::Events::HandlesEvents<Journal> {
public:
    void OnComplete(TransactionEvent& event) {
        lines.push_back(event.Transaction()->Source() + " " +
                        event.Transaction()->GetPacks().front()->ToString());
    }
    // A hook that lets a test act in the middle of a change. Calling an empty std::function
    // throws, hence the check.
    void OnChanged(ItemEvent& event) {
        if (onChanged) onChanged(event);
    }
    void OnModified(RechargeableEvent& event) { lines.push_back("modified " + event.Pack()->ToString()); }
    static void DeclareHandlers(Core::Events::HandlerTable<Journal>& t) {
        t.On(TransactionEvent::COMPLETE, &Journal::OnComplete);
        t.On(ItemEvent::CHANGED, &Journal::OnChanged, 10);
        t.On(RechargeableEvent::MODIFIED, &Journal::OnModified);
    }
    Strings lines;
    std::function<void(ItemEvent&)> onChanged;
};

class RechargeTest : public ::testing::Test {
protected:
    void SetUp() override {
        items->SetDispatcher(dispatcher);
        items->Register(provider);
        recharge->Set(nullptr, {}, dispatcher, items);
        std::shared_ptr<Core::Events::IEventHandlerOwner> owner = journal;
        owner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
            dispatcher->AddListener(Core::Events::EventHandler(owner, "Project", method));
        });
    }
    void TearDown() override {
        recharge->Dispose();
        // The timelapse is static and outlives the fixture; left in place, it would shift the
        // clock of the next test in the same process.
        TimeMachine::SetTimelapse(0);
    }

    // The base rule grants one unit per 1800 seconds up to 5. The restore flag makes unlimited use
    // fill the stock, and the cleanup flag makes the end of a capacity boost take its units back.
    static RechargeableConfig Rule(bool restore = false, bool cleanup = false,
                                   const ItemReference& item = kLives) {
        return RechargeableConfig{item, 1800, 5, restore, cleanup};
    }
    // Holds `held` lives, registers the rule and starts its interval `ago` seconds back.
    std::shared_ptr<Rechargeable> Start(int held, std::int64_t ago, RechargeableConfig rule = Rule()) {
        Give({std::make_shared<ConsumablePack>(rule.Item, held)});
        recharge->Register({rule}, *provider->recharge);
        auto rechargeable = recharge->Get(rule.Item);
        // Set after Give and Register, because a change of stock can itself restart the clock. The
        // journal is cleared afterwards to drop the line of the starting grant.
        rechargeable->Record()->SetTimestamp(Now() - ago);
        journal->lines.clear();
        return rechargeable;
    }
    // The source becomes the first word of the journal line, which tells a test's own transactions
    // from refills.
    bool Give(std::vector<PackPtr> packs, std::string source = "test") {
        return items->Apply(std::make_shared<Transaction>(TransactionType::Game, packs, std::move(source)));
    }
    // Counts consumable units alone; transient ones set aside are not included.
    int Held() { return items->Get<ConsumablePack>(kLives)->Amount(); }
    static std::int64_t Now() { return TimeMachine::NowUnixSeconds(true); }

    std::shared_ptr<Core::Events::EventDispatcher> dispatcher =
        std::make_shared<Core::Events::EventDispatcher>();
    std::shared_ptr<ItemManager> items = std::make_shared<ItemManager>();
    std::shared_ptr<Provider> provider = std::make_shared<Provider>();
    std::shared_ptr<RechargeManager> recharge = std::make_shared<RechargeManager>();
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

// A stock of consumables and transients, the age of the interval in seconds, and what one tick
// should do: units granted and seconds the timestamp moves on.
struct RefillCase {
    int held;
    int aside;
    std::int64_t ago;
    int granted;
    std::int64_t moved;
};

class RefillTest : public RechargeTest, public testing::WithParamInterface<RefillCase> {};

TEST_P(RefillTest, GrantsWholeIntervalsUpToTheMaximum) {
    const RefillCase& c = GetParam();
    // Transient units go in before the rule is registered, so the first tick already sees the full
    // stock.
    if (c.aside > 0) Give({std::make_shared<TransientPack>(kLives, c.aside)});
    auto rechargeable = Start(c.held, c.ago);
    const std::int64_t before = rechargeable->Record()->Timestamp();
    recharge->Tick();
    EXPECT_EQ(Held(), c.held + c.granted);
    // The timestamp moves by whole granted intervals and not to the current time, so a part of an
    // interval is not lost: after 4000 seconds two units use 3600 and the other 400 count towards
    // the next.
    EXPECT_EQ(rechargeable->Record()->Timestamp() - before, c.moved);
    if (c.granted > 0) {
        EXPECT_EQ(journal->lines, Strings{"recharge lives:" + std::to_string(c.granted)});
    } else {
        EXPECT_TRUE(journal->lines.empty());
    }
}

// 100000 seconds hold 55 intervals, yet with 4 of 5 held one unit is granted and the clock moves
// 1800. One transient unit beside those 4 reaches the maximum, so nothing is granted. At 1799
// seconds the interval is one second short.
INSTANTIATE_TEST_SUITE_P(Stocks, RefillTest,
                         testing::Values(RefillCase{2, 0, 4000, 2, 3600}, RefillCase{4, 0, 100000, 1, 1800},
                                         RefillCase{4, 1, 100000, 0, 0}, RefillCase{2, 0, 1799, 0, 0}));

TEST_F(RechargeTest, TheClockStartsWhenTheStockDropsBelowTheMaximum) {
    auto rechargeable = Start(5, 5000);
    // At full stock the timestamp is stale. Going from 5 to 4 has to restart it, or the 5000
    // seconds already passed would grant a unit on the next tick.
    ASSERT_TRUE(Give({std::make_shared<ConsumablePack>(kLives, -1)}));
    EXPECT_EQ(rechargeable->Record()->Timestamp(), Now());

    ASSERT_TRUE(Give({std::make_shared<ConsumablePack>(kLives, 3)}));  // 7 of 5
    // An age of 900 seconds shows whether a change touches the clock: 7 to 6 stays above the
    // maximum and leaves it alone, while 6 to 4 crosses it and restarts it.
    rechargeable->Record()->SetTimestamp(Now() - 900);
    ASSERT_TRUE(Give({std::make_shared<ConsumablePack>(kLives, -1)}));  // 6
    EXPECT_EQ(rechargeable->Record()->Timestamp(), Now() - 900);
    ASSERT_TRUE(Give({std::make_shared<ConsumablePack>(kLives, -2)}));  // 4
    EXPECT_EQ(rechargeable->Record()->Timestamp(), Now());
}

TEST_F(RechargeTest, UnlimitedUseRestoresTheStock) {
    auto rechargeable = Start(2, 100, Rule(true));
    // With the restore flag set, the unlimited pack fills the stock from 2 to 5 without a tick.
    ASSERT_TRUE(Give({std::make_shared<UnlimitedPack>(kLives, 3600)}, "shop"));
    EXPECT_EQ(Held(), 5);
    EXPECT_EQ(rechargeable->Record()->Timestamp(), Now());
    // The refill is complete before the "shop" transaction that caused it, so it runs inside that
    // transaction.
    EXPECT_EQ(journal->lines, (Strings{"recharge lives:3", "shop lives:1 hours"}));
}

// The stock just before the boost ends, and what is left after it.
struct CleanupCase {
    int heldAfterGrant;
    int left;
};

class CapacityTest : public RechargeTest, public testing::WithParamInterface<CleanupCase> {};

TEST_P(CapacityTest, AnIncreaseFillsAtOnceAndItsEndTakesTheUnitsBack) {
    auto rechargeable = Start(5, 0, Rule(false, true));
    // A capacity boost of 3 for one day raises the maximum from 5 to 8 and grants the 3 new units
    // at once, with no tick.
    ASSERT_TRUE(
        Give({std::make_shared<RechargedPack>(kLives, RechargeType::Capacity, 3, TimeMachine::DAY_IN_S)}));
    EXPECT_EQ(Held(), 8);
    EXPECT_EQ(rechargeable->Maximum(), 8);
    // Moves the stock from 8 to the amount of the case. For the case of 8 this is a pack of 0, so
    // the result is not asserted.
    Give({std::make_shared<ConsumablePack>(kLives, GetParam().heldAfterGrant - 8)});
    journal->lines.clear();

    // Moves the clock by exactly the length of the boost, so it ends with 0 seconds left, as the
    // last journal line shows.
    TimeMachine::SetTimelapse(TimeMachine::DAY_IN_S);
    recharge->Tick();
    EXPECT_EQ(rechargeable->Maximum(), 5);
    EXPECT_EQ(Held(), GetParam().left);
    // The units are taken back before the change of the boost is announced.
    EXPECT_EQ(journal->lines, (Strings{"recharge lives:-3", "modified lives:Capacity 3 for 0 sec"}));
}

// The end of the boost takes its 3 units and does not cut the stock to the maximum: 10 becomes 7,
// still above 5.
INSTANTIATE_TEST_SUITE_P(Stocks, CapacityTest, testing::Values(CleanupCase{8, 5}, CleanupCase{10, 7}));

TEST_F(RechargeTest, IntervalDecreasesAndRechargeTimes) {
    auto rechargeable = Start(3, 0);
    ASSERT_TRUE(Give({std::make_shared<RechargedPack>(kLives, RechargeType::Interval, 600, 3600)}));
    // The pack's amount is subtracted from the interval: 1800 - 600 = 1200.
    EXPECT_EQ(rechargeable->Interval(), 1200);
    EXPECT_EQ(rechargeable->GetRechargeTime(false), 1200);
    // False asks for the next unit, true for a full stock: with 3 of 5 held that is two intervals,
    // 2400 seconds.
    EXPECT_EQ(rechargeable->GetRechargeTime(true), 2400);
    ASSERT_TRUE(Give({std::make_shared<RechargedPack>(kLives, RechargeType::Interval, 5000, 3600)}));
    // 1800 - 600 - 5000 is far below zero; the interval stops at 1 instead.
    EXPECT_EQ(rechargeable->Interval(), 1);

    ASSERT_TRUE(Give({std::make_shared<ConsumablePack>(kLives, 2)}));
    // A full stock has no refill to wait for, and -1 says so; a time of 0 would mean that a unit
    // is due.
    EXPECT_EQ(rechargeable->GetRechargeTime(false), -1);
    // Negated, empty or taking recharged packs fail their transaction whole.
    EXPECT_THROW(
        PackExtensions::Negate(std::make_shared<RechargedPack>(kLives, RechargeType::Capacity, 1, 60)),
        std::invalid_argument);
    // A boost lasting 0 seconds is refused, and the valid unit beside it is not granted either:
    // the stock is still 5 at the end.
    EXPECT_FALSE(Give({std::make_shared<ConsumablePack>(kLives, 1),
                       std::make_shared<RechargedPack>(kLives, RechargeType::Capacity, 1, 0)}));
    EXPECT_FALSE(
        items->Check({std::make_shared<RechargedPack>(kLives, RechargeType::Capacity, 1, 60)}, true));
    EXPECT_EQ(Held(), 5);
}

TEST_F(RechargeTest, RulesAreRegisteredOncePerItem) {
    Engine::Log::LogCapture log;
    // Repeating an identical rule is accepted in silence; the error is kept for a rule that
    // differs.
    recharge->Register({Rule(), Rule()}, *provider->recharge);
    EXPECT_TRUE(log.Texts(Engine::Log::Level::Error).empty());
    recharge->Register({RechargeableConfig{kLives, 600, 3, false, false}}, *provider->recharge);
    EXPECT_EQ(log.Texts(Engine::Log::Level::Error),
              Strings{"[RechargeManager] Rechargeable for 11fe5 already exists!"});
    // The first rule stays in force, with 1800 and not the 600 of the second.
    EXPECT_EQ(recharge->Get(kLives)->Config().Interval, 1800);

    // A rule whose item nobody owns is reported at registration and never ticked.
    recharge->Register({Rule(false, false, kStranger)}, *provider->recharge);
    EXPECT_EQ(log.Texts(Engine::Log::Level::Error).size(), 2u);
    EXPECT_EQ(recharge->Get(kStranger), nullptr);
    EXPECT_NO_THROW(recharge->Tick());
    EXPECT_NO_THROW(recharge->Tick());
    EXPECT_EQ(log.Texts(Engine::Log::Level::Error).size(), 2u);
}

// The manager is the only owner of its rechargeables: one's grant unregisters the next
// inside the same tick.
TEST_F(RechargeTest, AGrantThatUnregistersANeighbourInTheSameTick) {
    // The lives are registered first and the keys second; both have waited 4000 seconds, long
    // enough for two units.
    Start(2, 4000);
    auto keys = Start(0, 4000, Rule(false, false, kKeys));
    std::weak_ptr<Rechargeable> watch = keys;
    // Gives up the test's own reference, so that the manager's is the last and the weak pointer
    // shows when the object is gone.
    keys.reset();
    journal->onChanged = [&](ItemEvent& event) {
        // Runs inside the tick, when the lives are granted and the keys have not had their turn.
        // The loop must cope with its list shrinking and with the next entry being destroyed.
        if (event.Item() == kLives) recharge->Unregister(Rule(false, false, kKeys));
    };
    recharge->Tick();
    EXPECT_EQ(Held(), 4);
    // Two intervals had passed for the keys too, so 0 shows they were not ticked once
    // unregistered.
    EXPECT_EQ(items->Get<ConsumablePack>(kKeys)->Amount(), 0);
    EXPECT_EQ(recharge->Get(kKeys), nullptr);
    EXPECT_TRUE(watch.expired());
}

// A stored timestamp beyond the clock's dates is read as now, logged once; one within them
// is honoured, however far it lies. Neither overflows the arithmetic with now.
struct StoredTimestampCase {
    std::int64_t stored;
    // Whether the value lies outside the accepted dates and is replaced by the current time.
    bool readAsNow;
};

class StoredTimestampTest : public RechargeTest, public testing::WithParamInterface<StoredTimestampCase> {};

TEST_P(StoredTimestampTest, IsReadAsNowOnlyBeyondTheClocksDates) {
    const StoredTimestampCase& c = GetParam();
    Give({std::make_shared<ConsumablePack>(kLives, 2)});
    // Written into the profile before the rule is registered, the way a loaded profile would
    // already hold it.
    provider->recharge->Get(kLives)->SetTimestamp(c.stored);
    Engine::Log::LogCapture log;
    recharge->Register({Rule()}, *provider->recharge);
    auto rechargeable = recharge->Get(kLives);
    // Asked before the first tick, as a counter drawn at once would.
    const std::int64_t wait = rechargeable->GetRechargeTime(false);
    const std::int64_t full = rechargeable->GetRechargeTime(true);
    recharge->Tick();
    // Two queries and a tick have gone by, yet there is one line: the replaced value is kept and
    // not judged again on each read.
    EXPECT_EQ(log.Count("[Items] The stored refill time "), c.readAsNow ? 1 : 0);
    const std::int64_t now = Now();
    if (c.readAsNow) {
        EXPECT_NEAR(rechargeable->Record()->Timestamp(), now, 1);
        EXPECT_NEAR(wait, 1800, 1);
        // With 2 of 5 held, three intervals are missing.
        EXPECT_NEAR(full, 3 * 1800, 1);
        EXPECT_EQ(Held(), 2);
        TimeMachine::SetTimelapse(1800);
        recharge->Tick();
        EXPECT_EQ(Held(), 3) << "the refill runs from the moment it was read";
    } else if (c.stored < now) {
        // At the early limit far more than three intervals have passed, so the stock fills to the
        // maximum and stops there.
        EXPECT_EQ(Held(), 5) << "every interval since then has passed";
        EXPECT_EQ(rechargeable->GetRechargeTime(false), -1);
    } else {
        EXPECT_EQ(Held(), 2) << "the clock has not reached it";
        EXPECT_NEAR(static_cast<double>(wait), static_cast<double>(c.stored + 1800 - now), 1);
        // The wait covers the first missing unit, so a full stock takes two more intervals.
        EXPECT_NEAR(static_cast<double>(full - wait), 2 * 1800, 1);
    }
    recharge->Tick();
    // The wider prefix also catches other item messages, so a stored value within the limits must
    // log nothing at all.
    EXPECT_EQ(log.Count("[Items] "), c.readAsNow ? 1 : 0);
}

// Both limits are themselves accepted and the values one second beyond them are not. The values
// near the 64-bit ends would overflow if subtracted from the current time or added to an interval.
INSTANTIATE_TEST_SUITE_P(Limits, StoredTimestampTest,
                         testing::Values(StoredTimestampCase{INT64_MIN, true},
                                         StoredTimestampCase{INT64_MIN + 1, true},
                                         StoredTimestampCase{Rechargeable::EarliestTimestamp - 1, true},
                                         StoredTimestampCase{Rechargeable::EarliestTimestamp, false},
                                         StoredTimestampCase{Rechargeable::LatestTimestamp, false},
                                         StoredTimestampCase{Rechargeable::LatestTimestamp + 1, true},
                                         StoredTimestampCase{INT64_MAX - 1000, true},
                                         StoredTimestampCase{INT64_MAX, true}));

// Stored modifications whose sums leave the 32-bit range: the counts stay 32-bit (the ends of
// the range), a further increase is refused, and the ticks and times stay defined.
TEST_F(RechargeTest, StoredModificationsBeyondThe32BitRangeGiveItsEnds) {
    // The modifications go into the record before Start registers the rule, as stored ones would.
    // The capacity would be 5 plus twice 2147483647, and taking away a negative decrease lengthens
    // the interval to 1800 + 2147483648; both are held at INT32_MAX.
    auto record = provider->recharge->Get(kLives);
    Core::Json::Json::PopulateObject(R"({"Capacity":[{"Amount":2147483647,"Expire":-1},)"
                                     R"({"Amount":2147483647,"Expire":-1}],)"
                                     R"("Interval":[{"Amount":-2147483648,"Expire":-1}]})",
                                     *record);
    auto rechargeable = Start(0, 0);
    EXPECT_EQ(rechargeable->Maximum(), INT32_MAX);
    EXPECT_EQ(rechargeable->Missing(), INT32_MAX);
    EXPECT_EQ(rechargeable->Interval(), INT32_MAX);
    EXPECT_EQ(std::dynamic_pointer_cast<RechargedPack>(record->ToPack())->Amount(), INT32_MAX);
    // The full time is a product of two values near 2^31, about 2^62, which needs 64 bits; wrapped
    // in 32, it could come out below the time for one unit.
    EXPECT_GT(rechargeable->GetRechargeTime(true), rechargeable->GetRechargeTime(false));
    // With the capacity already at the end of the range, even one more unit is refused, both when
    // asked and when applied.
    EXPECT_FALSE(
        items->Check({std::make_shared<RechargedPack>(kLives, RechargeType::Capacity, 1, 60)}, false));
    EXPECT_FALSE(Give({std::make_shared<RechargedPack>(kLives, RechargeType::Capacity, 1, 60)}));

    // A thousand years hold fourteen intervals of 68 years.
    const std::int64_t before = record->Timestamp();
    TimeMachine::SetTimelapse(TimeMachine::MaxTimelapse);
    recharge->Tick();
    EXPECT_EQ(Held(), 14);
    // The braces make the product 64-bit, as 14 times INT32_MAX overflows an int. The match also
    // shows that the stored modifications are still in force after the jump.
    EXPECT_EQ(record->Timestamp() - before, std::int64_t{14} * INT32_MAX);
}

}  // namespace
