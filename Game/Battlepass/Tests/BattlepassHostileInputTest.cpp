// Downloaded configs and stored runs that are broken, hostile or huge: no crash, and each
// refusal logged once.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Json/Json.h"
#include "Engine/Log/LogCapture.h"
#include "Game/Battlepass/BattlepassConfig.h"
#include "Game/Battlepass/BattlepassRecord.h"
#include "Game/Battlepass/Tests/BattlepassFixture.h"

using namespace Game::Battlepass;

namespace {

// The default reward: one pack with an amount of 1, complete enough to read without a refusal.
const std::string Coin = R"({"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack",
  "Reference":"c0000000000000000000000000000001","Amount":1}}}]})";

// The grid is a bare list of members without braces; the closing braces added here end the Config
// and then the segment.
std::string Segment(const std::string& guid, const std::string& grid) {
    return R"({"__type":"BattlepassSegment","GUID":")" + guid +
           R"(","Config":{"__type":"BattlepassRewardConfig",)" + grid + "}}";
}

// One line of two levels, the first with a reward and the second empty, so the levels array needs
// at least two thresholds. A non-empty offer is placed in front and must bring its own trailing
// comma.
std::string Grid(const std::string& levels, const std::string& reward = Coin, const std::string& offer = "") {
    return offer + R"("Levels":)" + levels + R"(,"Lines":[{"Levels":[{"Rewards":[{"Reward":)" + reward +
           R"(}]},{"Rewards":[]}]}])";
}

// Takes segments already joined by commas, and closes the list, the balance and the pass.
std::string Pass(const std::string& segments) {
    return R"({"Reference":"c0000000000000000000000000000003","Balance":{
      "ScoreConfigs":[{"__type":"GameplayScoreConfig","_id":"s","_scoreReference":"5c000000000000000000000000000001"}],
      "Segmentation":[)" +
           segments + "]}}";
}

// The amount is passed as text so that numbers too large for any C++ integer type used here, such
// as 2 to the power 63, can be written into the JSON.
std::string Amount(const std::string& amount) {
    return R"({"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack",
      "Reference":"c0000000000000000000000000000001","Amount":)" +
           amount + "}}}]}";
}

// Nested empty arrays: a depth of 3 gives [[[]]]. The 100000 used below would exhaust the stack of
// a reader that recursed without a limit.
std::string Deep(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

}  // namespace

