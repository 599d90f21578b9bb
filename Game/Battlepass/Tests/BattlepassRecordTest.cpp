/*
 * Tests what a pass keeps and computes without its controller: stored runs, configuration and
 * timers. Runs are written to JSON and read back, numbered for each pass and cleaned by age;
 * configs are parsed from text, linked and refused when their levels cannot work; timers are made
 * from a config and a record and asked for countdowns and dates. Tests that need registered types
 * call Register first. The timer test also replaces the global clock for its duration.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Core/Common/Time/ManualClockSource.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Items/ItemTypes.h"
#include "Core/Json/Json.h"
#include "Core/Requirements/RequirementTypes.h"
#include "Core/Rewards/RewardTypes.h"
#include "Engine/Log/LogCapture.h"
#include "Game/Battlepass/BattlepassConfig.h"
#include "Game/Battlepass/BattlepassInstaller.h"
#include "Game/Battlepass/BattlepassRecord.h"
#include "Game/Battlepass/BattlepassTimer.h"
#include "Game/Score/ScoreInstaller.h"

using namespace Game::Battlepass;
using Core::Common::TimeMachine;

namespace {

// A fixed instant in Unix seconds. Ages are subtracted from it and it is handed to Clean or to the
// clock, so results do not depend on the day the tests run.
constexpr std::int64_t T = 1'700'000'000;
constexpr std::int64_t Day = 86400;

// Only the first argument is written to JSON, and a run read back from it still equals A. The
// second is the asset name, seen in the timer id "Season_3" and in the labels of the cleaning
// test.
const BattlepassReference A("a0000000000000000000000000000001", "Season");
const BattlepassReference B("b0000000000000000000000000000002", "Other");

// Puts a manual clock into the global TimeMachine for one scope. The destructor must clear it
// again, or later tests in the same process would go on reading this frozen time.
class FixedClock {
public:
    FixedClock() { TimeMachine::SetClockSource(_clock); }
    ~FixedClock() { TimeMachine::SetClockSource(nullptr); }
    void At(std::int64_t seconds) { _clock->SetNow(TimeMachine::SecondsToDateTime(seconds)); }

private:
    std::shared_ptr<Core::Common::ManualClockSource> _clock =
        std::make_shared<Core::Common::ManualClockSource>();
};

// Makes the classes that the JSON names through "__type" known to the reader. Several tests call
// it in one process, so registering again has to be harmless.
void Register() {
    Core::Items::ItemTypes::Register();
    Core::Requirements::RequirementTypes::Register();
    Core::Rewards::RewardTypes::Register();
    Game::Score::ScoreInstaller::RegisterTypes();
    BattlepassInstaller::RegisterTypes();
}

// Builds the JSON of a config. Given only levels, it wraps them in one segment "g1" whose single
// line has two levels, so a valid list needs at least two thresholds. Given segments, it inserts
// those and ignores levels.
std::string Balance(const std::string& levels, const std::string& segments = "") {
    return R"({"Reference":"c0000000000000000000000000000003","Balance":{
      "ScoreConfigs":[{"__type":"GameplayScoreConfig","_id":"s","_scoreReference":"5c000000000000000000000000000001"}],
      "Segmentation":[)" +
           (segments.empty()
                ? R"({"__type":"BattlepassSegment","GUID":"g1","Config":{"__type":"BattlepassRewardConfig","Levels":)" +
                      levels + R"(,"Lines":[{"Levels":[{"Rewards":[]},{"Rewards":[]}]}]}})"
                : segments) +
           "]}}";
}

}  // namespace

TEST(BattlepassProfileTest, WritesItsRunsWithTheStatusByName) {
    Register();
    BattlepassProfile profile;
    auto run = profile.Create(A, BattlepassRetention::KeepD30);
    run->SetSegmentGUID("seg-1");
    run->SetActivateTimestamp(T);
    run->SetStatus(BattlepassStatus::Active);
    run->AddClaimed("0_1_0");
    // Added twice on purpose; the written array must still hold the id once.
    run->AddClaimed("0_1_0");
    run->SetLevel(2);
    // The ordered variant keeps fields as they were written. Plain nlohmann::json sorts its keys,
    // and the check of the field order below would then prove nothing.
    const auto json = nlohmann::ordered_json::parse(Core::Json::Json::Serialize(profile));
    const auto& written = json["Battlepass"][0];
    std::vector<std::string> keys;
    for (const auto& [key, value] : written.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"Reference", "Number", "Retention", "SegmentGUID",
                                              "ActivateTimestamp", "CompleteTimestamp", "ConcludeTimestamp",
                                              "DisplayTimestamp", "Status", "Claimed", "Level", "ItemProfile",
                                              "ScoreProfile"}));
    EXPECT_EQ(written["Reference"], "a0000000000000000000000000000001");
    EXPECT_EQ(written["Number"], 1);
    // Retention is stored as a number and the status as a name. Renumbering the retention flags
    // would therefore change what existing saves mean, while renaming a status would make their
    // runs unreadable.
    EXPECT_EQ(written["Retention"], 4);
    EXPECT_EQ(written["Status"], "Active");
    EXPECT_EQ(written["Claimed"], nlohmann::ordered_json::array({"0_1_0"})) << "a cell is claimed once";

    auto text = json.dump();
    // The text replaced is 9 characters long. It is found because dump() without an indent writes
    // no spaces; if it were missing, replace would throw on the npos position.
    text.replace(text.find(R"("Level":2)"), 9, R"("Level":-7)");
    const auto read = Core::Json::Json::Deserialize<BattlepassProfile>(text);
    ASSERT_EQ(read.Battlepass().size(), 1u);
    const auto& back = *read.Battlepass()[0];
    EXPECT_EQ(back.Status(), BattlepassStatus::Active);
    EXPECT_EQ(back.Reference(), A);
    EXPECT_EQ(back.SegmentGUID(), "seg-1");
    EXPECT_TRUE(back.IsClaimed("0_1_0"));
    EXPECT_EQ(back.Level(), 0) << "a negative stored level reads as 0";
}

TEST(BattlepassProfileTest, AStoredRunThatDoesNotReadIsDroppedAndTheOthersKept) {
    Register();
    Engine::Log::LogCapture log;
    // Five runs go in. An unknown status name, a number given as text and a status given as a
    // number each drop their run, which makes the three log lines counted below. The second run
    // reads as it stands, and the last is kept with its negative values raised to 0.
    const auto read = Core::Json::Json::Deserialize<BattlepassProfile>(R"({"Battlepass":[
        {"Reference":"a0000000000000000000000000000001","Number":1,"Status":"Bogus"},
        {"Reference":"a0000000000000000000000000000001","Number":2,"Status":"Active","Claimed":["9_9_9"]},
        {"Reference":"a0000000000000000000000000000001","Number":"three"},
        {"Reference":"a0000000000000000000000000000001","Number":5,"Status":9},
        {"Reference":"a0000000000000000000000000000001","Number":-4,"Level":-1}]})");
    ASSERT_EQ(read.Battlepass().size(), 2u);
    EXPECT_EQ(read.Battlepass()[0]->Number(), 2);
    EXPECT_TRUE(read.Battlepass()[0]->IsClaimed("9_9_9"))
        << "a claimed id that matches no cell is kept, harmless";
    EXPECT_EQ(read.Battlepass()[1]->Number(), 0) << "a negative number reads as 0";
    EXPECT_EQ(log.Count("[Battlepass] Dropped a stored run that does not read"), 3);
}

TEST(BattlepassProfileTest, RunNumbersFollowTheNewestRunOfTheirPass) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> erase;
        std::int32_t next;
    };
    // The next number is the highest one left for the pass plus one. Erasing run 1 leaves 2, so 3
    // follows; erasing run 2 leaves 1, so 2 is given out again; with none left, counting restarts
    // at 1.
    for (const Case& c : {Case{"AfterTwo", {}, 3}, Case{"FirstErased", {1}, 3}, Case{"SecondErased", {2}, 2},
                          Case{"AllErased", {1, 2}, 1}}) {
        BattlepassProfile profile;
        EXPECT_EQ(profile.Create(A, BattlepassRetention::KeepD30)->Number(), 1);
        // A run of another pass in between must not use up a number of A.
        profile.Create(B, BattlepassRetention::KeepD30);
        EXPECT_EQ(profile.Create(A, BattlepassRetention::KeepD30)->Number(), 2);
        for (auto number : c.erase)
            profile.Erase(profile.Get(A, [&](const BattlepassRecord& r) { return r.Number() == number; }));
        EXPECT_EQ(profile.Create(A, BattlepassRetention::KeepD30)->Number(), c.next) << c.name;
        // Without a predicate, Get returns the newest run of the pass, here the one just created.
        EXPECT_EQ(profile.Get(A)->Number(), c.next) << c.name;
        EXPECT_EQ(profile.Count(B), 1) << c.name;
    }
}

TEST(BattlepassProfileTest, CleanKeepsWhatTheRetentionFlagsKeep) {
    const auto make = [](BattlepassProfile& profile, const BattlepassReference& reference,
                         BattlepassRetention retention, std::int64_t activate, std::int64_t conclude) {
        auto run = profile.Create(reference, retention);
        run->SetActivateTimestamp(activate);
        run->SetConcludeTimestamp(conclude);
        // A display time far in the future must not count towards the age; if it did, the runs
        // expected to go would be kept.
        run->SetDisplayTimestamp(T + 1000 * Day);
        return run;
    };
    struct Case {
        const char* name;
        BattlepassRetention retention;
        std::int64_t age;
        bool kept;
    };
    // A run is kept while its age is below the period: with seven days, 604799 seconds stays and
    // 604800 goes. Without flags even an age of 0 is not kept.
    for (const Case& c : {Case{"D7Inside", BattlepassRetention::KeepD7, 7 * Day - 1, true},
                          Case{"D7Over", BattlepassRetention::KeepD7, 7 * Day, false},
                          Case{"D14", BattlepassRetention::KeepD14, 14 * Day - 1, true},
                          Case{"D30Over", BattlepassRetention::KeepD30, 2592000, false},
                          Case{"D30Inside", BattlepassRetention::KeepD30, 2592000 - 1, true},
                          Case{"D180", BattlepassRetention::KeepD180, 179 * Day, true},
                          Case{"NoFlags", BattlepassRetention::None, 0, false}}) {
        BattlepassProfile profile;
        // Activation lies 50 seconds before conclusion, so the edge cases show which one counts.
        // D7Inside is 7 days and 49 seconds from activation but one second short of 7 days from
        // conclusion, and it stays.
        make(profile, A, c.retention, T - c.age - 50, T - c.age);
        profile.Clean(T);
        EXPECT_EQ(profile.Battlepass().size(), c.kept ? 1u : 0u) << c.name;
    }
    // With KeepD30 and KeepLast an old pass keeps its newest run for ever; a run never
    // activated goes unless it is its pass's newest; each pass is judged by its own numbers.
    BattlepassProfile profile;
    const auto both = BattlepassRetention::KeepD30 | BattlepassRetention::KeepLast;
    // Season1 began 100 days ago and goes. Season2 never concluded, so its 10 days since
    // activation count and it stays. Season3 is past 30 days but is the newest with KeepLast.
    // Other1 was never activated and is not the newest; Other2 is the newest but lacks KeepLast,
    // so both go.
    make(profile, A, both, T - 100 * Day, 0);
    make(profile, A, both, T - 10 * Day, 0);
    make(profile, A, both, T - 90 * Day, T - 80 * Day);
    make(profile, B, both, 0, 0);
    make(profile, B, BattlepassRetention::KeepD30, 0, 0);
    profile.Clean(T);
    std::vector<std::string> left;
    for (const auto& run : profile.Battlepass())
        left.push_back(run->Reference().AssetName() + std::to_string(run->Number()));
    EXPECT_EQ(left, (std::vector<std::string>{"Season2", "Season3"}));
}

TEST(BattlepassConfigTest, LinksSegmentsAndRefusesLevelListsThatCannotRun) {
    Register();
    // The levels argument has no effect here because segments are given. They share a GUID, and
    // the first has a blank id, to test both fallbacks.
    const auto config = BattlepassConfig::FromJson(Balance(
        "[0,100,250,450]",
        R"({"__type":"BattlepassSegment","GUID":"g1","ID":" ","Config":{"__type":"BattlepassRewardConfig","Levels":[0]}},
           {"__type":"BattlepassSegment","GUID":"g1","ID":"second","Config":{"__type":"BattlepassRewardConfig","Levels":[0]}})"));
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Retention(), BattlepassRetention::KeepD30);
    auto& segments = config->Balance().Segmentation();
    // This is a reference to the config's own list, so the null entry lands between the two
    // segments and moves the second to index 2. Link must run again before the neighbours are
    // right.
    segments.insert(segments.begin() + 1, nullptr);
    config->Balance().Link();
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[0]->PrevSegment(), nullptr);
    EXPECT_EQ(segments[0]->NextSegment(), segments[2].get()) << "the null entry is skipped";
    EXPECT_EQ(segments[2]->PrevSegment(), segments[0].get());
    EXPECT_EQ(segments[2]->NextSegment(), nullptr);
    EXPECT_EQ(config->Balance().GetSegment("g1"), segments[0]) << "a duplicate GUID resolves to the first";
    EXPECT_FALSE(segments[0]->ID().empty()) << "a blank id falls back to the calculator";
    EXPECT_EQ(segments[2]->ID(), "second");

    struct Case {
        const char* name;
        const char* levels;
        const char* fault;
    };
    // Thresholds must start at 0 and rise strictly, so the repeated 100 is refused just like a
    // fall from 300 to 200.
    for (const Case& c :
         {Case{"Empty", "[]", "has no levels"}, Case{"NotFromZero", "[10,100]", "not 0"},
          Case{"Descending", "[0,300,200]", "do not ascend"}, Case{"Flat", "[0,100,100]", "do not ascend"}}) {
        // A fresh capture for each case, so a message logged by an earlier case cannot satisfy
        // this one; two cases expect the same text.
        Engine::Log::LogCapture log;
        EXPECT_EQ(BattlepassConfig::FromJson(Balance(c.levels)), nullptr) << c.name;
        EXPECT_TRUE(log.Contains(c.fault)) << c.name;
    }
    Engine::Log::LogCapture log;
    // The list itself is valid, but the line built by Balance has two levels and there is only one
    // threshold to reach them.
    EXPECT_EQ(BattlepassConfig::FromJson(Balance("[0]")), nullptr) << "a line of more levels than thresholds";
    EXPECT_TRUE(log.Contains("a line of 2 levels over 1"));
}

TEST(BattlepassTimerTest, TimersCountFromActivationAndDateTheirSteps) {
    Register();
    FixedClock clock;
    clock.At(T);
    auto record = std::make_shared<BattlepassRecord>(A, 3, BattlepassRetention::KeepD30);
    auto config = std::make_shared<BattlepassConfig>();
    config->SetReference(A);

    // Without a timing the timer never ends. Its countdown of -1 sets that apart from 0, which
    // means no time left or a duration of 0.
    auto dummy = BattlepassTimers::Make(config, record, BattlepassParams::DEFAULT());
    EXPECT_EQ(dummy->ID(), "Season_3");
    EXPECT_EQ(dummy->Duration(), 604800);
    EXPECT_EQ(dummy->Countdown(), -1);
    EXPECT_FALSE(dummy->IsExpired());

    config->SetTiming(std::make_shared<DurationBattlepassTiming>(0));
    auto zero = BattlepassTimers::Make(config, record, BattlepassParams::DEFAULT());
    clock.At(T + 10 * Day);
    // A countdown of 0 alone does not mean the pass is over; ask IsExpired for that.
    EXPECT_EQ(zero->Countdown(), 0);
    EXPECT_FALSE(zero->IsExpired()) << "a duration of 0 never ends";
    for (auto status : {BattlepassStatus::Active, BattlepassStatus::Result, BattlepassStatus::Fulfill})
        EXPECT_EQ(zero->GetTimestamp(status), T + 10 * Day);

    config->SetTiming(std::make_shared<DurationBattlepassTiming>(1000));
    auto timed = BattlepassTimers::Make(config, record, BattlepassParams::DEFAULT());
    // Set after the timer was made: the timer reads the shared record at each call and keeps no
    // copy of the activation time.
    record->SetActivateTimestamp(T);
    clock.At(T + 400);
    // 400 of the 1000 seconds have passed since activation, which leaves 600.
    EXPECT_EQ(timed->Countdown(), 600);
    EXPECT_FALSE(timed->IsExpired());
    clock.At(T + 5000);
    // The end was 4000 seconds ago, yet the countdown stops at 0 and does not go negative, so it
    // cannot be mistaken for the -1 of an endless timer.
    EXPECT_EQ(timed->Countdown(), 0);
    EXPECT_TRUE(timed->IsExpired());
    EXPECT_EQ(timed->GetTimestamp(BattlepassStatus::Result), T + 1000) << "noticed late, dated by its clock";
    // Only the result step is dated by the pass's end; fulfilment takes the current time.
    EXPECT_EQ(timed->GetTimestamp(BattlepassStatus::Fulfill), T + 5000);
}
