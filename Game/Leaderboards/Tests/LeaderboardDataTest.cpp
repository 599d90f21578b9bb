/*
 * Checks the leaderboard data types without any network: ranking, parsing of the service's
 * answers, the saved record and the profile's list of joined leaderboards. The ranking tests build
 * a leaderboard through WithBoard and read the result through Order; the parsing tests start from
 * JSON text. Many cases sit on a boundary, such as the largest 32-bit score or an entry exactly as
 * old as the limit. The dirty flag is shared by all records, so the test that reads it resets it
 * first.
 */
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Interface/Profile/ProfileRecord.h"
#include "Core/Json/Json.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Leaderboards/LeaderboardInstaller.h"
#include "Game/Leaderboards/LeaderboardProfile.h"
#include "Game/Leaderboards/LeaderboardRecord.h"

using namespace Game::Leaderboards;
using Core::Interface::Profile::ProfileRecord;

namespace {

// Entries keep the order given, so a test must call Sort itself. The player is set even when the
// entries do not contain it.
Leaderboard WithBoard(std::vector<std::pair<std::string, std::int32_t>> entries, std::string player = "me") {
    Leaderboard leaderboard;
    leaderboard.ID = "lb";
    Board& board = leaderboard.Data.emplace()[Leaderboard::BOARD];
    for (auto& [user, score] : entries) board.Scores().Add(user, score);
    leaderboard.SetPlayer(std::move(player));
    return leaderboard;
}

// Reads the board in its current order without sorting, which shows what Sort or Parse left
// behind.
std::vector<std::string> Order(const Leaderboard& leaderboard) {
    std::vector<std::string> users;
    for (const auto& [user, score] : leaderboard.GetBoard(Leaderboard::BOARD)->Scores())
        users.push_back(user);
    return users;
}

}  // namespace

// In the tie at 5, "a" would precede "me" by id, so "me" coming first shows the player rule at
// work. Ids compare by character code, which puts "Zed" before "bob".
TEST(LeaderboardOrderTest, HigherScoreThenThePlayerThenOrdinalIds) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::int32_t>> entries;
        std::vector<std::string> expected;
    };
    // The last case pairs the largest score with -1: a comparison that subtracted them would
    // overflow and could order them wrongly.
    const std::vector<Case> cases = {
        {"ScoreFirst", {{"a", 1}, {"b", 5}, {"c", 3}}, {"b", "c", "a"}},
        {"PlayerWinsATie", {{"a", 5}, {"me", 5}, {"z", 5}}, {"me", "a", "z"}},
        {"UpperCaseBeforeLowerCase", {{"bob", 2}, {"Zed", 2}, {"Bob", 2}}, {"Bob", "Zed", "bob"}},
        {"NegativeAndLargest",
         {{"x", -1}, {"y", std::numeric_limits<std::int32_t>::max()}, {"me", 0}},
         {"y", "me", "x"}},
    };
    for (const auto& c : cases) {
        Leaderboard leaderboard = WithBoard(c.entries);
        leaderboard.Sort();
        EXPECT_EQ(Order(leaderboard), c.expected) << c.name;
        // Places count from 1, so the entry at index 0 has place 1.
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(leaderboard.GetPlace(c.expected[i], Leaderboard::BOARD), static_cast<int>(i) + 1)
                << c.name;
    }
}

// A missing user or board gives place 0, index -1 and score 0 rather than an error.
TEST(LeaderboardOrderTest, MissingUsersAndBoardsAndThePlayersScore) {
    Leaderboard leaderboard = WithBoard({{"a", 3}, {"me", 1}});
    EXPECT_EQ(leaderboard.GetPlace("nobody", Leaderboard::BOARD), 0);
    // The helper fills only the main board, so the global one does not exist here.
    EXPECT_EQ(leaderboard.GetPlace("a", Leaderboard::GLOBAL), 0);
    EXPECT_EQ(leaderboard.GetPlayerIndex(Leaderboard::GLOBAL), -1);
    EXPECT_EQ(leaderboard.GetPlayerScore(Leaderboard::GLOBAL), 0);

    leaderboard.SetPlayerScore(Leaderboard::BOARD, 9);
    // Sorted again after the score change: 9 now beats the 3 of "a", which gives the player place
    // 1.
    leaderboard.Sort(Leaderboard::BOARD);
    EXPECT_EQ(leaderboard.GetPlayerPlace(Leaderboard::BOARD), 1);

    // A board without the player: nothing is set and the player is not added.
    leaderboard.SetPlayer("other");
    leaderboard.SetPlayerScore(Leaderboard::BOARD, 50);
    EXPECT_FALSE(leaderboard.HasPlayer(Leaderboard::BOARD));
    EXPECT_EQ(leaderboard.GetBoard(Leaderboard::BOARD)->Scores().size(), 2u);
    // Setting a score on the board directly does not add a missing user either.
    leaderboard.GetBoard(Leaderboard::BOARD)->SetScore("other", 50);
    EXPECT_EQ(leaderboard.GetBoard(Leaderboard::BOARD)->GetScore("other"), 0);
}

