// A board of 1,000 entries sorted, a 1,000-entry answer read and merged with the record's
// scores as a refresh does, and 1,000 bots made for an empty board.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Core/Testing/MemoryProfile.h"
#include "Game/Leaderboards/ILeaderboardOwner.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Leaderboards/LeaderboardConfig.h"
#include "Game/Leaderboards/LeaderboardMachine.h"
#include "Game/Leaderboards/LeaderboardRecord.h"
#include "Game/Player/PlayerManager.h"

namespace {

using namespace Game::Leaderboards;

// Sets the size for all three benchmarks: the length of the generated reply, and the number of
// bots the owner's config asks for.
constexpr int Entries = 1000;

// Advances a linear congruential generator in place. The multiplication wraps modulo the width of
// unsigned, which is well defined, and the shift drops the low bits, whose cycles are short in
// such a generator. The caller owns the seed, so equal seeds give equal sequences.
unsigned Next(unsigned& seed) {
    seed = seed * 1103515245u + 12345u;
    return seed >> 8;
}

std::string Reply() {
    std::string text = R"({"id":"lb-1","tournament":"t","data":{"board":{)";
    // The seed is fixed, so both benchmarks that use the reply see the same scores on each run.
    // Scores fall in 0 to 4999 and may repeat between users.
    unsigned seed = 7;
    for (int i = 0; i < Entries; ++i) {
        if (i) text += ",";
        text += "\"user-" + std::to_string(i) + "\":" + std::to_string(Next(seed) % 5000);
    }
    // Closes the board and then the data, which puts "users" beside "data" at the top level of the
    // document.
    text += R"(}},"users":{"me":{"nickname":"Me"}}})";
    return text;
}

struct Owner final : ILeaderboardOwner {
    // Built together with the owner and shared through GetConfig, so the timed loop of BM_FillBots
    // never pays for making it.
    std::shared_ptr<LeaderboardConfig> config = std::make_shared<LeaderboardConfig>(
        Leaderboard::BOARD, Entries + 1,
        std::make_shared<LeaderboardBotsSettings>(
            false, std::vector<LeaderboardBotConfig>{
                       {BotType::Calm, Entries, Core::Common::RangeInt(100, 900), 10}}));
    std::string Campaign() const override { return "t"; }
    std::string PlayerID() const override { return "me"; }
    std::int64_t ActivateTimestamp() const override { return 1; }
    std::vector<std::string> Boards() const override { return {Leaderboard::BOARD}; }
    std::int64_t Duration() const override { return 7200; }
    std::int64_t Countdown() const override { return 3600; }
    LeaderboardSettings Settings() const override { return {true, true, 60}; }
    std::shared_ptr<const ILeaderboardConfig> GetConfig(const std::string&) const override { return config; }
};

void BM_SortBoard(benchmark::State& state) {
    const auto parsed = Leaderboard::Parse(Reply());
    parsed->SetPlayer("user-500");
    for (auto _ : state) {
        state.PauseTiming();
        // The sort works on a copy so that parsed itself is never sorted, and the copy is made
        // with the timer stopped to keep its cost out of the result.
        Leaderboard copy = *parsed;
        state.ResumeTiming();
        copy.Sort(Leaderboard::BOARD);
        benchmark::DoNotOptimize(copy.GetPlayerPlace(Leaderboard::BOARD));
    }
}
BENCHMARK(BM_SortBoard)->Unit(benchmark::kMicrosecond);

void BM_ReadAndMergeReply(benchmark::State& state) {
    const std::string reply = Reply();
    LeaderboardRecord record;
    // 2500 lies in the middle of the reply's 0 to 4999, so the merged score sends the player into
    // the body of the board rather than to an end.
    record.SetActualScore(Leaderboard::BOARD, 2500);
    for (auto _ : state) {
        auto leaderboard = Leaderboard::Parse(reply);
        // The player is named before the merge because SetPlayerScore takes only a board and a
        // score. Sorting comes after the merge, so the place read at the end reflects the merged
        // score.
        leaderboard->SetPlayer("user-10");
        for (const auto& [board, figures] : record.Take({}))
            leaderboard->SetPlayerScore(board, figures->ActualScore());
        leaderboard->Sort();
        benchmark::DoNotOptimize(leaderboard->GetPlayerPlace(Leaderboard::BOARD));
    }
}
BENCHMARK(BM_ReadAndMergeReply)->Unit(benchmark::kMicrosecond);

void BM_FillBots(benchmark::State& state) {
    auto player = std::make_shared<Game::Player::PlayerManager>();
    player->Set({.profileManager = std::make_shared<Core::Testing::MemoryProfile>()});
    LeaderboardMachine machine;
    machine.Set({player, nullptr, nullptr, nullptr});
    Owner owner;
    for (auto _ : state) {
        // The record and the board are new in each pass, so Process always starts from an empty
        // board. The machine and the owner are reused.
        LeaderboardRecord record;
        Leaderboard leaderboard;
        machine.Process(leaderboard, owner, record);
        benchmark::DoNotOptimize(leaderboard.GetBoard(Leaderboard::BOARD)->Scores().size());
    }
}
BENCHMARK(BM_FillBots)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
