/*
 * Checks how LeaderboardMachine::Process fills boards with bots, and how bot settings and
 * behaviour curves are read from JSON. A machine test builds a Leaderboard, adjusts the fields of
 * an Owner stub and calls Process, which changes the leaderboard and the LeaderboardRecord in
 * place. The record carries the bots from one call to the next, so two calls with the same record
 * show what survives a new answer, while a new record starts the bots afresh. Time is simulated
 * through the owner's duration and countdown, so no test waits on a clock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Json/Json.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Log/LogCapture.h"
#include "Game/Leaderboards/BehaviourConfig.h"
#include "Game/Leaderboards/ILeaderboardOwner.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Leaderboards/LeaderboardConfig.h"
#include "Game/Leaderboards/LeaderboardInstaller.h"
#include "Game/Leaderboards/LeaderboardMachine.h"
#include "Game/Leaderboards/LeaderboardRecord.h"
#include "Game/Player/PlayerItemConfig.h"
#include "Game/Player/PlayerManager.h"

using namespace Game::Leaderboards;
using Core::Common::RangeInt;

namespace {

constexpr std::int64_t Day = 86400;

// Stub whose public fields are read on each call, so a test can change the run between two Process
// calls by assigning to them. Duration and countdown start equal: a bot made then is at the start
// of the run and scores 0.
struct Owner final : ILeaderboardOwner {
    std::int64_t activate = 1000;
    std::int64_t duration = 7 * Day;
    std::int64_t countdown = 7 * Day;
    std::string player = "me";
    std::vector<std::string> boards = {Leaderboard::BOARD};
    std::map<std::string, std::shared_ptr<const ILeaderboardConfig>> configs;

    std::string Campaign() const override { return "t"; }
    std::string PlayerID() const override { return player; }
    std::int64_t ActivateTimestamp() const override { return activate; }
    std::vector<std::string> Boards() const override { return boards; }
    std::int64_t Duration() const override { return duration; }
    std::int64_t Countdown() const override { return countdown; }
    // Real players off, bots on, refresh every 60 seconds. Tests that want real users put them on
    // the board themselves through Real().
    LeaderboardSettings Settings() const override { return {false, true, 60}; }
    std::shared_ptr<const ILeaderboardConfig> GetConfig(const std::string& board) const override {
        auto it = configs.find(board);
        return it == configs.end() ? nullptr : it->second;
    }
};

std::shared_ptr<LeaderboardConfig> Configured(int size, std::vector<LeaderboardBotConfig> bots,
                                              bool unique = false, std::string id = Leaderboard::BOARD) {
    return std::make_shared<LeaderboardConfig>(
        std::move(id), size, std::make_shared<LeaderboardBotsSettings>(unique, std::move(bots)));
}

// A range with equal ends, as in Bot(700, 700), fixes the drawn target so that a test can predict
// it. The default amount of 100 exceeds the size of the boards used here, so one kind is enough to
// fill them.
LeaderboardBotConfig Bot(int from, int to, int step = 1, int amount = 100) {
    return {BotType::Calm, amount, RangeInt(from, to), step};
}

// The service's answer: the player and real users u1, u2 ...
Leaderboard Real(int users) {
    // The count includes the player: Real(15) gives "me" and u1 to u14, and Real(1) gives the
    // player alone. User u3 scores 3 and so on, which keeps real users above bots still at 0.
    Leaderboard leaderboard;
    leaderboard.ID = "lb";
    auto& board = leaderboard.Data.emplace()[Leaderboard::BOARD];
    board.Scores().Set("me", 10);
    for (int i = 1; i < users; ++i) {
        board.Scores().Set("u" + std::to_string(i), i);
        leaderboard.Users["u" + std::to_string(i)] = {};
    }
    return leaderboard;
}

// Returns the ids in the order the score table iterates, so callers check ranking as well as
// presence. The match is by prefix, so a real user with such an id is listed too. The board must
// exist, because the pointer is used unchecked.
std::vector<std::string> Bots(const Leaderboard& leaderboard) {
    std::vector<std::string> bots;
    for (const auto& [user, score] : leaderboard.GetBoard(Leaderboard::BOARD)->Scores()) {
        if (user.starts_with("bot_")) bots.push_back(user);
    }
    return bots;
}

class LeaderboardMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        LeaderboardInstaller::RegisterTypes();
        player->Set({.profileManager = std::make_shared<Core::Testing::MemoryProfile>()});
        // The second slot takes the behaviour curves and the third the avatars. Tests that need
        // either call Set again with the same player.
        machine.Set({player, nullptr, nullptr, nullptr});
    }
    std::shared_ptr<Game::Player::PlayerManager> player = std::make_shared<Game::Player::PlayerManager>();
    LeaderboardMachine machine;
    Owner owner;
    // Lives for one test, since the framework builds a new fixture each time; bots made by an
    // earlier Process call in that test are still in it.
    LeaderboardRecord record;
};

}  // namespace

TEST_F(LeaderboardMachineTest, BotsFillWhatTheServiceLeavesFree) {
    // Size 20 less 15 listed users leaves five places for bots.
    owner.configs[Leaderboard::BOARD] = Configured(20, {Bot(100, 900)});
    Leaderboard first = Real(15);
    machine.Process(first, owner, record);
    EXPECT_EQ(Bots(first), (std::vector<std::string>{"bot_board_1", "bot_board_2", "bot_board_3",
                                                     "bot_board_4", "bot_board_5"}));
    EXPECT_EQ(first.Users.count("bot_board_5"), 1u);
    // The name shown on the leaderboard has to be the one stored in the record, or a bot could
    // change its name between answers.
    EXPECT_EQ(first.Users["bot_board_1"].Nickname, record.Bots()[0]->Nickname());
    EXPECT_EQ(record.Bots().size(), 5u);

    // More real players: the highest-numbered bots leave the board, not the record.
    Leaderboard later = Real(18);
    // Now 20 - 18 = 2 places are free, and the bots are taken from the lowest number up.
    machine.Process(later, owner, record);
    EXPECT_EQ(Bots(later), (std::vector<std::string>{"bot_board_1", "bot_board_2"}));
    EXPECT_EQ(record.Bots().size(), 5u);
}

TEST_F(LeaderboardMachineTest, AMissingBoardIsMadeOnlyWhenItHasBots) {
    // Three cases in one run: a board with bots, a board configured without bots, and a board for
    // which GetConfig returns null.
    owner.boards = {Leaderboard::BOARD, Leaderboard::GLOBAL, "unknown"};
    owner.configs[Leaderboard::BOARD] = Configured(4, {Bot(1, 1)});
    owner.configs[Leaderboard::GLOBAL] =
        std::make_shared<LeaderboardConfig>(Leaderboard::GLOBAL, 10, nullptr);
    record.SetActualScore(Leaderboard::BOARD, 42);
    Leaderboard local;
    machine.Process(local, owner, record);
    ASSERT_TRUE(local.GetBoard(Leaderboard::BOARD));
    // The leaderboard arrives empty, yet the player still takes a place: four entries are "me" and
    // three bots. The player's 42 comes from the record and ranks first.
    EXPECT_EQ(local.GetBoard(Leaderboard::BOARD)->Scores().size(), 4u);
    EXPECT_EQ(local.GetBoard(Leaderboard::BOARD)->Scores().Get(0),
              (std::pair<std::string, std::int32_t>{"me", 42}));
    EXPECT_EQ(local.GetBoard(Leaderboard::GLOBAL), nullptr);
    EXPECT_EQ(local.GetBoard("unknown"), nullptr);
}

TEST_F(LeaderboardMachineTest, ABotAimsAtItsShareOfTheTargetAlongItsCurve) {
    struct Case {
        const char* name;
        std::shared_ptr<BehaviourConfig> behaviours;
        std::int64_t duration, created, now;
        int step;
        std::int32_t target, score;
    };
    const auto linear = std::make_shared<BehaviourConfig>(std::vector<Engine::Animation::AnimationCurve>{
        Engine::Animation::AnimationCurve::Linear(0, 0, 1, 1)});
    // The target is the drawn amount scaled by the time left at creation: 700 * 3 / 7 = 300. The
    // score is the target times the curve at the elapsed share, (created - now) / created, rounded
    // up to a multiple of the step. With 2 of 3 days left that is 300 / 3 = 100, which step 7
    // raises to 105.
    const std::vector<Case> cases = {
        {"LinearHalfway", linear, 7 * Day, 3 * Day, 3 * Day / 2, 10, 300, 150},
        {"NoAssetIsAStraightLine", nullptr, 7 * Day, 3 * Day, 3 * Day / 2, 10, 300, 150},
        {"AtCreation", linear, 7 * Day, 3 * Day, 3 * Day, 10, 300, 0},
        {"RoundedUpToTheStep", nullptr, 7 * Day, 3 * Day, 2 * Day, 7, 300, 105},
        {"AtTheEnd", linear, 7 * Day, 3 * Day, 0, 10, 300, 300},
        {"NoDurationTakesTheWholeTarget", nullptr, 0, 3 * Day, 0, 10, 700, 700},
        {"NoCountdownIsDone", nullptr, 7 * Day, 0, 0, 10, 0, 0},
    };
    for (const auto& c : cases) {
        // A new record makes the bot be created again under this case's countdown instead of
        // keeping the previous case's target.
        LeaderboardRecord fresh;
        machine.Set({player, c.behaviours, nullptr, nullptr});
        owner.configs[Leaderboard::BOARD] = Configured(2, {Bot(700, 700, c.step)});
        owner.duration = c.duration;
        owner.countdown = c.created;
        Leaderboard made = Real(1);
        machine.Process(made, owner, fresh);
        ASSERT_EQ(fresh.Bots().size(), 1u) << c.name;
        // The step does not apply to the target: with step 7 it stays 300, which is no multiple of
        // 7.
        EXPECT_EQ(fresh.Bots()[0]->Target(), c.target) << c.name;
        // Moving the countdown alone advances time; the second call recomputes the score for the
        // bot kept in the record.
        owner.countdown = c.now;
        Leaderboard later = Real(1);
        machine.Process(later, owner, fresh);
        EXPECT_EQ(later.GetBoard(Leaderboard::BOARD)->GetScore("bot_board_1"), c.score) << c.name;
    }
}

TEST_F(LeaderboardMachineTest, BotKindsCoverTheirAmountsAndTheLastTakesTheRest) {
    LeaderboardBotsSettings settings(false, {Bot(0, 0, 1, 3), Bot(0, 0, 1, 5), Bot(0, 0, 1, 2)});
    // Amounts 3, 5 and 2 end at indexes 3, 8 and 10, so 2 is still the first kind and 3 already
    // the second. Index 50 lies past the sum and falls to the last kind.
    for (const auto& [index, expected] :
         std::vector<std::pair<int, int>>{{0, 0}, {2, 0}, {3, 1}, {7, 1}, {8, 2}, {9, 2}, {50, 2}}) {
        // Compares addresses, because the three kinds differ in little but their amount.
        EXPECT_EQ(settings.GetBot(index), &settings.Bots()[static_cast<std::size_t>(expected)]) << index;
    }
    EXPECT_EQ(LeaderboardBotsSettings(false, {}).GetBot(0), nullptr);
}

TEST_F(LeaderboardMachineTest, UniqueAvatarsRepeatForTheSameRunAndEndWithThePlayers) {
    auto avatars = std::make_shared<Game::Player::AvatarConfig>();
    for (int i = 0; i < 10; ++i) avatars->Items.emplace_back("avatar-" + std::to_string(i));
    player->SetAvatar(avatars->Items[4]);
    machine.Set({player, nullptr, avatars, nullptr});
    // Size 11 leaves ten bots beside the player, exactly one per avatar.
    owner.configs[Leaderboard::BOARD] = Configured(11, {Bot(1, 1)}, true);
    // Each call uses an empty record and leaderboard, so the activation time is the one input that
    // differs between runs.
    auto order = [&](std::int64_t activate) {
        owner.activate = activate;
        LeaderboardRecord fresh;
        Leaderboard local;
        machine.Process(local, owner, fresh);
        std::vector<std::string> seen;
        for (const auto& bot : fresh.Bots()) seen.push_back(bot->Avatar().value_or(""));
        return seen;
    };
    const auto first = order(1000);
    ASSERT_EQ(first.size(), 10u);
    // The player's own avatar is handed out last, after the nine others have been used.
    EXPECT_EQ(first.back(), "avatar-4");
    std::vector<std::string> others(first.begin(), first.end() - 1);
    // std::unique finds only neighbouring duplicates, hence the sort.
    std::sort(others.begin(), others.end());
    EXPECT_EQ(std::unique(others.begin(), others.end()), others.end());
    EXPECT_EQ(std::find(others.begin(), others.end(), "avatar-4"), others.end());
    EXPECT_EQ(order(1000), first);
    EXPECT_NE(order(2000), first);
}

TEST_F(LeaderboardMachineTest, ABotIdTakenByARealUserIsSkipped) {
    owner.configs[Leaderboard::BOARD] = Configured(4, {Bot(1, 1)});
    Leaderboard taken = Real(1);
    taken.GetBoard(Leaderboard::BOARD)->Scores().Set("bot_board_2", 77);
    taken.Users["bot_board_2"] = {"Real", "", ""};
    Engine::Log::LogCapture log;
    // Two of the four places are free, so bots 1 and 2 are tried. Number 2 is taken and gets no
    // substitute, which leaves one bot in the record.
    machine.Process(taken, owner, record);
    EXPECT_EQ(log.Count("[Leaderboard] The bot bot_board_2 is already on the leaderboard"), 1);
    // The real user comes first with 77 points, ahead of the new bot at 0.
    EXPECT_EQ(Bots(taken), (std::vector<std::string>{"bot_board_2", "bot_board_1"}));
    EXPECT_EQ(taken.Users["bot_board_2"].Nickname, "Real");
    EXPECT_EQ(taken.GetBoard(Leaderboard::BOARD)->GetScore("bot_board_2"), 77);
    EXPECT_EQ(record.Bots().size(), 1u);
}

TEST(LeaderboardConfigTest, ConfigurationsWithoutSoundScoresAreNamed) {
    LeaderboardInstaller::RegisterTypes();
    struct Case {
        const char* json;
        bool sound;
    };
    // A size of 0 and absent bot settings are accepted. A negative size, an empty bot list, a step
    // of 0 and a range running backwards each make Problem() return text.
    for (
        const Case& c : std::vector<Case>{
            {R"({"ID":"board","Size":20,"BotsSettings":{"Bots":[{"Type":"Rush","Amount":3,"Target":{"From":1,"To":9},"Step":10}]}})",
             true},
            {R"({"ID":"global","Size":0})", true},
            {R"({"ID":"board","Size":-1})", false},
            {R"({"ID":"board","Size":5,"BotsSettings":{"Bots":[]}})", false},
            {R"({"ID":"board","Size":5,"BotsSettings":{"Bots":[{"Amount":1,"Target":{"From":1,"To":9},"Step":0}]}})",
             false},
            {R"({"ID":"board","Size":5,"BotsSettings":{"Bots":[{"Amount":1,"Target":{"From":9,"To":1},"Step":1}]}})",
             false},
        }) {
        const auto config = Core::Json::Json::Deserialize<LeaderboardConfig>(c.json);
        EXPECT_EQ(config.Problem().empty(), c.sound) << c.json;
    }
    const auto read = Core::Json::Json::Deserialize<LeaderboardConfig>(
        R"({"ID":"board","Size":20,"BotsSettings":{"UniqueAvatars":true,"Bots":[{"Type":"Rush","Amount":3,"Target":{"From":1,"To":9},"Step":10}]}})");
    ASSERT_TRUE(read.BotsSettings());
    EXPECT_TRUE(read.BotsSettings()->UniqueAvatars());
    EXPECT_EQ(read.GetBot(0)->Type(), BotType::Rush);
    EXPECT_EQ(read.GetBot(0)->Target().To(), 9);
}

TEST(BehaviourConfigTest, ReadsItsCurvesAndAnswersNullOutsideThem) {
    // Bars separate the keys of a curve and semicolons the numbers of a key; a key may have four
    // numbers or just two.
    const auto config = BehaviourConfig::FromJson(R"({"_behaviours":["0;0;1;1 | 1;1;1;1", "0;0 | 1;0.5"]})");
    ASSERT_EQ(config->Count(), 2);
    EXPECT_FLOAT_EQ(config->GetBehaviour(0)->Evaluate(0.5f), 0.5f);
    EXPECT_EQ(config->GetBehaviour(2), nullptr);
    EXPECT_EQ(config->GetBehaviour(-1), nullptr);
}