TEST(BattlepassHostileInputTest, DownloadedConfigsThatCannotRunAreRefusedOnceAndTheRestRun) {
    BattlepassTesting::Config();  // registers the types
    struct Case {
        const char* name;
        std::string text;
        const char* refusal;  // null when the pass runs
    };
    const std::string fine = Grid("[0,100]");
    // The numeric cases sit right at the 32-bit edges: 2147483647 is accepted, while 2147483648
    // and -2147483649 are refused. A bad segment refuses the whole pass, even beside a good one.
    // The accepted cases share the thresholds 0 and 100, so one check fits them; for the duplicate
    // GUID it proves that the first segment wins over the one with 0 and 5.
    const Case cases[] = {
        {"EmptyLevels", Pass(Segment("g1", Grid("[]"))), "has no levels"},
        {"DescendingLevels", Pass(Segment("g1", Grid("[0,300,200]"))), "do not ascend"},
        {"LineOverThresholds", Pass(Segment("g1", Grid("[0]"))), "a line of 2 levels over 1 thresholds"},
        {"EmptyGUID", Pass(Segment("g1", fine) + "," + Segment("", fine)), "a segment has no GUID"},
        {"DeepReward", Pass(Segment("g1", Grid("[0,100]", Deep(100000)))), "does not read"},
        {"Amount2Pow31", Pass(Segment("g1", Grid("[0,100]", Amount("2147483648")))), "does not read"},
        {"Amount2Pow63", Pass(Segment("g1", Grid("[0,100]", Amount("9223372036854775808")))),
         "does not read"},
        {"AmountBelowInt32", Pass(Segment("g1", Grid("[0,100]", Amount("-2147483649")))), "does not read"},
        {"Threshold2Pow31", Pass(Segment("g1", Grid("[0,2147483648]"))), "does not read"},
        {"NotJson", "{\"Balance\":", "does not read"},
        {"NoOfferConfig", Pass(Segment("g1", fine)), nullptr},
        {"NullOfferConfig", Pass(Segment("g1", Grid("[0,100]", Coin, R"("OfferConfig":null,)"))), nullptr},
        {"DuplicateGUID", Pass(Segment("g1", fine) + "," + Segment("g1", Grid("[0,5]"))), nullptr},
        {"AmountInt32Max", Pass(Segment("g1", Grid("[0,100]", Amount("2147483647")))), nullptr},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the counts below belong to that config alone.
        Engine::Log::LogCapture log;
        std::shared_ptr<BattlepassConfig> config;
        ASSERT_NO_THROW(config = BattlepassConfig::FromJson(c.text)) << c.name;
        if (c.refusal) {
            EXPECT_EQ(config, nullptr) << c.name;
            // The general line and the specific reason must both appear exactly once, so a refusal
            // is neither silent nor repeated.
            EXPECT_EQ(log.Count("is refused"), 1) << c.name;
            EXPECT_EQ(log.Count(c.refusal), 1) << c.name;
            continue;
        }
        ASSERT_NE(config, nullptr) << c.name;
        EXPECT_EQ(log.Count("is refused"), 0) << c.name;
        const auto segment = config->Balance().GetSegment("g1");
        ASSERT_NE(segment, nullptr) << c.name;
        EXPECT_EQ(segment->Config()->Levels(), (std::vector<std::int32_t>{0, 100}))
            << c.name << ": the first";
        EXPECT_EQ(segment->Config()->OfferConfig(), nullptr) << c.name;
    }
}

