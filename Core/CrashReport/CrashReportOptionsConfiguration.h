#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Core/Diagnostics/CrashReportConfig.h"
#include "Core/Diagnostics/ICrashReportOptionsConfiguration.h"

namespace Engine::Sdk {
class CrashReporter;
struct CrashEvent;
struct CrashReportOptions;
}  // namespace Engine::Sdk

namespace Core::CrashReport {

// Configures the crash-report SDK at its start and filters every report: the config of
// the environment (persisted remote one, else the asset's, else a default) sets the
// sample rates and breadcrumbs and caps the reports per process; each report that passes
// carries the time since start and the memory in use. Remote configuration replaces the
// config through UpdateConfig. Main thread only.
class CrashReportOptionsConfiguration : public Core::Diagnostics::ICrashReportOptionsConfiguration,
                                        public std::enable_shared_from_this<CrashReportOptionsConfiguration> {
public:
    using Environment = Core::Diagnostics::CrashReportEnvironment;
    using Config = Core::Diagnostics::CrashReportConfig;
    using Processor = std::function<void(Engine::Sdk::CrashEvent&)>;
    static constexpr std::int64_t MB = 1048576;

    explicit CrashReportOptionsConfiguration(std::vector<std::shared_ptr<Config>> configs = {});
    // The settings asset: {"_configs": [config, ...]}; JsonException on broken text.
    static std::shared_ptr<CrashReportOptionsConfiguration> FromJson(std::string_view json);

    // Editor in the editor, Development in admin builds, Production otherwise.
    static Environment CurrentEnvironment();
    std::string ConfigID() const override;

    // Fills the options (release, environment, filter, config) and starts the reporter. The
    // filter holds the configuration weakly: once it is gone, reports are dropped.
    void Configure(Engine::Sdk::CrashReporter& reporter);
    void Configure(Engine::Sdk::CrashReportOptions& options);
    void UpdateConfig(std::shared_ptr<Config> config) override;

    void AddProcessor(const std::string& id, Processor processor);
    void RemoveProcessor(const std::string& id);

    const std::shared_ptr<Config>& CurrentConfig() const { return _config; }
    // The environment the configuration works for (tests set another).
    void SetEnvironment(Environment environment) { _environment = environment; }

private:
    void Apply(std::shared_ptr<Config> config);
    std::shared_ptr<Config> AssetConfig() const;
    bool Filter(Engine::Sdk::CrashEvent& report);

    std::vector<std::shared_ptr<Config>> _configs;
    std::shared_ptr<Config> _config;
    Engine::Sdk::CrashReportOptions* _options = nullptr;
    std::vector<std::pair<std::string, Processor>> _processors;
    int _count = 0;
    std::int64_t _startupGametime = 0;
    std::int64_t _startupRealtime = 0;
    Environment _environment;
};

}  // namespace Core::CrashReport
