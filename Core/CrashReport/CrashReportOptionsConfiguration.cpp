/*
 * Sets up the crash-report SDK from one config and then decides, report by report, what is sent.
 * Configure picks the config and hands it to Apply, which writes its values into the SDK options;
 * the pointer to those options is kept, so a later UpdateConfig reaches them too. The SDK calls
 * Filter through the beforeSend hook, where the report count is checked against the current
 * config's limit before tags and processors are applied. The environment steers the choice of
 * config, so it has to be set before Configure.
 */
#include "Core/CrashReport/CrashReportOptionsConfiguration.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Core/Common/Device/BuildConstants.h"
#include "Core/Common/Device/Constants.h"
#include "Core/Common/Device/Device.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Json/Json.h"
#include "Engine/Log/Log.h"
#include "Engine/Sdk/CrashReporter.h"

namespace Core::CrashReport {

using Core::Diagnostics::CrashReportConfig;
using Core::Diagnostics::CrashReportEnvironment;

namespace {

// Megabytes as the single-precision product, truncated toward zero.
std::string Megabytes(std::int64_t bytes) {
    // 5767168 bytes are 5.5 MB and give "5".
    return std::to_string(
        static_cast<std::int32_t>(static_cast<float>(bytes) * (1.f / CrashReportOptionsConfiguration::MB)));
}

// The process's resident and virtual sizes stand in for the engine's allocated and
// reserved memory on the desktop.
std::pair<std::int64_t, std::int64_t> ProcessMemory() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t pages = 0, resident = 0;
    // The file lists the virtual size first and the resident size second, both in pages; the pair
    // returned has them the other way round, in bytes. With pages of 4096 bytes, 256 resident
    // pages are 1048576 bytes, shown as "1". An unreadable file gives zeros, so the report still
    // goes out.
    if (!(statm >> pages >> resident)) return {0, 0};
    const std::int64_t page = ::sysconf(_SC_PAGESIZE);
    return {resident * page, pages * page};
}

}  // namespace

CrashReportOptionsConfiguration::CrashReportOptionsConfiguration(std::vector<std::shared_ptr<Config>> configs)
    : _configs(std::move(configs)), _environment(CurrentEnvironment()) {}

std::shared_ptr<CrashReportOptionsConfiguration> CrashReportOptionsConfiguration::FromJson(
    std::string_view json) {
    const auto document = nlohmann::ordered_json::parse(json);
    std::vector<std::shared_ptr<Config>> configs;
    // Each entry is turned back into text because Deserialize works on a string; a missing
    // "_configs" key throws.
    for (const auto& entry : document.at("_configs"))
        configs.push_back(std::make_shared<Config>(Core::Json::Json::Deserialize<Config>(entry.dump())));
    return std::make_shared<CrashReportOptionsConfiguration>(std::move(configs));
}

CrashReportOptionsConfiguration::Environment CrashReportOptionsConfiguration::CurrentEnvironment() {
    if (Core::Common::Constants::Editor()) return Environment::Editor;
    return Core::Common::Constants::Admin() ? Environment::Development : Environment::Production;
}

std::string CrashReportOptionsConfiguration::ConfigID() const {
    return fmt::format("CrashReportConfig_{}", Core::Diagnostics::ToString(_environment));
}

std::shared_ptr<CrashReportConfig> CrashReportOptionsConfiguration::AssetConfig() const {
    // The first match wins when two configs name the same environment; null entries are skipped.
    for (const auto& config : _configs)
        if (config && config->Environment() == _environment) return config;
    return nullptr;
}

void CrashReportOptionsConfiguration::Configure(Engine::Sdk::CrashReporter& reporter) {
    // The options must be filled before Init, which starts the reporter with them.
    Configure(reporter.MutableOptions());
    reporter.Init(reporter.Options());
    reporter.SetUser(Core::Common::Device::UserID());
}

void CrashReportOptionsConfiguration::Configure(Engine::Sdk::CrashReportOptions& options) {
    _startupGametime = Core::Common::TimeMachine::NowSeconds(true);
    _startupRealtime = Core::Common::TimeMachine::NowSeconds(false);
    // The address is kept for later Apply calls, so the options must outlive this object's use of
    // them.
    _options = &options;
    options.release = fmt::format("{}@{}+{}", Core::Common::BuildConstants::Title(),
                                  Core::Common::Device::Version(), Core::Common::Device::VersionCode());
    options.environment = Core::Diagnostics::ToString(_environment);
    options.beforeSend =
        [weak = weak_from_this()](Engine::Sdk::CrashEvent report) -> std::optional<Engine::Sdk::CrashEvent> {
        // weak_from_this is empty unless a shared_ptr owns this object, and then lock() fails and
        // every report is dropped. Create the configuration with make_shared.
        auto self = weak.lock();
        if (!self || !self->Filter(report)) return std::nullopt;
        return report;
    };
    auto config = CrashReportConfig::CreatePersist(_environment);
    if (!config) config = AssetConfig();
    if (!config) config = CrashReportConfig::CreateDefault(_environment);
    Apply(std::move(config));
}