// The sum is 6442450941, about three times what 32 bits can hold, so the total has to be computed
// in 64 bits.
TEST(LeaderboardOrderTest, TotalScoreDoesNotOverflow) {
    constexpr auto Max = std::numeric_limits<std::int32_t>::max();
    Leaderboard leaderboard = WithBoard({{"a", Max}, {"b", Max}, {"c", Max}});
    EXPECT_EQ(leaderboard.GetBoard(Leaderboard::BOARD)->TotalScore(), 3LL * Max);
}

// The scores 10, 30, 20 are out of order on purpose: parsing must not sort. The unknown key
// "extra" is ignored, and the null frame reads as an empty string.
TEST(LeaderboardParseTest, ReadsTheAnswerInDocumentOrder) {
    auto leaderboard = Leaderboard::Parse(R"({"id":"lb-1","tournament":"t","matchmaking":4,"cohort":2,
        "data":{"board":{"z":10,"a":30,"me":20},"global":{}},
        "users":{"z":{"nickname":"Zed","avatar":"av","frame":null}},
        "userAttributes":{"me":{"user_global_score":1500,"user_global_place":1200}},"extra":[1]})");
    ASSERT_TRUE(leaderboard && leaderboard->HasData());
    EXPECT_EQ(leaderboard->ID, "lb-1");
    EXPECT_EQ(leaderboard->Tournament, "t");
    EXPECT_EQ(leaderboard->Matchmaking, 4);
    EXPECT_EQ(leaderboard->Cohort, 2);
    // Choosing the player does not reorder the board; the order checked next is still the
    // document's.
    leaderboard->SetPlayer("me");
    EXPECT_EQ(Order(*leaderboard), (std::vector<std::string>{"z", "a", "me"}));
    EXPECT_EQ(leaderboard->GetUser("z")->Nickname, "Zed");
    EXPECT_EQ(leaderboard->GetUser("z")->Frame, "");
    EXPECT_EQ(leaderboard->TryGetUserAttributes()->GlobalPlace, 1200);
    EXPECT_NE(leaderboard->GetBoard(Leaderboard::GLOBAL), nullptr);
}

// The run before's global board is read beside the boards, never among them: it is shown,
// not scored or sent back.
TEST(LeaderboardParseTest, ThePreviousGlobalBoardIsReadApartFromTheBoards) {
    auto leaderboard = Leaderboard::Parse(R"({"id":"lb","data":{"board":{"a":1},"global":{"a":1}},
        "global_previous":{"x":500,"me":300,"y":null}})");
    const auto* previous = leaderboard->GetBoard(Leaderboard::GLOBAL_PREVIOUS);
    ASSERT_TRUE(previous);
    // Three users are listed but only two are kept, since the null score of "y" is dropped.
    ASSERT_EQ(previous->Scores().size(), 2u);
    EXPECT_EQ(previous->Scores().Get(0), (std::pair<std::string, std::int32_t>{"x", 500}));
    EXPECT_EQ(leaderboard->Data->size(), 2u);
    EXPECT_EQ(leaderboard->Data->count(Leaderboard::GLOBAL_PREVIOUS), 0u);
    // A missing previous board is allowed and gives null, while one of the wrong type, as below,
    // rejects the whole answer.
    EXPECT_EQ(Leaderboard::Parse(R"({"id":"lb","data":{}})")->GetBoard(Leaderboard::GLOBAL_PREVIOUS),
              nullptr);
    EXPECT_THROW(Leaderboard::Parse(R"({"id":"lb","data":{},"global_previous":[]})"), std::invalid_argument);
}

