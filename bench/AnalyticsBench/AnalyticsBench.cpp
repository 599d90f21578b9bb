#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "Core/Analytics/QANService.h"
#include "Core/Common/Base/Properties.h"
#include "Core/Quorrel/RequestService.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Net/HttpClient.h"

using Core::Analytics::QANService;

namespace {

// A fresh data folder of its own for each benchmark.
void FreshFolder(const std::string& name) {
    const auto folder = std::filesystem::temp_directory_path() / "analytics-bench" / name;
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Engine::Device::DataFolder::SetPath(folder);
}

std::shared_ptr<QANService> Make() {
    // The posting loop never runs: nothing steps the main loop, so every line stays queued.
    auto requests = std::make_shared<Core::Quorrel::RequestService>(Engine::Net::HttpClient::Create());
    return QANService::Create(requests,
                              {"http://127.0.0.1:9/analytics", "user-1", "Android", "1.2.3", "cleaner"});
}

Core::Common::Properties Bag(std::int64_t i) {
    Core::Common::Properties bag;
    bag.Add("timestamp_client", std::int64_t{1'700'000'000} + i);
    bag.Add("global_level", 12);
    bag.Add("eventType", std::string("logEvent"));
    bag.Add("event", std::string("level_win"));
    bag.Add("layout", std::string("Levels/Level_12"));
    return bag;
}

// A service holding `lines` unsent lines, all written to the queue files.
std::shared_ptr<QANService> WithBacklog(std::int64_t lines, const std::string& name) {
    FreshFolder(name);
    auto service = Make();
    for (std::int64_t i = 0; i < lines; ++i) service->Send(Bag(i));
    service->Persist(true);
    return service;
}

// One more line on top of the backlog; the fixed iteration count keeps the backlog near
// its size, so the figures of both sizes should match.
void SendWithBacklog(benchmark::State& state) {
    auto service = WithBacklog(state.range(0), "send");
    std::int64_t i = state.range(0);
    for (auto _ : state) service->Send(Bag(++i));
    state.counters["unsent"] = static_cast<double>(service->Unsent());
}
BENCHMARK(SendWithBacklog)->Arg(1000)->Arg(9000)->Iterations(1000)->Unit(benchmark::kMicrosecond);

// One line and its persist (an append to the newest queue file), on top of the backlog.
void PersistWithBacklog(benchmark::State& state) {
    auto service = WithBacklog(state.range(0), "persist");
    std::int64_t i = state.range(0);
    for (auto _ : state) {
        service->Send(Bag(++i));
        service->Persist(true);
    }
    state.counters["unsent"] = static_cast<double>(service->Unsent());
}
BENCHMARK(PersistWithBacklog)->Arg(1000)->Arg(9000)->Iterations(500)->Unit(benchmark::kMicrosecond);

// A start that finds five full queue files (10,000 lines) and reads them all.
void LoadFiveFullQueueFiles(benchmark::State& state) {
    WithBacklog(static_cast<std::int64_t>(QANService::BATCH_SIZE) * QANService::BATCH_COUNT - 1, "load")
        .reset();
    for (auto _ : state) {
        auto service = Make();
        benchmark::DoNotOptimize(service->Unsent());
    }
}
BENCHMARK(LoadFiveFullQueueFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
