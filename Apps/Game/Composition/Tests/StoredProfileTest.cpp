/*
 * Builds a healthy player as JSON, replaces chosen members, writes the result as Profile.json into
 * a fresh data folder and starts the composed game on it. Two parameterised suites share one
 * fixture: one puts in extreme values of the right type, the other a value of the wrong type. A
 * table of facts, keyed by record name, lets a case list only the records it disturbs while the
 * others are verified. Both suites check those facts first, then let the autopilot play on, and
 * look at the error log last. That order matters because play itself changes stored state, such as
 * the attempt count.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Apps/Game/Composition/Autoplay.h"
#include "Apps/Game/Composition/GameComposition.h"
#include "Apps/Game/Composition/Tests/LevelInGame.h"
#include "Apps/Game/Composition/Tests/ShippedHost.h"
#include "Core/Audio/AudioProfile.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Interface/Profile/StorageProfile.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/RechargeManager.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/JourneyMeta/JourneyProfile.h"
#include "Game/Lives/LivesManager.h"
#include "Game/Lives/LivesRestoreWindow.h"
#include "Game/Player/PlayerManager.h"
#include "Game/Progression/ProgressionProfile.h"
#include "Game/Quillon/Data/StatsRecord.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Tutorial/TutorialProfile.h"

// The composed game over a stored profile that holds what no play gives: the limits of each
// width, negative counts, dates far past and far future, and records of the wrong type. The
// game starts, runs its first frames and plays on (a level starts, or the restore window
// shows when no life is left) under the sanitizers, and what was not damaged is kept.
// Each case is a test of its own: a start of the game takes seconds under the sanitizers.

namespace {

namespace fs = std::filesystem;
using Apps::Game::Composition::GameComposition;
using nlohmann::ordered_json;

// Must stay equal to the reference written out in StoredPlayer under Consumables and
// Rechargeables: the raw string there can't use this constant, and the refill fact looks the
// rechargeable up by it.
constexpr const char* LivesGuid = "11fe5000000040000000000000000003";

// A player at home after twelve levels, as the game stores one; the times are relative to now.
ordered_json StoredPlayer() {
    // The order of the array entries is part of the contract, because the cases edit them by
    // index: Consumables 0 is lives, 1 the soft currency (777) and 2 the hard one (33), and Groups
    // 0 is "base". The values are also those that StoredFacts expects, so a change here needs the
    // same change there.
    auto stored = ordered_json::parse(R"({
        "UserSeed": "6205661389274991912", "UserID": "stored-player", "SaveID": 3,
        "InstallVersion": "1.0.0", "CurrentVersion": "1.0.0", "Timestamp": 0, "Timespend": 3600, "Timelapse": 0,
        "Records": {
            "ItemProfile": {"__type": "ItemProfile",
                "Consumables": [{"Reference": "11fe5000000040000000000000000003", "Amount": 3},
                                {"Reference": "c01e5000000040000000000000000001", "Amount": 777},
                                {"Reference": "9e350000000040000000000000000002", "Amount": 33}],
                "Transient": [], "Unlimited": [],
                "Permanent": [{"Reference": "a7a70000000040000000000000001001", "Status": 6},
                              {"Reference": "a7a70000000040000000000000001005", "Status": 6}]},
            "PlayerProfile": {"__type": "PlayerProfile", "Nickname": "StoredMopper",
                "Avatar": "a7a70000000040000000000000001001", "Frame": "a7a70000000040000000000000001005"},
            "RechargeableProfile": {"__type": "RechargeableProfile",
                "Rechargeables": [{"Reference": "11fe5000000040000000000000000003", "Timestamp": 0,
                                   "Capacity": [], "Interval": []}]},
            "ProgressionProfile": {"__type": "ProgressionProfile", "LevelGlobalID": 12, "LoseStreak": 0,
                "DeferredLose": false, "WinStreak": 2, "CurrentGroupID": "base",
                "Groups": [{"__type": "ProgressionGroupRecord", "GroupId": "base", "LevelId": 12, "LoopCount": 0,
                            "TotalLevels": 16},
                           {"__type": "ProgressionGroupRecord", "GroupId": "high_end_core_loop", "LevelId": 0,
                            "LoopCount": 0, "TotalLevels": 7}]},
            "StorageProfile": {"__type": "StorageProfile", "Storage": {"stored": "yes"}},
            "RewardProfile": {"__type": "RewardProfile", "Records": []},
            "AudioProfile": {"__type": "AudioProfile", "Music": false, "Sound": true},
            "TutorialProfile": {"__type": "TutorialProfile",
                "Completed": ["8fa95ec4d03bf4f85ba8333c3d466261", "dca9731fd874544c4805a2e32fe1b289",
                              "70701a1e000040000000000000000006"],
                "Markers": [], "Records": {}},
            "FeatureUnlockProfile": {"__type": "FeatureUnlockProfile", "Records": [{"ID": "feature_trick_slowdown"}]},
            "StatsRecord": {"__type": "StatsRecord", "LastAttempt": 1, "FreeReviveUsed": false},
            "JourneyProfile": {"__type": "JourneyProfile", "CurrentLevel": 12}
        }})");
    // One reading of the clock serves both stamps, so their distance is exact: the save is a day
    // old and the refill stamp 600 seconds old. The zeros in the literal are only placeholders for
    // them.
    const std::int64_t now = Core::Common::TimeMachine::NowUnixSeconds(true);
    stored["Timestamp"] = now - Core::Common::TimeMachine::DAY_IN_S;
    stored["Records"]["RechargeableProfile"]["Rechargeables"][0]["Timestamp"] = now - 600;
    return stored;
}

// One fact of the stored player per record, read through the game's services.
struct Fact {
    // The key under "Records"; ExpectKeptBut compares it with the names a case lists as touched.
    const char* record;
    // Takes the container as an argument because the facts outlive a single game, while each test
    // builds its own.
    std::function<bool(Engine::Container::Container&)> holds;
};

// Fetches a record by its type from the profile manager, for facts that are read from the record
// itself and not through a gameplay service.
template <class TRecord>
std::shared_ptr<TRecord> Record(Engine::Container::Container& project) {
    return project.Resolve<Core::Interface::Profile::IProfileManager>()->Get<TRecord>();
}

// The amount held of the hard or the soft currency. It goes through ItemConfig to find the
// references, so it follows the configuration and not the order of the stored list.
std::int32_t Held(Engine::Container::Container& project, bool hard) {
    auto config = project.Resolve<Core::Items::ItemConfig>();
    return project.Resolve<Core::Items::ItemManager>()
        ->Get<Core::Items::ConsumablePack>(hard ? config->Hard : config->Soft)
        ->Amount();
}

const std::vector<Fact>& StoredFacts() {
    // Built once and shared by the tests of the process, which works because the lambdas capture
    // nothing. RewardProfile, stored with an empty list, has no fact here: the case that damages
    // it checks all ten of these.
    static const std::vector<Fact> facts = {
        {"ItemProfile",
         [](Engine::Container::Container& p) { return Held(p, false) == 777 && Held(p, true) == 33; }},
        {"PlayerProfile",
         [](Engine::Container::Container& p) {
             return p.Resolve<Game::Player::PlayerManager>()->Nickname() == "StoredMopper";
         }},
        {"RechargeableProfile",
         [](Engine::Container::Container& p) {
             auto rechargeable = p.Resolve<Core::Items::RechargeManager>()->Get(
                 Core::Interface::Items::ItemReference(LivesGuid));
             // An age is compared, not a fixed stamp, since the stored time was taken from the
             // clock when the test began.
             const std::int64_t ago =
                 Core::Common::TimeMachine::NowUnixSeconds(true) - rechargeable->Record()->Timestamp();
             // The 60 seconds of slack cover the start of the game. A check made 45 seconds after
             // the stamp was computed sees 645 and passes; a stamp reset to the present would give
             // about 0 and fail.
             return ago >= 600 && ago <= 660;
         }},
        {"ProgressionProfile",
         [](Engine::Container::Container& p) {
             return p.Resolve<Game::Interface::Progression::IProgressionManager>()->GlobalLevelID() == 12;
         }},
        {"StorageProfile",
         [](Engine::Container::Container& p) {
             return Record<Core::Interface::Profile::StorageProfile>(p)->GetString("stored") == "yes";
         }},
        {"AudioProfile",
         [](Engine::Container::Container& p) { return !Record<Core::Audio::AudioProfile>(p)->Music(); }},
        {"TutorialProfile",
         [](Engine::Container::Container& p) {
             // Compares only the number of completed entries, three in StoredPlayer, not which
             // ones they are.
             return Record<Game::Tutorial::TutorialProfile>(p)->Completed().size() == 3;
         }},
        {"FeatureUnlockProfile",
         [](Engine::Container::Container& p) {
             return p.Resolve<Game::CoreKernel::FeatureUnlock::FeatureUnlockManager>()->IsUnlocked(
                 "feature_trick_slowdown");
         }},
        {"StatsRecord",
         [](Engine::Container::Container& p) {
             return Record<Game::Quillon::StatsRecord>(p)->LastAttempt() == 1;
         }},
        {"JourneyProfile",
         [](Engine::Container::Container& p) {
             return Record<Game::JourneyMeta::JourneyProfile>(p)->CurrentLevel() == 12;
         }},
    };
    return facts;
}

// Holds one running game per test. Start must come first, since game is null until then and the
// checks on facts and on play dereference it.
class StoredProfileGame : public ::testing::Test {
protected:
    // The time-lapse is process-wide and a stored one is installed at the load: a case must
    // neither see nor leave one.
    void SetUp() override { Core::Common::TimeMachine::SetTimelapse(0); }

    // Also runs after a test that failed. If building the host threw, game is still null, and the
    // quit event and the shutdown are skipped.
    void TearDown() override {
        if (game) {
            loop.Loop().Events().Quit.Invoke();
            game->Shutdown();
        }
        // The game goes before the host because it was built on the host's audio.
        game.reset();
        host.reset();
        // Undoes the redirection made in Start, so that the next test in this process does not
        // inherit this folder.
        Engine::Device::DataFolder::ResetPath();
        Core::Common::TimeMachine::SetTimelapse(0);
    }

    // Starts the game over the stored profile and runs it to its first state.
    void Start(const std::string& stored) {
        // The name of a parameterised test ends in its case name, so each case gets a data folder
        // of its own.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        Apps::Game::Composition::Testing::UseFreshDataFolder(std::string("stored-") + test->name());
        // Read after the folder has been switched, and kept so that a test can later look for
        // files the game left there.
        data = Engine::Device::DataFolder::Path();
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the game is built and can read the file. Binary mode keeps the bytes equal to the
        // string, which DamagedRecordTest relies on when it compares the copy set aside.
        std::ofstream(data / "Profile.json", std::ios::binary) << stored;
        // The scene manager is shared by the whole process; without the reset, windows of an
        // earlier case could be found by RestoreWindowShown.
        Engine::Scene::SceneManager::Instance().Reset();
        host = Apps::Game::Composition::Testing::ShippedHost();
        game = GameComposition::Build(nullptr, host->Audio());
        game->Start();
        // The three conditions must hold in the same step, so a transition that is still running
        // after the start keeps the loop going.
        ASSERT_TRUE(StepUntil([&] {
            return game->Started() && !game->InTransition() && game->StateContainer();
        })) << "the start sequence did not end";
        loop.StepSeconds(2.0);  // the first frames: refills tick, counters and the home map draw
    }

    // The profile file is read and levels load on worker threads: the wait is wall-clock time.
    template <class Pred>
    bool StepUntil(Pred pred, std::chrono::seconds limit = std::chrono::seconds(120)) {
        // A steady clock, so neither a change of the system time nor an extreme time in the stored
        // profile can shorten or stretch the limit.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        // The predicate runs before each step and before the deadline is looked at: one that
        // already holds costs no step, and one that becomes true in the last step still counts. It
        // runs once per pass, so a predicate may do work of its own, as the one in ExpectItPlaysOn
        // does.
        while (!pred()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            loop.Step();
        }
        return true;
    }

    bool RestoreWindowShown() {
        for (auto& window :
             Engine::Scene::SceneManager::Instance().FindObjectsOfType<Game::Lives::LivesRestoreWindow>()) {
            auto model = window->Model();
            // A window that has no model yet, or whose showing has not completed, does not count
            // as shown.
            if (model && model->ShowCompletion().IsCompleted()) return true;
        }
        return false;
    }

    // The game plays on as a player would (the autopilot presses play at home and taps the
    // windows that wait for a tap): a level starts, or the restore window shows when no life
    // is left to play, offering the lives that are missing.
    void ExpectItPlaysOn() {
        auto lives = game->Project()->Resolve<Game::Lives::LivesManager>();
        Apps::Game::Composition::Autoplay play(game);
        bool restoreShown = false;
        EXPECT_TRUE(StepUntil([&] {
            // Looked at before the autopilot moves, because it taps waiting windows and could
            // close this one before its lives are checked.
            if (RestoreWindowShown() && !restoreShown) {
                restoreShown = true;
                EXPECT_FALSE(lives->HasLives());
                EXPECT_GT(lives->MissingLives(), 0) << "a restore window that offers nothing";
            }
            // The autopilot acts inside the predicate, once for each step of the loop; without
            // this call nobody would press play and the wait would run to its limit.
            play.Step();
            auto level = Apps::Game::Composition::Testing::Level(*game);
            // The level is null while none is loaded, for example at home, so it is tested before
            // it is asked whether it started.
            return restoreShown || (level && level->IsStarted());
        })) << "neither a level nor the restore window in "
            << game->StateName();
        // These bounds apply whichever way the wait ended. They are what the cases with negative
        // amounts aim at: lives stored as -5 must be read here as 0 or more.
        EXPECT_GE(lives->CurrentLives(), 0);
        EXPECT_GE(lives->MaximumLives(), 0);
        EXPECT_GE(lives->MissingLives(), 0);
        EXPECT_GE(lives->GetRechargeTime(), -1);
        // With -100 and -1 stored for the two currencies, both amounts must still come out at 0 or
        // above.
        EXPECT_GE(Held(*game->Project(), false), 0);
        EXPECT_GE(Held(*game->Project(), true), 0);
        auto progression = game->Project()->Resolve<Game::Interface::Progression::IProgressionManager>();
        EXPECT_GE(progression->GlobalLevelID(), 0);
        // A stored level of 2147483647 has to be brought down to this maximum or below for the
        // check to pass.
        EXPECT_LE(progression->GlobalLevelID(), Game::Progression::ProgressionProfile::MaxLevelGlobalID);
        EXPECT_NE(progression->GetCurrentLevel(), nullptr) << "the level to play next can be entered";
    }

    // The facts of every record the case left alone still hold.
    void ExpectKeptBut(const std::vector<std::string>& touched) {
        // Names are compared by content. A misspelt name in the touched list exempts nothing, so
        // the record it was meant for is still checked.
        for (const Fact& fact : StoredFacts()) {
            if (std::find(touched.begin(), touched.end(), fact.record) != touched.end()) continue;
            EXPECT_TRUE(fact.holds(*game->Project())) << fact.record << " was not kept";
        }
    }

    // Every error names its module.
    void ExpectErrorsNameTheirModule() {
        // Searching backwards from position 0 can match only at the first character: "[Module]
        // text" gives 0, while "text [Module]" or an empty line gives npos and fails.
        for (const std::string& line : log.Texts(Engine::Log::Level::Error))
            EXPECT_EQ(line.rfind('[', 0), 0u) << line;
    }

    Engine::Runtime::TestLoop loop;
    // Created with the fixture, before Start runs, so lines written while the profile loads are
    // captured too.
    Engine::Log::LogCapture log;
    std::unique_ptr<Engine::Host::EngineHost> host;
    std::shared_ptr<GameComposition> game;
    // Set by Start; DamagedRecordTest searches it for the copy of the stored file.
    fs::path data;
};

// Stored values at the ends of their widths, below 0, and far in the past or the future.
struct HostileCase {
    // Becomes the last part of the test name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char* name;
    // Applied in order to a new StoredPlayer. The value is JSON text: "0" stores the number 0, not
    // a string.
    std::vector<std::pair<const char*, const char*>> edits;  // JSON pointer, stored JSON value
    // Records whose facts the edits change (the journey follows the progression).
    std::vector<std::string> touched;
    // The exact maximum expected after the start. It is 5 with the empty Capacity list of
    // StoredPlayer, and the cases that store a capacity override it.
    int maximumLives = 5;
};

// Googletest makes a new object for each case, so the loop, the log and the game are not shared
// between them.
class HostileValueTest : public StoredProfileGame, public testing::WithParamInterface<HostileCase> {};

// Damages a copy of the healthy player, starts the game on it and checks in turn the untouched
// facts, the maximum of lives, the readability of the records and the play that follows.
TEST_P(HostileValueTest, TheGameStartsAndPlaysOnKeepingTheRest) {
    const HostileCase& c = GetParam();
    ordered_json stored = StoredPlayer();
    // Indexing by a JSON pointer creates a member that is absent, so a misspelt path adds an
    // unknown member instead of failing. The 64-bit limits are parsed and dumped as integers and
    // reach the file with all their digits.
    for (const auto& [pointer, value] : c.edits)
        stored[ordered_json::json_pointer(pointer)] = ordered_json::parse(value);
    Start(stored.dump());
    // Must come before ExpectItPlaysOn: a level that starts counts an attempt, and the fact that
    // LastAttempt is 1 could then fail for a reason unrelated to the stored values.
    ExpectKeptBut(c.touched);
    EXPECT_EQ(game->Project()->Resolve<Game::Lives::LivesManager>()->MaximumLives(), c.maximumLives);
    // The values are extreme but of the right type, so no record may take the path that
    // DamagedRecordTest covers, where it is replaced by a fresh one.
    EXPECT_FALSE(log.Contains("can't be read")) << "every record reads";
    ExpectItPlaysOn();
    ExpectErrorsNameTheirModule();
}

// The 0 in both pointers is an array index, and both entries belong to LivesGuid. Moving them in
// StoredPlayer would make the cases edit another item.
constexpr const char* RefillTime = "/Records/RechargeableProfile/Rechargeables/0/Timestamp";
constexpr const char* HeldLives = "/Records/ItemProfile/Consumables/0/Amount";

// The values sit where plain arithmetic breaks: subtracting the lowest 64-bit stamp from the
// present overflows, and two capacities of 2147483647 add up to 4294967294, while the expected
// maximum stays INT32_MAX. Many cases also set the held lives to 0, so that play depends on the
// refill or on unlimited lives. A touched list names records by their facts: GroupLevelNegative
// leaves out ProgressionProfile because its fact, global level 12, must still hold.
INSTANTIATE_TEST_SUITE_P(
    Limits, HostileValueTest,
    testing::Values(
        HostileCase{"RefillTimeLowest", {{RefillTime, "-9223372036854775808"}}, {"RechargeableProfile"}},
        HostileCase{"RefillTimeHighest", {{RefillTime, "9223372036854775807"}}, {"RechargeableProfile"}},
        HostileCase{
            "RefillTimeFarPast", {{RefillTime, "-62135596800"}}, {"RechargeableProfile", "ItemProfile"}},
        HostileCase{"RefillTimeFarFutureAtZeroLives",
                    {{RefillTime, "253402300799"}, {HeldLives, "0"}},
                    {"RechargeableProfile", "ItemProfile"}},
        HostileCase{"CapacityBeyondTheIntRangeAtZeroLives",
                    {{"/Records/RechargeableProfile/Rechargeables/0/Capacity",
                      R"([{"Amount":2147483647,"Expire":-1}])"},
                     {HeldLives, "0"}},
                    {"ItemProfile"},
                    INT32_MAX},
        HostileCase{"TwoCapacitiesBeyondTheIntRangeAtZeroLives",
                    {{"/Records/RechargeableProfile/Rechargeables/0/Capacity",
                      R"([{"Amount":2147483647,"Expire":-1},{"Amount":2147483647,"Expire":-1}])"},
                     {HeldLives, "0"}},
                    {"ItemProfile"},
                    INT32_MAX},
        HostileCase{"GlobalLevelHighest",
                    {{"/Records/ProgressionProfile/LevelGlobalID", "2147483647"}},
                    {"ProgressionProfile", "JourneyProfile"}},
        // Read as 0: the game starts in the first level, which counts an attempt at once.
        HostileCase{"GlobalLevelLowest",
                    {{"/Records/ProgressionProfile/LevelGlobalID", "-2147483648"}},
                    {"ProgressionProfile", "JourneyProfile", "StatsRecord"}},
        HostileCase{"GroupLevelNegative",
                    {{"/Records/ProgressionProfile/Groups/0/LevelId", "-3"}},
                    {"JourneyProfile"}},
        HostileCase{"LoopLevelHighest",
                    {{"/Records/ProgressionProfile/Groups/0/LevelId", "16"},
                     {"/Records/ProgressionProfile/Groups/1/LevelId", "2147483647"},
                     {"/Records/ProgressionProfile/Groups/1/LoopCount", "2147483647"}},
                    {"JourneyProfile"}},
        HostileCase{"LivesNegative", {{HeldLives, "-5"}}, {"ItemProfile"}},
        HostileCase{"CoinsAndGemsNegative",
                    {{"/Records/ItemProfile/Consumables/1/Amount", "-100"},
                     {"/Records/ItemProfile/Consumables/2/Amount", "-1"}},
                    {"ItemProfile"}},
        HostileCase{
            "UnlimitedLivesEndLowest",
            {{"/Records/ItemProfile/Unlimited",
              R"([{"Reference":"11fe5000000040000000000000000003","Timestamp":-9223372036854775808}])"},
             {HeldLives, "0"}},
            {"ItemProfile"}},
        HostileCase{
            "UnlimitedLivesEndHighest",
            {{"/Records/ItemProfile/Unlimited",
              R"([{"Reference":"11fe5000000040000000000000000003","Timestamp":9223372036854775807}])"},
             {HeldLives, "0"}},
            {"ItemProfile"}},
        HostileCase{
            "LastAttemptHighest", {{"/Records/StatsRecord/LastAttempt", "2147483647"}}, {"StatsRecord"}},
        HostileCase{"HeaderAtTheLimits",
                    {{"/Timestamp", "-9223372036854775808"},
                     {"/Timespend", "9223372036854775807"},
                     {"/Timelapse", "9223372036854775807"},
                     {"/SaveID", "-9223372036854775808"}},
                    {"RechargeableProfile"}}),
    [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

// A wrong type in one record: the file is kept aside, that record starts fresh with a line
// naming it, and the player keeps everything else.
struct DamagedCase {
    // Used three times: as the key to damage, as the name expected in the log line and as the
    // first touched record.
    const char* record;
    const char* member;
    const char* value;  // of a type the member does not take
};

class DamagedRecordTest : public StoredProfileGame, public testing::WithParamInterface<DamagedCase> {};

// Checks the log line, then the copy set aside, then that the other records were kept and the game
// plays on.
TEST_P(DamagedRecordTest, OnlyThatRecordStartsFresh) {
    const DamagedCase& c = GetParam();
    ordered_json stored = StoredPlayer();
    stored["Records"][c.record][c.member] = ordered_json::parse(c.value);
    // Kept in a variable because the copy is later compared with exactly this text.
    const std::string text = stored.dump();
    Start(text);

    // The count must be exactly 1, and the record's name is part of the text, so a message about
    // another record does not satisfy it.
    EXPECT_EQ(log.Count(std::string(" The record ") + c.record + " can't be read and starts fresh: "), 1);
    std::vector<std::string> kept;
    // Matches by prefix only, which leaves the end of the file name open.
    for (const auto& entry : fs::directory_iterator(data))
        if (entry.path().filename().string().rfind("Profile.json.corrupt-", 0) == 0)
            kept.push_back(entry.path());
    // An assertion and not an expectation, since the next line indexes the first entry and must
    // not run on an empty list.
    ASSERT_EQ(kept.size(), 1u);
    std::ifstream in(kept[0], std::ios::binary);
    // Compares every byte: the copy must hold what was stored before the load, not a version the
    // game has written again.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), text);
    // A fresh progression starts the game in the first level: the journey follows it, and the
    // level counts an attempt at once.
    std::vector<std::string> touched{c.record};
    // Converted to a string first, because comparing two const char pointers would compare
    // addresses and not text.
    if (std::string(c.record) == "ProgressionProfile")
        touched.insert(touched.end(), {"JourneyProfile", "StatsRecord"});
    ExpectKeptBut(touched);
    // One unreadable record must not make the whole profile count as a new one.
    EXPECT_FALSE(game->Project()->Resolve<Core::Interface::Profile::IProfileManager>()->IsInitial());
    ExpectItPlaysOn();
    ExpectErrorsNameTheirModule();
}

// One case for each of the eleven records in StoredPlayer, each with a JSON type that differs from
// the one stored there, such as the list [12] in place of the number 12. The record name is also
// the test name, so a second case for the same record would need another naming scheme.
INSTANTIATE_TEST_SUITE_P(EachRecord, DamagedRecordTest,
                         testing::Values(DamagedCase{"ItemProfile", "Consumables", R"({"x":1})"},
                                         DamagedCase{"PlayerProfile", "Nickname", R"({"x":1})"},
                                         DamagedCase{"RechargeableProfile", "Rechargeables", "5"},
                                         DamagedCase{"ProgressionProfile", "LevelGlobalID", R"("twelve")"},
                                         DamagedCase{"StorageProfile", "Storage", "[1]"},
                                         DamagedCase{"RewardProfile", "Records", R"("none")"},
                                         DamagedCase{"AudioProfile", "Music", R"("loud")"},
                                         DamagedCase{"TutorialProfile", "Completed", R"({"x":1})"},
                                         DamagedCase{"FeatureUnlockProfile", "Records", "7"},
                                         DamagedCase{"StatsRecord", "LastAttempt", R"("first")"},
                                         DamagedCase{"JourneyProfile", "CurrentLevel", "[12]"}),
                         [](const testing::TestParamInfo<DamagedCase>& info) {
                             return std::string(info.param.record);
                         });

}  // namespace
