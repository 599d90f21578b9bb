// The nickname censor on a name at the length limit against a blacklist of the shipped size.

#include <benchmark/benchmark.h>

#include <string>

#include "Game/Player/NicknameCensor.h"

namespace {

// 5,000 entries of 3 to 10 letters, a few of which occur in the name.
std::string Blacklist() {
    std::string text;
    unsigned seed = 12345;
    for (int i = 0; i < 5000; ++i) {
        seed = seed * 1103515245u + 12345u;
        const int length = 3 + static_cast<int>((seed >> 16) % 8);
        for (int c = 0; c < length; ++c) {
            seed = seed * 1103515245u + 12345u;
            text += static_cast<char>('a' + (seed >> 16) % 26);
        }
        text += '\n';
    }
    text += "bad\nword\n";
    return text;
}

void BM_RemoveCensor(benchmark::State& state) {
    Game::Player::NicknameCensor censor;
    censor.SetCensorship(Blacklist());
    // 15 code points: words, splitters and digits, one of them blacklisted.
    const std::string name = "Cool_bad-Word42";
    for (auto _ : state) benchmark::DoNotOptimize(censor.RemoveCensor(name));
}
BENCHMARK(BM_RemoveCensor)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