// Scores repeat from 0 to 96, so 103 users tie at the top. By id "u1066" would precede "u96", so
// "u96" can only be first as the player.
TEST(LeaderboardParseTest, TenThousandUsersRankInOrder) {
    std::string text = R"({"id":"lb","data":{"board":{)";
    for (int i = 0; i < 10000; ++i)
        text += (i ? "," : "") + ("\"u" + std::to_string(i) + "\":" + std::to_string(i % 97));
    text += "}}}";
    auto leaderboard = Leaderboard::Parse(text);
    leaderboard->SetPlayer("u96");
    leaderboard->Sort();
    const auto& scores = leaderboard->GetBoard(Leaderboard::BOARD)->Scores();
    ASSERT_EQ(scores.size(), 10000u);
    EXPECT_EQ(scores.Get(0).first, "u96") << "the player first among the best";
    // Compare gives zero or less when the first entry belongs before the second, so checking
    // neighbours covers the whole order.
    for (int i = 1; i < 10000; ++i) ASSERT_LE(leaderboard->Compare(scores.Get(i - 1), scores.Get(i)), 0) << i;
}

TEST(LeaderboardParseTest, AnswersWithoutBoardsAndUnsafeAnswers) {
    // Both parse without error but have no data, which the server client treats as a failed call.
    for (const char* text : {R"({"id":"lb"})", R"({"id":"lb","data":null})"}) {
        auto leaderboard = Leaderboard::Parse(text);
        ASSERT_TRUE(leaderboard) << text;
        EXPECT_FALSE(leaderboard->HasData()) << text;
    }
    // A parser that recursed without a limit could exhaust the stack on 100000 nested arrays; this
    // must end in an ordinary exception.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Besides broken JSON, these cover a missing, empty, numeric or multi-line id, a score one
    // above the 32-bit maximum, a score given as text, and data that is not an object.
    for (const std::string& text : std::vector<std::string>{
             "", "{", "[]", "not json", deep, R"({"data":{}})", R"({"id":"","data":{}})",
             "{\"id\":\"a\\nb\",\"data\":{}}", R"({"id":"lb","data":{"board":{"a":2147483648}}})",
             R"({"id":"lb","data":{"board":{"a":"12"}}})", R"({"id":"lb","data":[]})",
             R"({"id":7,"data":{}})"}) {
        EXPECT_THROW(Leaderboard::Parse(text), std::invalid_argument) << text.substr(0, 60);
    }
    // A user listed twice keeps its first place and its last score.
    auto twice = Leaderboard::Parse(R"({"id":"lb","data":{"board":{"a":1,"b":2,"a":3}}})");
    EXPECT_EQ(twice->GetBoard(Leaderboard::BOARD)->Scores().Get(0),
              (std::pair<std::string, std::int32_t>{"a", 3}));
    EXPECT_EQ(twice->GetBoard(Leaderboard::BOARD)->Scores().size(), 2u);
}

// Compares the exact text, so a renamed key or a changed order in any Describe fails here.
TEST(LeaderboardRecordTest, WritesItsKeysInOrderAndReadsThemBack) {
    LeaderboardInstaller::RegisterTypes();
    LeaderboardRecord record;
    // Empty bots and boards are written, but the null data block is not.
    EXPECT_EQ(Core::Json::Json::Serialize(record), R"({"ID":"","PlayerID":"","Bots":[],"Boards":{}})");
    auto bot = std::make_shared<BotRecord>("bot_board_1", BotType::Rush);
    bot->SetNickname("Maple");
    bot->SetTarget(300);
    bot->SetCountdown(259200);
    record.AddBot(bot);
    // The board does not exist yet; setting its score creates it, with the other three figures at
    // 0.
    record.SetActualScore(Leaderboard::BOARD, 12);
    record.SetData(std::make_shared<LeaderboardData>());
    const std::string text = Core::Json::Json::Serialize(record);
    // The avatar and frame were never set and do not appear, while the untouched behaviour is
    // written as 0.
    EXPECT_EQ(text,
              R"({"ID":"","PlayerID":"","Bots":[{"ID":"bot_board_1","Type":"Rush","Nickname":"Maple",)"
              R"("Target":300,"Behaviour":0,"Countdown":259200}],"Data":{},)"
              R"("Boards":{"board":{"ActualScore":12,"ActualPlace":0,"VisualScore":0,"VisualPlace":0}}})");
    auto read = Core::Json::Json::Deserialize<LeaderboardRecord>(text);
    EXPECT_EQ(read.GetBot("bot_board_1")->Type(), BotType::Rush);
    EXPECT_EQ(read.GetActualScore(Leaderboard::BOARD), 12);
    EXPECT_EQ(read.GetBot("bot_board_2"), nullptr);
}

