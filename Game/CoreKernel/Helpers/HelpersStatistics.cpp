/*
 * Keeps one counter per analytics name in a map that a reset rebuilds from the config.
 */
#include "Game/CoreKernel/Helpers/HelpersStatistics.h"

#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Game/CoreKernel/Helpers/HelpersConfig.h"

namespace Game::CoreKernel::Helpers {

void HelpersStatistics::Inject(Engine::Container::Injector& injector) {
    _config = injector.TryGet<HelpersConfig>();
}

void HelpersStatistics::TrackHelperUsage(const HelperConfig& config) {
    const std::string& name = config.AnalyticsName();
    auto found = _usageStatistics.find(name);
    // An unknown name is logged but still counted: it enters at 0 and becomes 1 below. Later uses
    // find the entry, so the error is not repeated until a reset.
    if (found == _usageStatistics.end()) {
        Engine::Log::Error("[HelpersTracker] Helper " + name + " is not registered in HelpersConfig!");
        found = _usageStatistics.emplace(name, 0).first;
    }
    ++found->second;
}

void HelpersStatistics::Reset() {
    _usageStatistics.clear();
    if (!_config) return;
    // Emplace keeps an existing entry, so helpers that share an analytics name share one counter.
    for (const auto& helper : _config->Helpers())
        if (helper) _usageStatistics.emplace(helper->AnalyticsName(), 0);
}

}  // namespace Game::CoreKernel::Helpers
