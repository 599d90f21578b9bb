// One planning pass of the local notifications over a growing number of candidates, spread
// over two weeks with a few kinds and priorities.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Notifications/NotificationPlanner.h"

namespace {

using Core::Interface::Notifications::Notification;

std::vector<Notification> Candidates(int count, std::int64_t now) {
    std::vector<Notification> candidates;
    for (int i = 0; i < count; ++i) {
        Notification n;
        // IDs repeat every 7 candidates and priorities every 5, so all 35 pairs occur once there
        // are 35 candidates.
        n.ID = "kind" + std::to_string(i % 7);
        n.Priority = i % 5;
        // Spreads the starts without random numbers. Candidate 200 gives 200 * 7919 = 1583800,
        // which wraps at 1209600 seconds to 374200, plus the 600 that keeps every start in the
        // future. Each window lasts three hours.
        const std::int64_t from = now + 600 + (static_cast<std::int64_t>(i) * 7919 % (14 * 86400));
        n.Schedule = Core::Common::RangeLong(from, from + 3 * 3600);
        candidates.push_back(n);
    }
    return candidates;
}

void PlanningPass(benchmark::State& state) {
    // Read once, so the candidates and the planner work from the same moment in every pass.
    const std::int64_t now = Core::Common::TimeMachine::NowUnixSeconds(true);
    const auto candidates = Candidates(static_cast<int>(state.range(0)), now);
    for (auto _ : state) {
        auto planned = Core::Notifications::NotificationPlanner::Build(candidates, now,
                                                                       [](const std::string&) { return 1; });
        benchmark::DoNotOptimize(planned.data());
    }
    state.SetComplexityN(state.range(0));
}
// The three sizes give the complexity fit its points, through the N set after the loop.
BENCHMARK(PlanningPass)->Arg(10)->Arg(100)->Arg(1000)->Complexity();

}  // namespace

BENCHMARK_MAIN();