TEST(LeaderboardRecordTest, BoardsTakeInitializeAndTheDirtyFlag) {
    LeaderboardRecord record;
    // Clears whatever earlier steps or tests left in the shared flag.
    ProfileRecord::Reset();
    auto made = record.EnsureBoard(Leaderboard::GLOBAL);
    EXPECT_TRUE(ProfileRecord::Dirty()) << "a new board is new state even with every figure 0";
    ProfileRecord::Reset();
    // The board exists and its score is already 0, so nothing changes and the flag stays clear.
    record.SetActualScore(Leaderboard::GLOBAL, 0);
    EXPECT_FALSE(ProfileRecord::Dirty());
    record.SetActualScore(Leaderboard::BOARD, 5);
    record.SetActualPlace(Leaderboard::BOARD, 2);
    // Copies score 5 and place 2 to the shown figures, which were both 0 until now.
    record.FlushBoardScore(Leaderboard::BOARD);
    EXPECT_EQ(record.GetVisualScore(Leaderboard::BOARD), 5);
    EXPECT_EQ(record.GetVisualPlace(Leaderboard::BOARD), 2);

    // No names means every board, here the global and the main one.
    EXPECT_EQ(record.Take({}).size(), 2u);
    auto global = record.Take({Leaderboard::GLOBAL});
    ASSERT_EQ(global.size(), 1u);
    EXPECT_EQ(global[0].first, Leaderboard::GLOBAL);
    // The same object and not a copy, so changes made through the result reach the record.
    EXPECT_EQ(global[0].second, made);

    Leaderboard without = WithBoard({{"a", 1}});
    without.ID = "lb-9";
    // Only "a" is on the board, so no name is returned for "me", yet the ids are taken and the
    // record counts as joined.
    EXPECT_EQ(record.Initialize("me", without), std::nullopt);
    EXPECT_EQ(record.ID(), "lb-9");
    EXPECT_EQ(record.PlayerID(), "me");
    EXPECT_TRUE(record.IsJoined());
    EXPECT_EQ(record.Initialize("a", without), std::optional<std::string>(Leaderboard::BOARD));
}

// Covers which entries count as the same leaderboard, and the exact second at which an ended one
// is dropped.
TEST(LeaderboardProfileTest, PersistReplacesOrRemovesAndCleanupKeepsAWeek) {
    constexpr std::int64_t Now = 1'000'000;
    LeaderboardProfile profile;
    profile.Persist({"me", "t1", "lb-1", Now + 100}, Now);
    profile.Persist({"me", "t2", "lb-2", Now + 100}, Now);
    // Equal by leaderboard id, or by player and tournament.
    profile.Persist({"other", "t9", "lb-1", Now + 200}, Now);
    // Here the player and tournament match although the leaderboard id differs, so "lb-2" gives
    // way to "lb-3".
    profile.Persist({"me", "t2", "lb-3", Now + 300}, Now);
    ASSERT_EQ(profile.Leaderboards().size(), 2u);
    EXPECT_EQ(profile.Leaderboards()[0].Timestamp(), Now + 200);
    EXPECT_EQ(profile.Leaderboards()[1].LeaderboardID(), "lb-3");
    // An ended one removes its match instead of being stored.
    profile.Persist({"x", "y", "lb-3", Now - 1}, Now);
    ASSERT_EQ(profile.Leaderboards().size(), 1u);

    LeaderboardProfile old;
    old.Persist({"me", "a", "exact", Now}, Now);
    old.Persist({"me", "b", "older", Now + 1}, Now);
    old.Persist({"me", "c", "running", Now + 5}, Now);
    // Now "exact" ended TTL + 1 seconds ago and is dropped, while "older" ended exactly TTL ago
    // and stays.
    old.Cleanup(Now + 1 + LeaderboardProfile::TTL);
    ASSERT_EQ(old.Leaderboards().size(), 2u);
    EXPECT_EQ(old.Leaderboards()[0].LeaderboardID(), "older");
    // One second later "older" passes the limit too, leaving only "running".
    old.Cleanup(Now + 2 + LeaderboardProfile::TTL);
    EXPECT_EQ(old.Leaderboards().size(), 1u);
}
