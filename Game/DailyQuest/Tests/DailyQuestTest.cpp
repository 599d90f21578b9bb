/*
 * Runs the daily quest feature end to end on in-memory profile, wallet, queue and a hand-moved
 * clock. A test activates the feature, has the manager roll a set of quests for the local day, and
 * feeds results to the task manager, mostly through the controller. What comes out is read from
 * the profile record, the logged events, the queue and the captured reward screens. Asynchronous
 * work advances when the test steps the loop, so a check made too early sees the old state. The
 * pool follows from the days since activation, so the activation day has to be set before the
 * roll.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/Common/Time/ManualClockSource.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventHandler.h"
#include "Core/Events/HandlerClass.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/ActionQueue/Testing/QueueFakes.h"
#include "Core/Interface/Advert/AdvertEvent.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/Testing/MemoryItemProvider.h"
#include "Core/Items/Transaction.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/Items/UnlimitedPack.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardProfile.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Runtime/TestLoop.h"
#include "Game/DailyQuest/DailyQuestCheatProvider.h"
#include "Game/DailyQuest/DailyQuestConfig.h"
#include "Game/DailyQuest/DailyQuestEvent.h"
#include "Game/DailyQuest/DailyQuestMetaManager.h"
#include "Game/DailyQuest/DailyQuestNotificationProducer.h"
#include "Game/DailyQuest/DailyQuestProfile.h"
#include "Game/DailyQuest/DailyQuestProjectTaskController.h"
#include "Game/DailyQuest/DailyQuestTaskManager.h"
#include "Game/DailyQuest/DailyQuestTracker.h"
#include "Game/Interface/Progression/ProgressionEvent.h"

namespace {

using namespace Game::DailyQuest;
using Core::Common::TimeMachine;
using Core::Interface::Items::ItemReference;

// The JSON builders below write AssetGUID() of these, so the settings and the wallet name the same
// items.
const ItemReference Coins("c01e5000000040000000000000000001", "coins");
const ItemReference Points("d0175000000040000000000000000003", "item_dailyquest_points");

// The id doubles as reference and name. All four difficulty targets get the same number, so a
// quest's target stays the same whichever difficulty a pool gives it.
std::string Quest(const std::string& id, const std::string& kind, int target) {
    return R"({"Reference": ")" + id + R"(", "Name": ")" + id + R"(", "Task": {"Kind": ")" + kind +
           R"(", "Item": ")" + Coins.AssetGUID() + R"("}, "_easyTarget": )" + std::to_string(target) +
           R"(, "_commonTarget": )" + std::to_string(target) + R"(, "_mediumTarget": )" +
           std::to_string(target) + R"(, "_hardTarget": )" + std::to_string(target) + "}";
}
// Thresholds pay different amounts (1, 2 and 3 coins in the settings), so a balance tells which
// were paid: 1 is the first alone, 3 the first two.
std::string Threshold(int value, int coins) {
    return R"({"Value": )" + std::to_string(value) +
           R"(, "Reward": [{"__type": "ConsumablePack", "Reference": ")" + Coins.AssetGUID() +
           R"(", "Amount": )" + std::to_string(coins) + "}]}";
}
// Three pools whose first quests tell them apart; "missing" is in no catalogue.
std::string SettingsJson() {
    // The four rewards differ so that a points total shows which difficulties were collected.
    // "AllQuests" lists what may replace a failing slot: pool 1 already has "spend", which leaves
    // "extra" as the one possible choice whatever the seed. The cap equals the last threshold.
    return R"({"_config": {"_easyReward": 5, "_commonReward": 10, "_mediumReward": 15, "_hardReward": 40,
      "AllQuests": ["spend", "extra"], "PointsCap": 150, "PointItem": ")" +
           Points.AssetGUID() + R"(",
      "QuestPool": [
        {"Quests": [{"Quest": "streak", "Difficulty": 0}, {"Quest": "earn", "Difficulty": 3}]},
        {"Quests": [{"Quest": "spend", "Difficulty": 1}, {"Quest": "missing", "Difficulty": 2},
                    {"Quest": "ads", "Difficulty": 3}]},
        {"Quests": [{"Quest": "uptime", "Difficulty": 2}]}],
      "RewardThresholds": [)" +
           Threshold(50, 1) + "," + Threshold(100, 2) + "," + Threshold(150, 3) + R"(]},
      "Widget": "DailyQuest/DailyQuestWidget",
      "Quests": [)" +
           Quest("streak", "LevelWinStreak", 3) + "," + Quest("earn", "EarnItem", 100) + "," +
           Quest("spend", "SpendItem", 100) + "," + Quest("ads", "WatchAd", 2) + "," +
           Quest("uptime", "GameUptime", 10) + "," + Quest("extra", "LevelCompleted", 5) + "]}";
}

// Rebuilds the quest models when a quest completes, from inside the completing model's call.
class Reloader final : public Core::Events::HandlesEvents<Reloader> {
public:
    // The dispatcher finds the method through this table: a handler not entered here is not
    // called.
    static void DeclareHandlers(Core::Events::HandlerTable<Reloader>& t) {
        t.On(DailyQuestEvent::QUEST_COMPLETED, &Reloader::OnCompleted);
    }
    // Runs inside the completing model's own call, so ReloadQuests() replaces that model while its
    // code is still on the stack.
    void OnCompleted() {
        ++completed;
        if (auto target = tasks.lock()) target->ReloadQuests();
    }
    // Weak, so the listener does not own the task manager whose dispatcher calls it; once the
    // manager is gone, lock() gives null and the reload is skipped.
    std::weak_ptr<DailyQuestTaskManager> tasks;
    int completed = 0;
};

// The manager, task manager and controller over real items and rewards, on a clock the test
// moves (UTC+3, so local midnight is 21:00 UTC).
class DailyQuestTest : public ::testing::Test {
protected:
    // Wired from the bottom up: clock, profile type and wallet first, then rewards, which grant
    // into the wallet, then the task manager, which the controller and the manager both take.
    DailyQuestTest() {
        // The member initialisers have already run by now, so none of them may count on this
        // clock.
        TimeMachine::SetClockSource(clock);
        DailyQuestProfile::Register();
        items->Register(provider);
        rewards->Set(profile, items, std::make_shared<Core::Interface::ActionQueue::Testing::NoQueue>());
        // No screen is drawn: each one lands in a list, and its rewards wait until a test hides it
        // with Close().
        rewards->SetPresenter([this](const auto& screen) { screens.push_back(screen); });
        rewards->Initialize();
        logged.Watch(qan);
        tasks->Set({settings, profile, nullptr, tracker});
        controller->Set({tasks, nullptr, profile});
        manager->Set(
            {settings, nullptr, profile, nullptr, tasks, nullptr, items, rewards, queue, tracker, nullptr});
        manager->Initialize().Forget();
    }
    // The manager goes before the rewards it uses. The clock source is set through a static call
    // and would outlast the fixture, so it is cleared last.
    ~DailyQuestTest() override {
        manager->Dispose();
        rewards->Dispose();
        TimeMachine::SetClockSource(nullptr);
    }

    std::shared_ptr<DailyQuestProfile> Record() { return profile->Get<DailyQuestProfile>(); }
    // References in slot order, so a comparison also checks that a replacement quest took the slot
    // of the one it replaces.
    std::vector<std::string> Set() {
        std::vector<std::string> references;
        for (const auto& quest : Record()->Quests()) references.push_back(quest.Reference);
        return references;
    }
    // Steps the loop before reading, so that a grant still waiting there is in the balance.
    int Held(const ItemReference& item) {
        loop.Step();
        return items->Get<Core::Items::ConsumablePack>(item)->Amount();
    }
    // Changes the wallet itself, unlike Transaction(), which reports a pack to the quests and
    // leaves the balance alone.
    void Give(const ItemReference& item, int amount) {
        items->Apply(std::make_shared<Core::Items::Transaction>(
            Core::Interface::Items::TransactionType::Game,
            std::make_shared<Core::Items::ConsumablePack>(item, amount), "test"));
    }
    // Hands the controller a completed transaction without applying it: earn and spend quests see
    // the pack, while Held() stays the same. The sign of the amount tells earning from spending.
    void Transaction(const Core::Interface::Items::PackPtr& pack) {
        controller->OnTransaction(
            Core::Items::TransactionEvent(Core::Items::TransactionEvent::COMPLETE,
                                          std::make_shared<Core::Items::Transaction>(
                                              Core::Interface::Items::TransactionType::Game, pack, "test")));
    }
    // After the event type a win sends 1, 1, 0 and a loss 1, 0, 1.
    void Level(bool win) {
        controller->OnProgression(Game::Interface::Progression::ProgressionEvent(
            Game::Interface::Progression::ProgressionEvent::PUBLISH, 1, win ? 1 : 0, win ? 0 : 1));
    }
    // Activates and rolls the day with the activation day `back` days ago.
    void ActivateAndRoll(int back = 0) {
        // Activate() makes today the activation day, so the shifted day has to be written after it
        // and before UpdateQuests(), which picks the pool from it. With `back` 4 the feature day
        // is 4, and 4 mod 3 pools gives pool 1.
        manager->Activate();
        Record()->SetActivationDay(manager->GetCurrentDay() - back);
        manager->UpdateQuests();
    }
    // The reference is good until the models are rebuilt, so look the model up again after a roll
    // or a ReloadQuests(). An unknown reference throws, which fails the test at once instead of
    // returning a wrong model.
    QuestModel& Model(const std::string& reference) {
        for (const auto& model : tasks->LoadQuests())
            if (model->Config().Reference == reference) return *model;
        throw std::runtime_error("no model " + reference);
    }

    // Closes the oldest reward screen shown, which grants its rewards.
    void Close() {
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_FALSE(screens.empty());
        auto screen = screens.front();
        // Taken off the list before it is hidden, because stepping the loop may present another
        // screen and push it onto the same list.
        screens.erase(screens.begin());
        // Hiding has two stages, its start and its end. The loop is stepped after each so that
        // whatever waits on one stage runs before the next is signalled.
        screen->HideInitiationSource->TrySetResult();
        loop.Step();
        screen->HideCompletionSource->TrySetResult();
        loop.Step();
    }

    // Declared first and so destroyed last: the presenter given to the reward manager writes into
    // this list.
    std::vector<std::shared_ptr<Core::Rewards::RewardScreenModel>> screens;
    Engine::Runtime::TestLoop loop;
    // Starts at 10:00 UTC, which is 13:00 local, eleven hours before the quest day changes.
    std::shared_ptr<Core::Common::ManualClockSource> clock =
        std::make_shared<Core::Common::ManualClockSource>(
            Core::Common::UtcDateTime(std::chrono::sys_days(std::chrono::year(2027) / 3 / 1)) +
                std::chrono::hours(10),
            std::chrono::hours(3));
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Core::Items::Testing::MemoryItemProvider> provider =
        std::make_shared<Core::Items::Testing::MemoryItemProvider>("Wallet",
                                                                   std::vector<ItemReference>{Coins, Points});
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<Core::Rewards::RewardManager> rewards = std::make_shared<Core::Rewards::RewardManager>();
    Core::Analytics::Testing::LoggedEvents logged;
    std::shared_ptr<Core::Analytics::QAN> qan = std::make_shared<Core::Analytics::QAN>();
    // Keeps what is queued in a list instead of showing it, so a test can check that a day change
    // was asked for, and under which name.
    std::shared_ptr<Core::Interface::ActionQueue::Testing::RecordingQueue> queue =
        std::make_shared<Core::Interface::ActionQueue::Testing::RecordingQueue>();
    std::shared_ptr<DailyQuestSettings> settings = DailyQuestSettings::FromJson(SettingsJson());
    // Built from `profile` and `qan`, so both must stay declared above it: members are initialised
    // in declaration order.
    std::shared_ptr<DailyQuestTracker> tracker = std::make_shared<DailyQuestTracker>(profile, qan);
    std::shared_ptr<DailyQuestTaskManager> tasks = std::make_shared<DailyQuestTaskManager>();
    std::shared_ptr<DailyQuestProjectTaskController> controller =
        std::make_shared<DailyQuestProjectTaskController>();
    std::shared_ptr<DailyQuestMetaManager> manager = std::make_shared<DailyQuestMetaManager>();
};

TEST_F(DailyQuestTest, TheRollTakesThePoolOfTheFeatureDayAndReplacesOrDropsFailingSlots) {
    struct Case {
        int back;
        std::vector<std::string> set;
    };
    // Day 0 and day 3 of three pools take pool 0; day 4 pool 1, whose missing quest is replaced
    // by the one catalogue entry outside the pool ("extra") in its own slot; one day before the
    // activation (the clock set back) takes the last pool.
    manager->Seed(7);
    for (const auto& c : std::vector<Case>{{0, {"streak", "earn"}},
                                           {3, {"streak", "earn"}},
                                           {4, {"spend", "extra", "ads"}},
                                           {-1, {"uptime"}}}) {
        ActivateAndRoll(c.back);
        EXPECT_EQ(Set(), c.set) << c.back;
        EXPECT_TRUE(Record()->IsQuestGranted());
        EXPECT_EQ(Record()->CurrentDay(), manager->GetCurrentDay());
    }
    const auto& quests = Record()->Quests();
    // A quest ends at the next local midnight, counted in local seconds: the day number plus one,
    // times 86400.
    EXPECT_EQ(quests[0].FinishTimestamp, (static_cast<std::int64_t>(manager->GetCurrentDay()) + 1) * 86400);
    // The log is not emptied between cases: one event per quest rolled, eight over the four sets.
    EXPECT_EQ(logged.EventsNamed("daily_quest_initiate").size(), 2u + 2u + 3u + 1u);

    // With "extra" gone from the catalogue no candidate is left: the day has one quest fewer.
    auto shortCatalogue = SettingsJson();
    // The ten characters replaced are the comma, the space, the quoted name and the bracket, which
    // leaves "spend" alone in the list. The quest's own definition stays in the settings, so it is
    // this list that decides what may fill a slot.
    shortCatalogue.replace(shortCatalogue.find(R"(, "extra"])"), 10, "]");
    settings = DailyQuestSettings::FromJson(shortCatalogue);
    // The task manager and the manager are both set again, so that they work from the same new
    // settings object.
    tasks->Set({settings, profile, nullptr, tracker});
    manager->Set(
        {settings, nullptr, profile, nullptr, tasks, nullptr, items, rewards, queue, tracker, nullptr});
    ActivateAndRoll(4);
    EXPECT_EQ(Set(), (std::vector<std::string>{"spend", "ads"}));
}

// The device's zone and daylight saving move the local clock: the quest day follows local
// midnight, forward rolls, back counts as current.
TEST_F(DailyQuestTest, AZoneOrDaylightSavingChangeMovesTheQuestDayWithLocalMidnight) {
    // Day 0 of the feature, so slot 0 is "streak" and a win shows up as its progress. The day
    // after takes pool 1.
    ActivateAndRoll();
    const auto day = Record()->CurrentDay();
    clock->Advance(std::chrono::hours(10) + std::chrono::minutes(30));  // 23:30 local, UTC+3
    Level(true);
    EXPECT_EQ(Record()->Quests()[0].Progress, 1);
    auto update = manager->TryUpdateQuests();
    loop.Step();
    EXPECT_EQ(Record()->CurrentDay(), day) << "before local midnight nothing rolls";

    // East by an hour: 00:30 of the next local day. The old set refuses results, the next start rolls.
    clock->SetUtcOffset(std::chrono::hours(4));
    Level(true);
    EXPECT_EQ(Record()->Quests()[0].Progress, 1) << "a result after local midnight counts for no old quest";
    update = manager->TryUpdateQuests();
    loop.StepUntil([&] { return update.IsCompleted(); }, std::chrono::seconds(5));
    EXPECT_EQ(Record()->CurrentDay(), day + 1);
    EXPECT_EQ(Set(), (std::vector<std::string>{"spend", "extra", "ads"}));

    // Back an hour (daylight saving ends): 23:30 of the day before counts as the current day.
    clock->SetUtcOffset(std::chrono::hours(3));
    // The clock now reads one day less than the record. Comparing the two for inequality would
    // roll here; a roll needs the clock's day to be the later one.
    EXPECT_EQ(manager->GetCurrentDay(), day);
    update = manager->TryUpdateQuests();
    loop.StepUntil([&] { return update.IsCompleted(); }, std::chrono::seconds(5));
    EXPECT_EQ(Record()->CurrentDay(), day + 1) << "the clock going back rolls nothing";
    EXPECT_EQ(Set(), (std::vector<std::string>{"spend", "extra", "ads"}));
    // Slot 0 is now "spend", which counts the 30 spent although the local day is behind the day of
    // the set.
    Transaction(std::make_shared<Core::Items::ConsumablePack>(Coins, -30));
    EXPECT_EQ(Record()->Quests()[0].Progress, 30) << "the new set still counts";
}

// The home state torn down while the day-change screen shows (the app killed there): the
// manager's wait ends, nothing rolls; the next start grants nothing twice and rolls.
TEST_F(DailyQuestTest, AKillDuringTheDayChangeScreenPaysNoThresholdTwice) {
    ActivateAndRoll();
    Give(Points, 130);
    clock->Advance(std::chrono::hours(24));
    auto update = manager->TryUpdateQuests();
    // Waits for the screen and not for the update, which cannot finish while the screen is open.
    loop.StepUntil([&] { return !screens.empty(); }, std::chrono::seconds(5));
    ASSERT_EQ(screens.size(), 1u);
    // 130 points reach 50 and 100 but not 150. The index is already stored while the screen shows,
    // and that is what keeps the next start from granting the same two again.
    EXPECT_EQ(Record()->DailyRewardGrantedIndex(), 2);
    const auto stored = profile->Get<Core::Rewards::RewardProfile>()->Records().size();
    EXPECT_EQ(stored, 2u) << "both rewards are stored before the screen shows";

    // The screen is destroyed without being hidden, so the update has to end as cancelled instead
    // of going on to the roll.
    manager->Dispose();
    screens.front()->Destroy();
    screens.clear();
    loop.StepUntil([&] { return update.IsCompleted(); }, std::chrono::seconds(5));
    EXPECT_TRUE(update.IsCanceled());
    // Granted and on the current day together mean a finished roll, so at least one of them has to
    // be false.
    EXPECT_FALSE(Record()->IsQuestGranted() && Record()->CurrentDay() == manager->GetCurrentDay())
        << "the day did not roll";

    // The next home visit: a new manager over the same profile.
    manager = std::make_shared<DailyQuestMetaManager>();
    manager->Set(
        {settings, nullptr, profile, nullptr, tasks, nullptr, items, rewards, queue, tracker, nullptr});
    manager->Initialize().Forget();
    update = manager->TryUpdateQuests();
    loop.StepUntil([&] { return update.IsCompleted(); }, std::chrono::seconds(5));
    EXPECT_TRUE(screens.empty()) << "no threshold is granted again";
    EXPECT_EQ(profile->Get<Core::Rewards::RewardProfile>()->Records().size(), stored)
        << "the stored rewards stay for the reward service, neither paid twice nor lost";
    EXPECT_EQ(Record()->CurrentDay(), manager->GetCurrentDay());
    EXPECT_TRUE(Record()->IsQuestGranted());
    // The points belong to the old day and are cleared with it, even though the screen was cut
    // short.
    EXPECT_EQ(Held(Points), 0);
}

TEST_F(DailyQuestTest, TheDayChangeCollectsLeftoversGrantsReachedThresholdsOnOneScreenAndResets) {
    ActivateAndRoll();
    Give(Points, 50);
    // Both quests complete and uncollected: 40 Hard points for "earn", 5 Easy for "streak".
    for (auto& record : Record()->Quests()) record.Complete = true;
    EXPECT_EQ(manager->GetUncollectedQuestsCount(), 2);
    clock->Advance(std::chrono::hours(24));
    auto update = manager->TryUpdateQuests();
    loop.StepUntil([&] { return !screens.empty(); }, std::chrono::seconds(5));
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0]->Header.Key(), "rewardScreen.dailyquest.reward.left");
    EXPECT_EQ(screens[0]->Footer.Key(), "dailyquest.reward.tap");
    // 50 held plus 40 and 5 collected makes 95, which passes the threshold at 50 and falls short
    // of 100. The count would still be 1 without the leftovers, so the points cap and the next
    // threshold play no part here.
    EXPECT_EQ(Record()->DailyRewardGrantedIndex(), 1);
    EXPECT_FALSE(update.IsCompleted()) << "the roll waits for the screen";
    Close();
    loop.StepUntil([&] { return update.IsCompleted(); }, std::chrono::seconds(5));
    // 95 points reached 50 only; one reward paid, then the day reset and rolled.
    EXPECT_EQ(Held(Coins), 1);
    EXPECT_EQ(Held(Points), 0);
    // Back to zero with the new day; otherwise its first threshold would count as already granted.
    EXPECT_EQ(Record()->DailyRewardGrantedIndex(), 0);
    EXPECT_EQ(Set(), (std::vector<std::string>{"spend", "extra", "ads"})) << "the next day's pool";
    const auto reports = logged.EventsNamed("daily_quest_reward");
    ASSERT_EQ(reports.size(), 1u);

    // 130 points: the day change grants two at once, the window path one per call.
    Give(Points, 130);
    ASSERT_NE(manager->TryGrantDailyRewards(), nullptr);
    EXPECT_EQ(Record()->DailyRewardGrantedIndex(), 2);
    loop.Step();
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0]->Pages().size(), 1u) << "both rewards on one screen";
    Close();
    // One coin from the day change, then 1 and 2 for the thresholds at 50 and 100.
    EXPECT_EQ(Held(Coins), 1 + 1 + 2);
    // Granting does not spend points: the 130 are still held, so with the index put back the same
    // two thresholds can be reached again.
    Record()->SetDailyRewardGrantedIndex(0);
    manager->TryGrantThresholdReward();
    EXPECT_EQ(Record()->DailyRewardGrantedIndex(), 1);
    manager->TryGrantThresholdReward();
    EXPECT_EQ(Record()->DailyRewardGrantedIndex(), 2);
    loop.Step();
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(screens[0]->Header.Key(), "dailyquest.reward.header");
    Close();
    Close();
    EXPECT_EQ(Held(Coins), 4 + 1 + 2);
    // The next threshold is 150 and 130 points do not reach it, so the call gives null and leaves
    // the index alone.
    EXPECT_EQ(manager->TryGrantThresholdReward(), nullptr);
    EXPECT_EQ(Record()->DailyRewardGrantedIndex(), 2);
}

TEST_F(DailyQuestTest, AnAutomaticCollectionWhosePointsAreRefusedStaysUncollected) {
    ActivateAndRoll();
    Record()->Quests()[0].Complete = true;
    // With its provider gone the wallet cannot take the points. A quest marked collected at this
    // point would lose them for good.
    items->Unregister(provider);
    EXPECT_FALSE(manager->CollectQuestRewardInstant(Record()->Quests()[0]));
    EXPECT_FALSE(Record()->Quests()[0].Collected);
}

TEST_F(DailyQuestTest, AClockSetBackRollsNothingUntilItPassesTheCurrentDay) {
    ActivateAndRoll();
    Model("streak");
    Level(true);
    // Two days back, then three days forward below: one day past the stored day in all.
    clock->Advance(-std::chrono::hours(48));
    auto update = manager->TryUpdateQuests();
    loop.StepUntil([&] { return update.IsCompleted(); }, std::chrono::seconds(5));
    EXPECT_EQ(Record()->Quests()[0].Progress, 1) << "the set was kept";
    // While the clock is behind the stored day, no day change is queued either.
    EXPECT_TRUE(queue->queued.empty());
    // Past the stored day the waiter queues the day change.
    clock->Advance(std::chrono::hours(72));
    loop.StepUntil([&] { return !queue->queued.empty(); }, std::chrono::seconds(5));
    ASSERT_EQ(queue->queued.size(), 1u);
    EXPECT_EQ(queue->queued[0].first, "DailyQuestReward");
}

TEST_F(DailyQuestTest, TasksCountTheirOwnResultsOnlyWhileActiveAndOnTheirDay) {
    // Inactive: nothing counts.
    manager->UpdateQuests();
    Level(true);
    EXPECT_EQ(Record()->Quests()[0].Progress, 0);

    ActivateAndRoll();
    auto& streak = Model("streak");
    std::vector<int> seen;
    // The loss after two wins takes the streak back to 0, so the target of 3 is reached on the
    // sixth result.
    for (bool win : {true, true, false, true, true, true}) {
        Level(win);
        seen.push_back(streak.GetProgress());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1, 2, 3}));
    EXPECT_TRUE(streak.IsCompleted());
    EXPECT_EQ(logged.EventsNamed("daily_quest_complete").size(), 1u);
    Level(false);
    EXPECT_EQ(streak.GetProgress(), 3) << "a complete quest takes nothing more";

    auto& earn = Model("earn");
    // Only the gain of 50 counts for earning: the 30 spent are not taken off, and an unlimited
    // pack has no amount to add.
    Transaction(std::make_shared<Core::Items::ConsumablePack>(Coins, 50));
    Transaction(std::make_shared<Core::Items::ConsumablePack>(Coins, -30));
    Transaction(std::make_shared<Core::Items::UnlimitedPack>(Coins, 3600));
    EXPECT_EQ(earn.GetProgress(), 50);

    // Pool 1: spend counts by absolute amount, ads count rewarded ones only.
    ActivateAndRoll(4);
    // For "spend" it is the other way round: -30 adds 30 and the +20 after it adds nothing.
    Transaction(std::make_shared<Core::Items::ConsumablePack>(Coins, -30));
    Transaction(std::make_shared<Core::Items::ConsumablePack>(Coins, 20));
    EXPECT_EQ(Model("spend").GetProgress(), 30);
    // Both adverts end in SUCCESS and differ in their type alone, so the type is what decides.
    controller->OnAdvert(
        Core::Interface::Advert::AdvertEvent(Core::Interface::Advert::AdvertEvent::SUCCESS,
                                             Core::Interface::Advert::AdvertType::Interstitial, "x", true));
    controller->OnAdvert(Core::Interface::Advert::AdvertEvent(Core::Interface::Advert::AdvertEvent::SUCCESS,
                                                              Core::Interface::Advert::AdvertType::Rewarded,
                                                              "x", true));
    EXPECT_EQ(Model("ads").GetProgress(), 1);

    // Pool 2: play time is set from the seconds given, in whole minutes.
    ActivateAndRoll(5);
    auto& uptime = Model("uptime");
    // 150 seconds are two whole minutes and the remaining 30 are dropped. The value is the total
    // play time, not a step to add, so a later 60 gives 1 and not 3.
    tasks->DispatchResult({.Kind = QuestTaskKind::GameUptime, .Value = 150});
    EXPECT_EQ(uptime.GetProgress(), 2);
    tasks->DispatchResult({.Kind = QuestTaskKind::GameUptime, .Value = 60});
    EXPECT_EQ(uptime.GetProgress(), 1) << "recomputed, not added";

    // One second after local midnight, before the roll, the old set takes nothing.
    const auto now = TimeMachine::NowSeconds(true);
    // Seconds left in the local day plus one: at 13:00 local that is 86400 - 46800 + 1 = 39601.
    clock->Advance(std::chrono::seconds((now / 86400 + 1) * 86400 - now + 1));
    // 600 seconds would be ten minutes, exactly the target, so a result wrongly taken would also
    // complete the quest.
    tasks->DispatchResult({.Kind = QuestTaskKind::GameUptime, .Value = 600});
    EXPECT_EQ(uptime.GetProgress(), 1);
}

TEST_F(DailyQuestTest, AModelThatCompletesMayHaveTheModelsRebuiltUnderIt) {
    auto dispatcher = std::make_shared<Core::Events::EventDispatcher>();
    auto reloader = std::make_shared<Reloader>();
    reloader->tasks = tasks;
    std::shared_ptr<Core::Events::IEventHandlerOwner> owner = reloader;
    owner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
        dispatcher->AddListener(Core::Events::EventHandler(owner, "Project", method));
    });
    // The fixture passes null in the dispatcher's place; here the task manager gets a real one, so
    // that completing a quest reaches the listener.
    tasks->Set({settings, profile, dispatcher, tracker});
    ActivateAndRoll();
    // The earn quest is the last model; the streak quest (first) completes at its third win and
    // the listener replaces every model while the dispatch still walks them.
    Level(true);
    Level(true);
    Level(true);
    EXPECT_EQ(reloader->completed, 1);
    EXPECT_TRUE(Record()->Quests()[0].Complete);
    // Meets the target of 100 in one step. The models were rebuilt after the streak quest, so this
    // also shows that the new ones count and can themselves be replaced while completing.
    Transaction(std::make_shared<Core::Items::ConsumablePack>(Coins, 100));
    EXPECT_EQ(reloader->completed, 2);
    EXPECT_TRUE(Model("earn").IsCompleted());
}

TEST_F(DailyQuestTest, NotificationsOfferTheWaitingRewardAndTheNextSet) {
    DailyQuestNotificationProducer producer;
    producer.Set(profile, settings, items);
    EXPECT_TRUE(producer.ProduceNotification().empty()) << "inactive";
    // Asked for by its key, the notification is made even while the feature is inactive.
    EXPECT_EQ(producer.ProduceNotification("notification.dailyquest.has_reward").size(), 1u);

    // 23:00 local time: 40 points and an uncollected Medium... quest of 15 reach 50.
    clock->SetNow(Core::Common::UtcDateTime(std::chrono::sys_days(std::chrono::year(2027) / 3 / 1)) +
                  std::chrono::hours(20));
    // Feature day 5 takes pool 2 (5 mod 3), whose one quest is worth 15: 40 held and 15 waiting
    // make 55, enough for the threshold at 50.
    ActivateAndRoll(5);
    Record()->Quests()[0].Complete = true;
    Give(Points, 40);
    const auto unix = TimeMachine::NowUnixSeconds(true);
    auto list = producer.ProduceNotification();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].ID, "dailyquest1");
    EXPECT_EQ(list[0].Priority, 50);
    EXPECT_EQ(list[0].Title, "dailyquest.notif.01.header");
    // Half an hour from now is 23:30, before the day ends, and the window lasts an hour.
    EXPECT_EQ(list[0].Schedule.From(), unix + 1800);
    EXPECT_EQ(list[0].Schedule.To(), unix + 1800 + 3600);
    EXPECT_EQ(list[1].ID, "dailyquest2");
    EXPECT_EQ(list[1].Priority, 60);
    // An hour from 23:00 is local midnight, when the next set can be rolled; the window stays open
    // for 25 hours.
    EXPECT_EQ(list[1].Schedule.From(), unix + 3600);
    EXPECT_EQ(list[1].Schedule.To(), unix + 3600 + 3600 + 86400);

    // All thresholds granted: only the next set.
    Record()->SetDailyRewardGrantedIndex(3);
    list = producer.ProduceNotification();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].ID, "dailyquest2");
}

TEST_F(DailyQuestTest, ARemoteOverrideThatCannotRollIsRefused) {
    // In turn a points cap of zero, no pools at all, and a pool without quests. FromJson() has to
    // throw and not return settings, since a day's set is drawn from one of the pools.
    for (const char* text :
         {R"({"PointsCap": 0, "QuestPool": [{"Quests": [{"Quest": "streak"}]}], "PointItem": "x"})",
          R"({"PointsCap": 5, "QuestPool": [], "PointItem": "x"})",
          R"({"PointsCap": 5, "QuestPool": [{"Quests": []}], "PointItem": "x"})"}) {
        EXPECT_THROW(DailyQuestSettings::FromJson(std::string(R"({"_config": )") + text + "}"),
                     std::exception)
            << text;
    }
}

}  // namespace

namespace {

// The fixture is visible here because unnamed namespaces in one source file are the same
// namespace.
TEST_F(DailyQuestTest, CheatsMoveTheFeatureDayRefusingDaysThatNameNoPoolAndCompleteQuests) {
    auto cheats = std::make_shared<DailyQuestCheatProvider>();
    cheats->Set(manager, tasks, items);
    manager->Activate();
    const auto today = manager->GetCurrentDay();
    // Days count from 1 here, so zero, negative numbers and text that is no number are refused,
    // and the activation day stays as it was.
    for (const char* refused : {"0", "-2", "abc", ""}) {
        EXPECT_FALSE(cheats->ChooseDay(refused)) << refused;
        EXPECT_EQ(Record()->ActivationDay(), today);
    }
    ASSERT_TRUE(cheats->ChooseDay("3"));
    // Day 3 means two days since activation, and offset 2 takes the third pool. ChooseDay() also
    // rolls, as the new set below shows.
    EXPECT_EQ(Record()->ActivationDay(), today - 2);
    EXPECT_EQ(Set(), (std::vector<std::string>{"uptime"})) << "feature day 3 takes pool 2";

    // Slots count from 1 as well: the set holds one quest, so 2 is out of range and 1 is that
    // quest.
    EXPECT_FALSE(cheats->Complete(2));
    ASSERT_TRUE(cheats->Complete(1));
    EXPECT_TRUE(Model("uptime").IsCompleted());
    EXPECT_EQ(Model("uptime").GetProgress(), 10) << "a quest completed by hand shows its target";
    // With every quest complete the list still builds, pointing at the first.
    auto lists = cheats->Cheats();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Header(), "DailyQuest");
}

}  // namespace