TEST(BattlepassHostileInputTest, StoredRunsThatDoNotReadAreDroppedOnceAndHostileNumbersAreBounded) {
    BattlepassTesting::Config();
    struct Case {
        const char* name;
        const char* run;
        bool kept;
    };
    // Unreadable values drop the run: unknown or wrongly cased names, a status out of range, text
    // for a number, overflow, deep nesting. Values that read but make no sense, such as negative
    // numbers, huge dates or claims without a cell, keep the run and are bounded instead.
    const Case cases[] = {
        {"UnknownStatusName", R"("Status":"Finished")", false},
        {"StatusNameCase", R"("Status":"active")", false},
        {"StatusOutOfRange", R"("Status":4)", false},
        {"NumberAsText", R"("Number":"two")", false},
        {"NumberOver2Pow31", R"("Number":2147483648)", false},
        {"NegativeNumber", R"("Number":-3,"Level":-9,"Status":"Active")", true},
        {"NegativeDates", R"("ActivateTimestamp":-86400,"ConcludeTimestamp":-1,"DisplayTimestamp":-5)", true},
        {"HugeDates", R"("ActivateTimestamp":9223372036854775807,"CompleteTimestamp":9223372036854775807)",
         true},
        {"ClaimedMatchingNoCell", R"("Status":"Result","Claimed":["9_9_9","","x_y_z","-1_-1_-1"])", true},
        {"DeepData", R"("Data":[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]])", false},
    };
    for (const Case& c : cases) {
        Engine::Log::LogCapture log;
        // A good run comes first, so a bad second one must be dropped alone. The fragment follows
        // "Number":7, so a case with its own Number repeats the key, and its expected result rests
        // on the later value being read.
        const std::string text =
            R"({"Battlepass":[{"Reference":"a0000000000000000000000000000001","Number":1},
            {"Reference":"a0000000000000000000000000000001","Number":7,"Retention":5,)" +
            std::string(c.run) + "}]}";
        BattlepassProfile profile;
        ASSERT_NO_THROW(profile = Core::Json::Json::Deserialize<BattlepassProfile>(text)) << c.name;
        EXPECT_EQ(profile.Battlepass().size(), c.kept ? 2u : 1u) << c.name;
        EXPECT_EQ(log.Count("Dropped a stored run"), c.kept ? 0 : 1) << c.name;
        if (!c.kept) continue;
        // Index 1 is the run under test, since the good run keeps its place in front.
        const auto& run = *profile.Battlepass()[1];
        EXPECT_GE(run.Number(), 0) << c.name;
        EXPECT_GE(run.Level(), 0) << c.name;
        for (auto date : {run.ActivateTimestamp(), run.CompleteTimestamp(), run.ConcludeTimestamp(),
                          run.DisplayTimestamp()}) {
            EXPECT_GE(date, 0) << c.name;
            EXPECT_LE(date, 253402300799) << c.name << ": no later than the year 9999";
        }
        // Cleaning sums the dates with the kept spans; it must decide without overflowing.
        profile.Clean(1'700'000'000);
    }
}

TEST(BattlepassHostileInputTest, TenThousandStoredRunsReadCleanAndDropEachBadOneOnce) {
    constexpr std::int64_t Now = 1'700'000'000;
    std::string text = R"({"Battlepass":[)";
    // Spreads the runs over 50 references, numbers 1 to 200 and ages of 0 to 89 days; i = 9999
    // gives reference ending 59, number 200, 9 days old. Adding 10 keeps the suffix at two digits.
    // One status in ten is unknown, and as 50 is a multiple of 10 it falls on the same five
    // references, leaving 45 with 200 runs each, 9000 in total.
    for (int i = 0; i < 10000; ++i) {
        if (i > 0) text += ',';
        text += R"({"Reference":"a00000000000000000000000000000)" + std::to_string(10 + i % 50) +
                R"(","Number":)" + std::to_string(i / 50 + 1) + R"(,"Retention":20,"ActivateTimestamp":)" +
                std::to_string(Now - (i % 90) * 86400) + R"(,"Status":")" +
                (i % 10 == 9 ? "Gone" : "Fulfill") + "\"}";
    }
    text += "]}";
    Engine::Log::LogCapture log;
    auto profile = Core::Json::Json::Deserialize<BattlepassProfile>(text);
    EXPECT_EQ(profile.Battlepass().size(), 9000u);
    EXPECT_EQ(log.Count("Dropped a stored run"), 1000);
    profile.Clean(Now);
    // KeepD30 | KeepLast: the runs of the last 30 days and each of the 50 passes' newest.
    for (const auto& run : profile.Battlepass())
        EXPECT_TRUE(run->ActivateTimestamp() > Now - 30 * 86400 || run->Number() == 200)
            << run->Reference().AssetName() << run->Number();
    // More than 50 left shows that recent runs survive beside the newest ones; fewer than 9000
    // shows that cleaning removed something.
    EXPECT_GT(profile.Battlepass().size(), 50u);
    EXPECT_LT(profile.Battlepass().size(), 9000u);
}

namespace BattlepassTesting {

class BattlepassHostileRunTest : public BattlepassFixture {};

// The first claim is a real cell, so the reference count is taken with a valid claim in place. The
// later ids are outside the grid, empty, too short, too long, negative or not numeric, and must
// leave that count unchanged.
TEST_F(BattlepassHostileRunTest, ClaimedIdsThatMatchNoCellNeitherCountNorBlockTheGrid) {
    auto record = std::make_shared<BattlepassRecord>(Season, 1, BattlepassRetention::KeepD30);
    record->AddClaimed("0_0_0");
    auto model = Make(record);
    ASSERT_TRUE(model->Initialize());
    model->Activate();
    SetScore(300);
    const int plain = model->CalculateUnclaimedRewardsCount();
    // Guards the comparison below: if nothing were unclaimed, equal counts would prove nothing.
    EXPECT_GT(plain, 0);
    for (const char* id : {"9_9_9", "", "0_0", "0_0_0_0", "-1_0_0", "x"}) record->AddClaimed(id);
    EXPECT_EQ(model->CalculateUnclaimedRewardsCount(), plain);
}

}  // namespace BattlepassTesting
