/*
 * Checks tournament run records, their profile, the timers made from a tournament config, and the
 * balance parsed from JSON. The record tests create runs through a profile, then check the written
 * keys, the run numbers and which runs a clean at a given time leaves. The timer tests wrap one
 * timing in a small config and read the timer that results, with a manual clock in place of the
 * game clock. The last test feeds JSON text to the balance and checks both what it derives and
 * what it refuses.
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
#include "Game/Score/GameplayScoreConfig.h"
#include "Game/Score/ScoreInstaller.h"
#include "Game/Tournaments/TournamentConfig.h"
#include "Game/Tournaments/TournamentInstaller.h"
#include "Game/Tournaments/TournamentRecord.h"
#include "Game/Tournaments/TournamentTimer.h"

using namespace Game::Tournaments;
using Core::Common::TimeMachine;

namespace {

// Runs are dated relative to this fixed second, so the ages and deadlines expected below are exact
// differences.
constexpr std::int64_t T = 1'700'000'000;
// Seven days in seconds, 7 * 86400. The KeepD7 cases sit exactly on this boundary and one second
// inside it.
constexpr std::int64_t Week = 604800;

const TournamentReference A("a0000000000000000000000000000001", "Weekly");
const TournamentReference B("b0000000000000000000000000000002", "Other");

// The game clock stands at a chosen second for the test's length.
class FixedClock {
public:
    // Member initialisers run before this body, so the clock already exists when it is installed.
    FixedClock() { TimeMachine::SetClockSource(_clock); }
    // The clock source belongs to TimeMachine as a whole, not to this object. Without this reset
    // the stopped clock would stay in force for tests that run later.
    ~FixedClock() { TimeMachine::SetClockSource(nullptr); }
    void At(std::int64_t seconds) { _clock->SetNow(TimeMachine::SecondsToDateTime(seconds)); }

private:
    std::shared_ptr<Core::Common::ManualClockSource> _clock =
        std::make_shared<Core::Common::ManualClockSource>();
};

// The tests that write or parse JSON call this first. There are two of them, so registration can
// happen twice in one process and has to tolerate that.
void Register() {
    Core::Items::ItemTypes::Register();
    Game::Score::ScoreInstaller::RegisterTypes();
    TournamentInstaller::RegisterTypes();
}

// Lists the run numbers in the order the profile holds them, so comparing the result checks order
// as well as content.
std::vector<std::int32_t> Numbers(const TournamentProfile& profile) {
    std::vector<std::int32_t> numbers;
    for (const auto& record : profile.Tournaments()) numbers.push_back(record->Number());
    return numbers;
}

}  // namespace

TEST(TournamentProfileTest, WritesItsRunsAndReadsStatusByNameOrNumber) {
    Register();
    TournamentProfile profile;
    auto run = profile.Create(A, TournamentRetention::KeepD30);
    run->SetSegmentGUID("seg-1");
    run->SetInitiateTimestamp(T);
    run->SetActivateTimestamp(T);
    run->SetStatus(TournamentStatus::Active);
    run->SetLeaderboardRecord(std::make_shared<Game::Leaderboards::LeaderboardRecord>());
    // ordered_json keeps the keys in the order they were written. The default json type sorts
    // them, and the comparison of key order below would then prove nothing.
    const auto json = nlohmann::ordered_json::parse(Core::Json::Json::Serialize(profile));
    const auto& written = json["Tournaments"][0];
    std::vector<std::string> keys;
    for (const auto& [key, value] : written.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"Reference", "Number", "Retention", "SegmentGUID",
                                              "InitiateTimestamp", "ActivateTimestamp", "CompleteTimestamp",
                                              "ConcludeTimestamp", "DisplayTimestamp", "Status",
                                              "ItemProfile", "ScoreProfile", "LeaderboardRecord"}));
    EXPECT_EQ(written["Reference"], "a0000000000000000000000000000001");
    EXPECT_EQ(written["Number"], 1);
    EXPECT_EQ(written["Retention"], 4);
    EXPECT_EQ(written["DisplayTimestamp"], 0);
    EXPECT_EQ(written["Status"], "Active");
    EXPECT_TRUE(written["ItemProfile"].is_object());
    EXPECT_TRUE(written["ScoreProfile"].is_object());

    // The first pass puts the name back unchanged and the second puts the bare number 2 in its
    // place; both must read as Active.
    for (const char* status : {R"("Active")", "2"}) {
        std::string text = json.dump();
        // Eight characters is the word Active with its two quotes, so the number replaces the
        // quotes as well. Searching with the quotes also keeps the match off the ActivateTimestamp
        // key.
        text.replace(text.find(R"("Active")"), 8, status);
        const auto read = Core::Json::Json::Deserialize<TournamentProfile>(text);
        ASSERT_EQ(read.Tournaments().size(), 1u) << status;
        EXPECT_EQ(read.Tournaments()[0]->Status(), TournamentStatus::Active) << status;
        // The text carries the reference's GUID but not its name, so equality has to hold without
        // the name Weekly.
        EXPECT_EQ(read.Tournaments()[0]->Reference(), A) << status;
        EXPECT_EQ(read.Tournaments()[0]->SegmentGUID(), std::optional<std::string>("seg-1")) << status;
        EXPECT_TRUE(read.Tournaments()[0]->LeaderboardRecord()) << status;
    }
}

// Each case creates A's run 1, B's run 1 and A's run 2, erases some of A's runs and creates one
// more. The new number is one above the last run left for that config: with 1 erased, 2 remains
// and 3 follows; with 2 erased, 1 remains and 2 is given out again; with both erased, numbering
// restarts at 1.
TEST(TournamentProfileTest, RunNumbersFollowTheLastRunOfTheirConfig) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> erase;
        std::int32_t next;
    };
    for (const Case& c : {Case{"AfterTwo", {}, 3}, Case{"FirstErased", {1}, 3}, Case{"SecondErased", {2}, 2},
                          Case{"AllErased", {1, 2}, 1}}) {
        TournamentProfile profile;
        EXPECT_EQ(profile.Create(A, TournamentRetention::KeepD30)->Number(), 1);
        profile.Create(B, TournamentRetention::KeepD30);
        EXPECT_EQ(profile.Create(A, TournamentRetention::KeepD30)->Number(), 2);
        // Erase takes the record itself, so the number is first looked up among A's runs. B also
        // has a run numbered 1, and it must stay.
        for (auto number : c.erase)
            profile.Erase(profile.Get(A, [&](const TournamentRecord& r) { return r.Number() == number; }));
        EXPECT_EQ(profile.Create(A, TournamentRetention::KeepD30)->Number(), c.next) << c.name;
        EXPECT_EQ(profile.Get(A)->Number(), c.next) << c.name << ": the newest run";
        EXPECT_EQ(profile.Count(B), 1) << c.name;
    }
    TournamentProfile profile;
    const auto stranger = std::make_shared<TournamentRecord>(A, 1, TournamentRetention::KeepD7);
    // The dirty flag is static, and the runs created above may have set it. Clearing it first
    // makes the check see the erase alone.
    Core::Interface::Profile::ProfileRecord::Reset();
    profile.Erase(stranger);
    EXPECT_FALSE(Core::Interface::Profile::ProfileRecord::Dirty()) << "erasing a stranger changes nothing";
}

// A run is kept while its age is below the span of one of its flags: at Week - 1 seconds KeepD7
// still holds, at exactly Week it does not. Combined flags each count, so 20 days is past KeepD7
// but within KeepD30. With no flags even a run of age 0 goes.
TEST(TournamentProfileTest, CleanKeepsWhatTheRetentionFlagsKeep) {
    // Builds a run completed at the given second and initiated 100 seconds before. Zero means a
    // run that never started, so its initiate time stays 0 instead of becoming negative.
    const auto make = [](TournamentProfile& profile, const TournamentReference& reference,
                         TournamentRetention retention, std::int64_t latest) {
        auto run = profile.Create(reference, retention);
        run->SetInitiateTimestamp(latest > 0 ? latest - 100 : 0);
        run->SetCompleteTimestamp(latest);
        // Lies far after the clean time to show that the display time does not count towards a
        // run's age; if it did, D7Over would be kept.
        run->SetDisplayTimestamp(T + 100 * Week);
        return run;
    };
    struct Case {
        const char* name;
        TournamentRetention retention;
        std::int64_t age;
        bool kept;
    };
    for (const Case& c :
         {Case{"D7JustInside", TournamentRetention::KeepD7, Week - 1, true},
          Case{"D7Over", TournamentRetention::KeepD7, Week, false},
          Case{"D14", TournamentRetention::KeepD14, 2 * Week - 1, true},
          Case{"D30", TournamentRetention::KeepD30, 30 * 86400, false},
          Case{"D180", TournamentRetention::KeepD180, 179 * 86400, true},
          Case{"NoFlags", TournamentRetention::None, 0, false},
          Case{"EitherFlag", TournamentRetention::KeepD7 | TournamentRetention::KeepD30, 20 * 86400, true}}) {
        TournamentProfile profile;
        make(profile, A, c.retention, T - c.age);
        profile.Clean(T);
        EXPECT_EQ(profile.Tournaments().size(), c.kept ? 1u : 0u) << c.name;
    }
    // KeepLast keeps each config's highest number, however old; a run that never started
    // survives only that way.
    TournamentProfile profile;
    // All three runs are ten weeks old and past KeepD7, so number 3 can survive through KeepLast
    // alone.
    for (int i = 0; i < 3; ++i)
        make(profile, A, TournamentRetention::KeepLast | TournamentRetention::KeepD7, T - 10 * Week);
    // This run has KeepLast but is not B's highest number, because the next line creates number 2.
    // Its flag therefore does not save it.
    make(profile, B, TournamentRetention::KeepLast, 0);
    // This is B's highest number but lacks KeepLast, and with its times at 0 KeepD7 does not hold
    // it either, so nothing of B remains.
    make(profile, B, TournamentRetention::KeepD7, 0);
    profile.Clean(T);
    ASSERT_EQ(profile.Tournaments().size(), 1u);
    EXPECT_EQ(profile.Tournaments()[0]->Reference(), A);
    EXPECT_EQ(profile.Tournaments()[0]->Number(), 3);
    // The same kind of run that was dropped above is now the highest number of its config, so
    // KeepLast keeps it.
    TournamentProfile single;
    make(single, B, TournamentRetention::KeepLast, 0);
    single.Clean(T);
    EXPECT_EQ(Numbers(single), (std::vector<std::int32_t>{1}));
}

namespace {

// A timing that is not a duration, under a duration timer.
class OtherTiming final : public TournamentTiming {
public:
    template <class V>
    void Describe(V&) {}
    std::unique_ptr<TournamentTimer> CreateTimer(
        std::shared_ptr<const TournamentConfig> config, std::shared_ptr<TournamentRecord> record,
        std::shared_ptr<const TournamentParams> params) const override {
        // The timing picks the timer class, so a DurationTimer can meet a timing that has no
        // duration to give. It then reports a duration of 0.
        return std::make_unique<DurationTimer>(std::move(config), std::move(record), std::move(params));
    }
};

// Creates no timer, which sends MakeTimer to its fallback just as a config without a timing does.
class NoTimerTiming final : public TournamentTiming {
public:
    template <class V>
    void Describe(V&) {}
    std::unique_ptr<TournamentTimer> CreateTimer(std::shared_ptr<const TournamentConfig>,
                                                 std::shared_ptr<TournamentRecord>,
                                                 std::shared_ptr<const TournamentParams>) const override {
        return nullptr;
    }
};

// The config's reference is named N, unlike the records' own reference A, so a timer's id shows
// which of the two it was built from. A null timing is accepted.
std::shared_ptr<TournamentConfig> Config(std::shared_ptr<TournamentTiming> timing) {
    auto config = std::make_shared<TournamentConfig>();
    config->SetReference(TournamentReference("c0000000000000000000000000000003", "N"));
    config->SetTiming(std::move(timing));
    return config;
}

}  // namespace

// The countdown is the initiate time plus 3600 less the clock, and stops at 0: at T + 3599 one
// second is left, at T + 3600 the run has expired. The Result time counts from activation at T +
// 50 instead, which gives T + 3650.
TEST(TournamentTimerTest, ADurationCountsFromInitiationAndDatesTheResultFromActivation) {
    FixedClock clock;
    auto record = std::make_shared<TournamentRecord>(A, 3, TournamentRetention::KeepD30);
    record->SetInitiateTimestamp(T);
    record->SetActivateTimestamp(T + 50);
    auto timer = MakeTimer(Config(std::make_shared<DurationTournamentTiming>(3600)), record, nullptr);
    ASSERT_TRUE(dynamic_cast<DurationTimer*>(timer.get()));
    struct Step {
        std::int64_t at, countdown;
        bool expired;
    };
    for (const Step& s :
         {Step{T, 3600, false}, Step{T + 3599, 1, false}, Step{T + 3600, 0, true}, Step{T + 9000, 0, true}}) {
        // One timer serves every step, so it has to read the clock on each call and not keep a
        // time from its creation.
        clock.At(s.at);
        EXPECT_EQ(timer->Countdown(), s.countdown) << s.at - T;
        EXPECT_EQ(timer->IsExpired(), s.expired) << s.at - T;
    }
    clock.At(T + 10);
    EXPECT_EQ(timer->GetTimestamp(TournamentStatus::Result), T + 50 + 3600) << "completed early";
    EXPECT_EQ(timer->GetTimestamp(TournamentStatus::Active), T + 10);
    // The name comes from the config and the 3 from the record; the record's own name, Weekly,
    // does not appear.
    EXPECT_EQ(timer->ID(), "N_3");
    EXPECT_EQ(timer->Campaign(), std::nullopt);
    // Without a timing this is the dummy timer, so the campaign is checked on both timer kinds.
    EXPECT_EQ(MakeTimer(Config(nullptr), record, TournamentParams::Default())->Campaign(), std::nullopt);
    auto params = std::make_shared<TournamentParams>();
    params->SetCampaign("summer");
    EXPECT_EQ(MakeTimer(Config(nullptr), record, params)->Campaign(), std::optional<std::string>("summer"));
}

// A duration of 0 never counts as expired, although its countdown is 0 as well. The statuses asked
// for are then dated with the clock's T and not with the activation time, T - 100.
TEST(TournamentTimerTest, ZeroDurationsOtherTimingsAndTheDummy) {
    FixedClock clock;
    clock.At(T);
    auto record = std::make_shared<TournamentRecord>(A, 1, TournamentRetention::KeepD30);
    record->SetActivateTimestamp(T - 100);
    for (auto timing : std::vector<std::shared_ptr<TournamentTiming>>{
             std::make_shared<DurationTournamentTiming>(0), std::make_shared<OtherTiming>()}) {
        auto timer = MakeTimer(Config(timing), record, nullptr);
        EXPECT_EQ(timer->Duration(), 0);
        EXPECT_EQ(timer->Countdown(), 0);
        EXPECT_FALSE(timer->IsExpired());
        for (auto status : {TournamentStatus::Initial, TournamentStatus::Result, TournamentStatus::Fulfill})
            EXPECT_EQ(timer->GetTimestamp(status), T);
    }
    // These are the two ways to the dummy timer: no timing at all, and a timing that creates none.
    // Its countdown of -1 differs from the 0 of an elapsed or zero duration.
    for (auto timing :
         std::vector<std::shared_ptr<TournamentTiming>>{nullptr, std::make_shared<NoTimerTiming>()}) {
        auto dummy = MakeTimer(Config(timing), record, nullptr);
        ASSERT_TRUE(dynamic_cast<DummyTimer*>(dummy.get()));
        EXPECT_EQ(dummy->Duration(), 604800);
        EXPECT_EQ(dummy->Countdown(), -1);
        EXPECT_FALSE(dummy->IsExpired());
        EXPECT_EQ(dummy->GetTimestamp(TournamentStatus::Result), T);
        dummy->SetMutex(true);
        EXPECT_TRUE(dummy->Mutex());
    }
}

TEST(TournamentConfigTest, SegmentsBoardsAndScoreItems) {
    Register();
    const auto balance = Core::Json::Json::Deserialize<TournamentBalance>(R"({
        "LeaderboardSettings": {"Real": true, "Bots": true, "Refresh": 60},
        "ScoreConfigs": [
            {"__type": "GameplayScoreConfig", "_id": "s1", "_scoreReference": "1tem0000000000000000000000000001"},
            {"__type": "GameplayScoreConfig", "_id": "s2", "_scoreReference": "1tem0000000000000000000000000001"},
            {"__type": "GameplayScoreConfig", "_id": "s3", "_scoreReference": "1tem0000000000000000000000000002"}],
        "Segmentation": [
            {"__type": "TournamentSegment", "ID": "", "GUID": "g1", "Boards": [{"__type": "LeaderboardConfig", "ID": "Board", "Size": 20}]},
            {"__type": "TournamentSegment", "ID": "late", "GUID": "g2", "Boards": []}]})");
    // s1 and s2 name the same score item, so three configs give two items, in order of first
    // appearance.
    const auto items = balance.ScoreItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Guid(), std::optional<std::string>("1tem0000000000000000000000000001"));
    ASSERT_EQ(balance.Segmentation().size(), 2u);
    const auto& first = *balance.Segmentation()[0];
    // Reading the JSON has already linked the segments. The links point at the segment objects
    // held by shared pointers, not into the vector.
    EXPECT_EQ(first.NextSegment(), balance.Segmentation()[1].get());
    EXPECT_EQ(first.PrevSegment(), nullptr);
    EXPECT_EQ(first.ID(), "None") << "made from requirements; none here";
    EXPECT_EQ(balance.Segmentation()[1]->ID(), "late");
    // The JSON spells the id Board; the lookup ignores case.
    ASSERT_TRUE(first.GetBoard("board"));
    EXPECT_EQ(first.GetBoard("board")->Size(), 20);
    EXPECT_EQ(first.GetBoard("global"), nullptr);
    EXPECT_TRUE(balance.Problem().empty());

    // The first text turns both Real and Bots off, the second has a Refresh of 0. Each must be
    // refused for that alone.
    for (const char* settings : {R"({"Real": false, "Bots": false, "Refresh": 60})",
                                 R"({"Real": true, "Bots": true, "Refresh": 0})"}) {
        const auto refused = Core::Json::Json::Deserialize<TournamentBalance>(
            std::string(R"({"LeaderboardSettings": )") + settings + "}");
        EXPECT_FALSE(refused.Problem().empty()) << settings;
    }
    // The settings are the ones accepted above, so the problem has to come from the board, whose
    // list of bots is empty.
    const auto badBoard = Core::Json::Json::Deserialize<TournamentBalance>(R"({
        "LeaderboardSettings": {"Real": true, "Bots": true, "Refresh": 60},
        "Segmentation": [{"__type": "TournamentSegment", "GUID": "g", "Boards": [{"__type": "LeaderboardConfig", "ID": "board", "Size": 5,
                          "BotsSettings": {"Bots": []}}]}]})");
    EXPECT_FALSE(badBoard.Problem().empty());
}
