// The content manager's pass over a manifest update, and the retention clean of a loadable
// record list.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Quorrel/Campaign.h"
#include "Engine/Log/Log.h"
#include "Engine/Runtime/TestLoop.h"
#include "Game/ExportedContent/ContentManager.h"
#include "Game/ExportedContent/ContentSettings.h"
#include "Game/LoadableContent/LCRecordProfile.h"

namespace {

using Game::ExportedContent::ContentRecord;
using Game::ExportedContent::ContentStatus;
using Game::LoadableContent::LCRecord;

class RecordList final : public Game::LoadableContent::LCRecordProfile<LCRecord> {};

// Every campaign of the manifest has a completed record: the update examines each one (queue,
// models, record) and skips it, the path every later manifest takes for finished campaigns.
class Manager final : public Game::ExportedContent::ContentManager {
public:
    explicit Manager(int count) {
        const auto now = Core::Common::TimeMachine::NowUnixSeconds(true);
        for (int i = 0; i < count; ++i) {
            const std::string id = "campaign_" + std::to_string(i);
            _campaigns.push_back(std::make_shared<Core::Quorrel::Campaign>(
                id, std::string("Test"), "bundle_" + std::to_string(i), 1, 1, std::nullopt,
                Core::Quorrel::QuorrelStatus::ACTIVE,
                Core::Quorrel::Distribution("dated", 0, 0, now + 3600, now + 7200)));
            auto record = std::make_shared<LCRecord>(id);
            record->Complete(ContentStatus::Success);
            _records.Records().push_back(record);
        }
    }

protected:
    const Game::ExportedContent::ContentSettings& Settings() const override { return _settings; }
    std::shared_ptr<Game::ExportedContent::ContentLoader> Loader() const override { return nullptr; }
    std::vector<CampaignPtr> Campaigns() const override { return _campaigns; }
    void TrackStep(const std::string&, const Core::Quorrel::Campaign&) override {}
    void Log(const std::string&) const override {}
    void LogWarning(const std::string&) const override {}
    std::shared_ptr<ContentRecord> FindRecord(const std::string&, const std::string& id) override {
        return _records.Get(id);
    }
    bool AddRecord(const std::string&, std::shared_ptr<ContentRecord>) override { return false; }
    void CleanProfile() override {}

private:
    Game::ExportedContent::ContentSettings _settings{
        {Game::ExportedContent::ContentConfiguration("Test", "Test", 1)}};
    std::vector<CampaignPtr> _campaigns;
    RecordList _records;
};

void ManifestUpdate(benchmark::State& state) {
    Engine::Runtime::TestLoop loop;
    auto manager = std::make_shared<Manager>(static_cast<int>(state.range(0)));
    for (auto _ : state) manager->Update();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ManifestUpdate)->Arg(10)->Arg(100)->Arg(1000);

// A thousand records, half completed more than a year ago (removed), half yesterday
// (truncated, each with its log line).
void Clean(benchmark::State& state) {
    const auto now = Core::Common::TimeMachine::NowUnixSeconds(true);
    for (auto _ : state) {
        state.PauseTiming();
        RecordList records;
        for (int i = 0; i < 1000; ++i) {
            auto record = std::make_shared<LCRecord>("r" + std::to_string(i));
            record->SetCompletedTimestamp(now - (i % 2 ? 366 : 1) * 86400);
            records.Records().push_back(record);
        }
        state.ResumeTiming();
        records.Clean();
        benchmark::DoNotOptimize(records.Records().size());
    }
}
BENCHMARK(Clean);

}  // namespace

BENCHMARK_MAIN();