void CrashReportOptionsConfiguration::Apply(std::shared_ptr<Config> config) {
    _config = std::move(config);
    // Before Configure there are no options to write to; the config is only remembered.
    if (!_options) return;
    _options->captureInEditor = _config->CaptureInEditor();
    // Below a tenth the SDK's own default applies.
    if (_config->SampleRate() >= 0.1f)
        _options->sampleRate = _config->SampleRate();
    else
        _options->sampleRate.reset();
    _options->tracesSampleRate = _config->TracesSampleRate();
    _options->maxBreadcrumbs = _config->MaxBreadcrumbs();
}

void CrashReportOptionsConfiguration::UpdateConfig(std::shared_ptr<Config> config) {
    if (config) {
        if (config->Environment() != _environment) return;
        // An equal hash means nothing new, so neither the options nor the persisted copy is
        // written again.
        if (_config && config->Hash() == _config->Hash()) return;
        // Passes a copy of the pointer, since config is still needed for Persist.
        Apply(config);
        CrashReportConfig::Persist(*config);
        return;
    }
    // A null config withdraws the remote one. The search compares pointers, so a config read from
    // the preferences is not taken for an asset config even if its values are equal.
    if (_config && std::find(_configs.begin(), _configs.end(), _config) != _configs.end()) return;
    auto fallback = AssetConfig();
    Apply(fallback ? fallback : CrashReportConfig::CreateDefault(_environment));
    CrashReportConfig::DeletePersist();
}

void CrashReportOptionsConfiguration::AddProcessor(const std::string& id, Processor processor) {
    // The first processor under an id stays and later ones are ignored; to replace one, remove it
    // first. Processors run in the order they were added.
    for (const auto& [existing, unused] : _processors)
        if (existing == id) return;
    _processors.emplace_back(id, std::move(processor));
}

void CrashReportOptionsConfiguration::RemoveProcessor(const std::string& id) {
    std::erase_if(_processors, [&](const auto& entry) { return entry.first == id; });
}

bool CrashReportOptionsConfiguration::Filter(Engine::Sdk::CrashEvent& report) {
    ++_count;
    // The count already includes this report, so a limit of 5 lets 4 through, and limits of 1 or 0
    // let none. Dropped reports count as well, and the count is not reset when UpdateConfig brings
    // another limit.
    if (!_config || _count >= _config->EventLimit()) {
        Engine::Log::Warning(fmt::format("[CrashReport] Report limit reached ({}): the report is dropped",
                                         _config ? _config->EventLimit() : 0));
        return false;
    }
    const auto [allocated, reserved] = ProcessMemory();
    // If the time-lapse grows by 3600 one minute after the start, this tag says 3660 while the
    // real-time one says 60.
    report.tags["Game.Startup.Gametime"] =
        std::to_string(Core::Common::TimeMachine::NowSeconds(true) - _startupGametime);
    report.tags["Game.Startup.Realtime"] =
        std::to_string(Core::Common::TimeMachine::NowSeconds(false) - _startupRealtime);
    report.tags["Game.Memory.TotalAllocated"] = Megabytes(allocated);
    report.tags["Game.Memory.Reserved"] = Megabytes(reserved);
    report.tags["Game.Memory.ReservedUnused"] = Megabytes(std::max<std::int64_t>(0, reserved - allocated));
    // No garbage-collected heap here.
    report.tags["Game.Memory.ManagedHeapSize"] = "0";
    report.tags["Game.Memory.ManagedUsedSize"] = "0";
    // A processor may remove another: walk a copy.
    const auto processors = _processors;
    // The tags above are already set, so a processor can read or overwrite them. One that throws a
    // std::exception is logged, and the next one still runs.
    for (const auto& [id, processor] : processors) {
        try {
            processor(report);
        } catch (const std::exception& exception) {
            Engine::Log::Error(fmt::format("[CrashReport] Processor {} failed: {}", id, exception.what()));
        }
    }
    return true;
}

}  // namespace Core::CrashReport
