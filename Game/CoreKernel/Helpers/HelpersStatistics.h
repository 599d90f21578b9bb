#pragma once

#include <map>
#include <memory>
#include <string>

#include "Engine/Container/IInjectable.h"

namespace Game::CoreKernel::Helpers {

class HelperConfig;
class HelpersConfig;

// Counts the helpers used in a level by their analytics name. The counts start empty and
// every reset fills in each configured helper at 0.
class HelpersStatistics final : public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;

    void TrackHelperUsage(const HelperConfig& config);
    void StartLevel() { Reset(); }
    void EndLevel() { Reset(); }
    const std::map<std::string, int>& UsageStatistics() const { return _usageStatistics; }

private:
    void Reset();

    std::shared_ptr<HelpersConfig> _config;
    std::map<std::string, int> _usageStatistics;
};

}  // namespace Game::CoreKernel::Helpers
