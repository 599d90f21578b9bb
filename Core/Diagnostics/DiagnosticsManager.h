#pragma once

#include <climits>
#include <memory>
#include <vector>

#include "Core/Admin/ICheatProvider.h"
#include "Core/Diagnostics/ICrashReportOptionsConfiguration.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/RemoteConfig/IRemoteConfigRepository.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Diagnostics {

// Developer cheats that raise an error, a native crash and exceptions of three kinds, so
// that crash and error reporting can be tried on a device; and the crash-report options,
// which the live-ops manifest may override, re-applied on every remote-configuration update.
// Bound in every build; its cheats are offered in admin builds only.
class DiagnosticsManager : public Core::Admin::ICheatProvider,
                           public Engine::Container::IInjectable,
                           public Core::Events::HandlesEvents<DiagnosticsManager> {
public:
    static constexpr const char* TestError = "Test error";

    DiagnosticsManager() = default;
    DiagnosticsManager(std::shared_ptr<ICrashReportOptionsConfiguration> configuration,
                       std::shared_ptr<Core::Interface::RemoteConfig::IRemoteConfigRepository> repository)
        : _configuration(std::move(configuration)), _repository(std::move(repository)) {}

    // The options configuration (required) and remote configuration (optional).
    void Inject(Engine::Container::Injector& injector) override;

    // The "Debug" list: "Error", "Crash", "Exception", "Sync Exception", "Async Exception".
    std::vector<Core::Admin::CheatList> Cheats() override;
    int Priority() const override { return INT_MAX; }

    // "RemoteConfigEvent.UPDATE": the remote crash-report config under ConfigID, or none
    // (the built-in config) when there is no remote configuration or no such value.
    void OnRemoteConfigUpdate();

    static void DeclareHandlers(Core::Events::HandlerTable<DiagnosticsManager>& table);

private:
    std::shared_ptr<ICrashReportOptionsConfiguration> _configuration;
    std::shared_ptr<Core::Interface::RemoteConfig::IRemoteConfigRepository> _repository;
};

}  // namespace Core::Diagnostics
