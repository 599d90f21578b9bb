/*
 * Exercises the daily reward manager through its public calls and checks the stored record, the
 * items held and the logged events. Time passes when a test advances the clock, and Start stands
 * for a new home visit, at which a due reset is written. Many tests therefore collect, advance,
 * start again and compare indices and amounts. Items and profile last for the whole test, so
 * expected amounts are running totals.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Notifications/Notification.h"
#include "Engine/Log/LogCapture.h"
#include "Game/DailyReward/DailyRewardNotificationProducer.h"
#include "Game/DailyReward/Tests/DailyRewardFixture.h"

namespace {

using namespace DailyRewardTesting;
using Game::DailyReward::DailyRewardNotificationProducer;

class DailyRewardManagerTest : public DailyRewardFixture {};

TEST_F(DailyRewardManagerTest, AFreshProfileOffersTheFirstGiftAndLinkAndQueuesTheDaysWindow) {
    Start();
    ASSERT_TRUE(manager->IsActive());
    EXPECT_EQ(mediator->DailyRewardManager(), manager);
    EXPECT_FALSE(manager->IsFreeRewardCollected());
    EXPECT_EQ(
        std::dynamic_pointer_cast<Core::Items::ConsumablePack>(manager->GetFreeReward().Packs[0])->Amount(),
        50);
    EXPECT_EQ(manager->GetChainRewardActiveIndex(), 0);
    EXPECT_EQ(manager->GetChainRewards().Rewards.size(), 3u);
    // One free gift plus the three links of the first chain.
    EXPECT_EQ(manager->CalculateAvailableRewardsAmount(), 4);
    EXPECT_TRUE(manager->HasReward());

    // Produce does not open the window; it puts an action on the queue, and the recording queue
    // keeps the name for the check below.
    manager->Produce();
    ASSERT_EQ(queue->queued.size(), 1u);
    EXPECT_EQ(queue->queued[0].first, "DailyRewardAuto");
    auto widget = manager->GetWidget();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->InstanceID(), "DailyReward");
    EXPECT_EQ(widget->Order(), std::numeric_limits<int>::max());

    // The fixture disposes the same manager again when the test ends, so Dispose has to bear a
    // second call.
    manager->Dispose();
    EXPECT_EQ(mediator->DailyRewardManager(), nullptr);
    EXPECT_TRUE(manager->CancellationToken().IsCancellationRequested());
}

TEST_F(DailyRewardManagerTest, AGiftCountsAsCollectedThroughItsCooldownEndAndTheNextEntryFollowsAReset) {
    Start();
    // The clock stands still between this line and the collection, so the stored value can be
    // compared exactly. The record keeps the end of the cooldown, not the moment of collecting.
    const std::int64_t collected = UnixNow();
    manager->CollectFreeReward(nullptr, "user");
    EXPECT_EQ(Held(Coins), 50);
    EXPECT_EQ(Record()->FreeRewardTimestamp(), collected + FreeCooldown);
    // A second press while collected does nothing.
    manager->CollectFreeReward(nullptr, "user");
    EXPECT_EQ(Held(Coins), 50);

    // At 3599 seconds the gift is still cooling down, and one second later, at exactly 3600, it
    // still counts as collected: the end belongs to the cooldown.
    clock->Advance(std::chrono::seconds(FreeCooldown - 1));
    EXPECT_TRUE(manager->IsFreeRewardCollected());
    clock->Advance(std::chrono::seconds(1));
    EXPECT_TRUE(manager->IsFreeRewardCollected()) << "still collected at the very end";
    // The gift does not count yet, so these are the three untouched links.
    EXPECT_EQ(manager->CalculateAvailableRewardsAmount(), 3);
    // The next initialisation at the end resets to the next entry.
    Start();
    // Both bounds include the same second: a moment ago the gift still counted as collected, and a
    // reset at that very time already moves on to the next one.
    EXPECT_FALSE(manager->IsFreeRewardCollected());
    EXPECT_EQ(Record()->LastFreeReward(), 1);
    manager->CollectFreeReward(nullptr, "user");
    // 50 from the first gift and 100 from the second.
    EXPECT_EQ(Held(Coins), 150);

    // A gift taken after its cooldown but before any reset is the same entry again.
    clock->Advance(std::chrono::seconds(FreeCooldown + 5));
    // 3605 seconds have passed, so the gift can be taken, but neither Start nor ShowWindow has run
    // to move the index. Entry 1 pays its 100 again: 150 + 100 = 250.
    manager->CollectFreeReward(nullptr, "user");
    EXPECT_EQ(Held(Coins), 250);
    EXPECT_EQ(Record()->LastFreeReward(), 1);
    // The last entry is followed by the first.
    clock->Advance(std::chrono::seconds(FreeCooldown));
    // Showing the window writes a due reset just as initialising does, here from entry 1 to entry
    // 2.
    manager->ShowWindow(false);
    EXPECT_EQ(Record()->LastFreeReward(), 2);
    // Takes the last gift and begins a new cooldown; without a collection there would be nothing
    // to reset. After entry 2 of three the index wraps to 0.
    manager->CollectFreeReward(nullptr, "user");
    clock->Advance(std::chrono::seconds(FreeCooldown));
    Start();
    EXPECT_EQ(Record()->LastFreeReward(), 0);
}

TEST_F(DailyRewardManagerTest, TheChainCooldownStartsAtItsFirstLinkAndTheNextChainFollowsIt) {
    Start();
    // Later checks compare with this moment. The 60 seconds that pass before the second link would
    // show up in the timestamp if that link restarted the cooldown.
    const std::int64_t first = UnixNow();
    Collect();
    EXPECT_EQ(Record()->ChainRewardTimestamp(), first + ChainCooldown);
    EXPECT_TRUE(manager->IsChainRewardCooldownActive());
    clock->Advance(std::chrono::seconds(60));
    Collect();
    Collect();
    EXPECT_EQ(Record()->ChainRewardTimestamp(), first + ChainCooldown) << "later links leave it";
    // All three links of the first chain: 10 + 20 + 30.
    EXPECT_EQ(Held(Gems), 60);
    // One past the last link: an index equal to the chain's length means that nothing is left to
    // take.
    EXPECT_EQ(manager->GetChainRewardActiveIndex(), 3);
    // Every link is taken: a further try watches nothing and pays nothing.
    Collect();
    EXPECT_EQ(adverts->placement->watches, 3);
    EXPECT_EQ(Held(Gems), 60);
    // The one left is the free gift, which this test never takes.
    EXPECT_EQ(manager->CalculateAvailableRewardsAmount(), 1);

    // Once the cooldown ends the next chain counts before any reset is written.
    clock->Advance(std::chrono::seconds(ChainCooldown));
    EXPECT_EQ(manager->CalculateAvailableRewardsAmount(), 1 + 2);
    // Counting looks ahead without writing. The stored chain index moves with the next Start, so
    // the two can differ in between.
    EXPECT_EQ(Record()->LastChainReward(), 0);
    Start();
    EXPECT_EQ(Record()->LastChainReward(), 1);
    EXPECT_EQ(manager->GetChainRewardActiveIndex(), 0);
    // A chain left half taken rotates too, and the last chain is followed by the first.
    Collect();
    // One of the second chain's two links has been taken, for 40 gems. The rotation goes by the
    // cooldown and not by how many links are left.
    clock->Advance(std::chrono::seconds(ChainCooldown));
    manager->ShowWindow(false);
    EXPECT_EQ(Record()->LastChainReward(), 0);
    // 60 from the first chain and 40 from the second.
    EXPECT_EQ(Held(Gems), 100);
}

TEST_F(DailyRewardManagerTest, OnlyAnEarnedAdPaysALink) {
    // The first three rows are refused before an ad starts, so they expect no watch; the next
    // three watch an ad that does not count as earned. Only the last pays.
    struct Case {
        const char* name;
        bool online, placed, ready;
        AdvertResult result;
        int watches;
        bool paid;
    };
    const Case cases[] = {
        {"offline", false, true, true, AdvertResult::Success, 0, false},
        {"no placement", true, false, true, AdvertResult::Success, 0, false},
        {"not ready", true, true, false, AdvertResult::Success, 0, false},
        {"failed", true, true, true, AdvertResult::Failure, 1, false},
        {"dismissed", true, true, true, AdvertResult::Dismiss, 1, false},
        {"unknown", true, true, true, AdvertResult::Unknown, 1, false},
        {"earned", true, true, true, AdvertResult::Success, 1, true},
    };
    // All rows run in one fixture, so each puts the link index back to 0, brings a new placement
    // with its own watch count and compares gems as a difference.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Record()->SetChainRewardActiveIndex(0);
        auto placement = std::make_shared<Placement>();
        placement->ready = c.ready;
        placement->result = c.result;
        adverts->placement = c.placed ? placement : nullptr;
        Engine::Device::Network::SetOverride(c.online ? Engine::Device::Reachability::ViaLocalAreaNetwork
                                                      : Engine::Device::Reachability::NotReachable);
        // Comes after the network and the placement are set, so the new manager meets the row's
        // conditions from the start.
        Start();
        const int before = Held(Gems);
        Collect();
        EXPECT_EQ(placement->watches, c.watches);
        EXPECT_EQ(Held(Gems) - before, c.paid ? 10 : 0);
        EXPECT_EQ(manager->GetChainRewardActiveIndex(), c.paid ? 1 : 0);
        // The event log is not emptied between rows, so this is a running total. The paying row
        // has to stay last: a row after it that expects no event would still find one.
        EXPECT_EQ(logged.EventsNamed("daily_reward_advt").size(), c.paid ? 1u : 0u);
    }
}

// The link is read before its ad: a second press while the first ad plays would pay it twice.
TEST_F(DailyRewardManagerTest, ASecondCollectionWhileAnAdPlaysIsIgnored) {
    Start();
    // The watch stays pending, which stops the first collection in the middle of its ad.
    adverts->placement->hold = true;
    auto first = manager->TryCollectChainReward(nullptr, "user");
    auto second = manager->TryCollectChainReward(nullptr, "user");
    // The second try is over at once, without waiting for the ad and without starting another.
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_TRUE(manager->IsCollectingChainReward());
    adverts->placement->Release(AdvertResult::Success);
    loop.StepUntil([&] { return first.IsCompleted(); });
    EXPECT_EQ(adverts->placement->watches, 1);
    EXPECT_EQ(Held(Gems), 10);
    EXPECT_EQ(manager->GetChainRewardActiveIndex(), 1);
    // The next one goes on to link 1.
    adverts->placement->hold = false;
    Collect();
    // The end of the first collection has opened the way again, and link 1 pays its own amount: 10
    // + 20.
    EXPECT_EQ(Held(Gems), 30);
}

// A manager disposed while its ad plays (the home scene went away) still pays what was earned.
TEST_F(DailyRewardManagerTest, AnAdThatEndsAfterTheManagerWasDisposedStillPaysItsLink) {
    Start();
    adverts->placement->hold = true;
    auto flow = manager->TryCollectChainReward(nullptr, "user");
    // A weak pointer, so the test can see when the manager is freed without keeping it alive.
    std::weak_ptr<Game::DailyReward::DailyRewardManager> watch = manager;
    manager->Dispose();
    // Gives up the fixture's own reference; the pending collection must be what keeps the object.
    manager.reset();
    EXPECT_FALSE(watch.expired()) << "the running collection holds it";
    adverts->placement->Release(AdvertResult::Success);
    loop.StepUntil([&] { return flow.IsCompleted(); });
    EXPECT_EQ(Held(Gems), 10);
    // Dropping the finished task lets go of the last reference, so the manager must be gone right
    // after.
    flow = {};
    EXPECT_TRUE(watch.expired());
    // The fixture's destructor calls Dispose on the manager, which is null after the reset above.
    Start();
}

TEST_F(DailyRewardManagerTest, TheWindowOpensByItselfOncePerLocalDay) {
    Start();
    // 13:00 local; the automatic showing is noted.
    manager->RegisterAutoShow(true);
    EXPECT_FALSE(manager->CanAutoShowMainWindow());
    // Opened by the player: not counted unless the configuration says so.
    Record()->SetLastAutoShow(0);
    // With the default configuration an opening by the player leaves the cleared record alone, so
    // the automatic showing is still due.
    manager->RegisterAutoShow(false);
    EXPECT_TRUE(manager->CanAutoShowMainWindow());
    manager->RegisterAutoShow(true);
    // 13:00 plus 10:59 is 23:59. What counts is the local date, not 24 hours gone by: one minute
    // later it is 21:00 UTC, still the same day in UTC, and the window may open again.
    clock->Advance(std::chrono::hours(10) + std::chrono::minutes(59));
    EXPECT_FALSE(manager->CanAutoShowMainWindow()) << "23:59 local, the same day";
    clock->Advance(std::chrono::minutes(1));
    EXPECT_TRUE(manager->CanAutoShowMainWindow()) << "local midnight, 11 hours later";

    // Goes through the configuration type and back to JSON, so the override is complete and
    // differs from the base in one flag.
    auto always = Core::Json::Json::Deserialize<Game::DailyReward::DailyRewardConfig>(ConfigJson());
    always.AlwaysResetAutoCooldown = true;
    remote->values[settings->Key()] = nlohmann::ordered_json::parse(Core::Json::Json::Serialize(always));
    Start();
    manager->RegisterAutoShow(false);
    // The last noted showing belongs to the day before, so a false here can come only from the
    // player's own opening having been counted.
    EXPECT_FALSE(manager->CanAutoShowMainWindow());
}

TEST_F(DailyRewardManagerTest, CollectionsReportThePositionsPayloadStatusAndSource) {
    Start();
    manager->CollectFreeReward(nullptr, "auto");
    Collect();
    // The order is part of the check, as the lists are compared element by element and the values
    // below are read by position: 4 is the status, 5 the source.
    const std::vector<std::string> expected = {"free_chain", "advt_chain", "advt_index",
                                               "payload",    "status",     "source"};
    EXPECT_EQ(Names("daily_reward_free"), expected);
    EXPECT_EQ(Names("daily_reward_advt"), expected);
    const auto free = logged.EventsNamed("daily_reward_free").back().parameters;
    EXPECT_EQ(free[5].value, "auto");
    EXPECT_EQ(free[4].value, "ready");
    manager->Track("daily_reward_show", "user");
    // A plain showing pays nothing, so it has no payload and five names instead of six.
    EXPECT_EQ(Names("daily_reward_show"),
              (std::vector<std::string>{"free_chain", "advt_chain", "advt_index", "status", "source"}));
}

TEST_F(DailyRewardManagerTest, TheTwoNotificationsFollowTheCooldownEnds) {
    auto producer = std::make_shared<DailyRewardNotificationProducer>();
    producer->SetMediator(mediator);
    EXPECT_TRUE(producer->ProduceNotification().empty()) << "no home scene";
    Start();
    EXPECT_TRUE(producer->ProduceNotification().empty()) << "nothing cooling down";
    manager->CollectFreeReward(nullptr, "user");
    // Sets the two cooldowns apart: the gift's ends 3600 seconds after its collection, the chain's
    // 7200 seconds after a start that is 100 seconds later. A mix-up of the two schedules would
    // show.
    clock->Advance(std::chrono::seconds(100));
    Collect();
    const auto notifications = producer->ProduceNotification();
    ASSERT_EQ(notifications.size(), 2u);
    EXPECT_EQ(notifications[0].ID, "dailyreward_1");
    EXPECT_EQ(notifications[0].Priority, 30);
    EXPECT_EQ(notifications[0].Title, "dailybonus.notif.01.head");
    EXPECT_EQ(notifications[0].Text, "dailybonus.notif.01.desc");
    EXPECT_EQ(notifications[0].Schedule.From(), Record()->FreeRewardTimestamp());
    // The notification may come up to 172800 seconds, or 48 hours, after the gift returns.
    EXPECT_EQ(notifications[0].Schedule.To(), Record()->FreeRewardTimestamp() + 172800);
    EXPECT_EQ(notifications[1].ID, "dailyreward_2");
    EXPECT_EQ(notifications[1].Priority, 40);
    EXPECT_EQ(notifications[1].Title, "dailybonus.notif.02.head");
    EXPECT_EQ(notifications[1].Schedule.From(), Record()->ChainRewardTimestamp());

    // Asked for by its key, the chain notification is set ten seconds from now, whatever the
    // cooldown says. An unknown key gives an empty list.
    EXPECT_EQ(producer->ProduceNotification("notification.dailybonus.chain_cooldown")[0].Schedule.From(),
              UnixNow() + 10);
    EXPECT_TRUE(producer->ProduceNotification("other").empty());
}

TEST_F(DailyRewardManagerTest, AnOverrideThatCannotRunIsRefusedAndTheConfigurationInForceStays) {
    const std::string base = ConfigJson();
    // Parses the base anew for each call and replaces one key, so every case differs from a
    // working configuration in a single part.
    auto with = [&](const char* key, const std::string& value) {
        auto json = nlohmann::ordered_json::parse(base);
        json[key] = nlohmann::ordered_json::parse(value);
        return json;
    };
    struct Case {
        const char* name;
        nlohmann::ordered_json value;
    };
    const Case cases[] = {
        {"empty free pool", with("FreeRewardsPool", "[]")},
        {"empty chain pool", with("ChainRewardsPool", "[]")},
        {"empty chain", with("ChainRewardsPool", R"([{"Rewards": []}])")},
        {"free gift without packs", with("FreeRewardsPool", R"([{"Packs": []}])")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Lives for one round, so the refusal found in it must come from this round's Start.
        Engine::Log::LogCapture log;
        remote->values[settings->Key()] = c.value;
        Start();
        EXPECT_TRUE(log.Contains("[DailyReward] Remote configuration refused"));
        // Three gifts and two chains are the sizes in the settings. A refused override is dropped
        // as a whole, not merged key by key.
        EXPECT_EQ(manager->Config().FreeRewardsPool.size(), 3u);
        EXPECT_EQ(manager->Config().ChainRewardsPool.size(), 2u);
    }
    // The settings have nothing to fall back on, so the same bad pool that is merely refused as an
    // override throws here.
    EXPECT_THROW(Game::DailyReward::DailyRewardSettings::FromJson(R"({"_config": )" +
                                                                  with("FreeRewardsPool", "[]").dump() + "}"),
                 std::exception);

    // A pool that shrinks below the stored index: the index wraps into it, the widget stays.
    Record()->SetLastFreeReward(2);
    // Two gifts of 7 and 8 coins replace the three, while the record still points at index 2.
    remote->values[settings->Key()] = with(
        "FreeRewardsPool", "[{\"Packs\": [" + Pack(Coins, 7) + "]}, {\"Packs\": [" + Pack(Coins, 8) + "]}]");
    Start();
    EXPECT_EQ(manager->Config().FreeRewardsPool.size(), 2u);
    manager->CollectFreeReward(nullptr, "user");
    // Index 2 in a pool of two wraps to 0, so the first gift pays its 7 coins.
    EXPECT_EQ(Held(Coins), 7);
    ASSERT_NE(manager->GetWidget(), nullptr);
}

}  // namespace
