#include "Core/Analytics/QAN.h"

#include <vector>

#include "Engine/Container/Injector.h"
#include "Engine/Sdk/AnalyticsSdk.h"

namespace Core::Analytics {

void QAN::Inject(Engine::Container::Injector& injector) {
    _sdk = injector.Get<Engine::Sdk::AnalyticsSdk>();
}

void QAN::LogEvent(const std::string& name, const Core::Common::Properties& properties) {
    if (!_sdk) return;
    std::vector<Engine::Sdk::AnalyticsParameter> parameters;
    for (const auto& [key, value] : properties)
        if (value) parameters.push_back({key, *value});
    for (const auto& [key, value] : _parameters)
        if (value && !properties.ContainsKey(key)) parameters.push_back({key, *value});
    _sdk->LogEvent(name, std::move(parameters));
}

void QAN::SetParameter(const std::string& name, std::optional<std::string> value) {
    if (!value) {
        _parameters.Remove(name);
        return;
    }
    _parameters.Set(name, *value);
}

}  // namespace Core::Analytics
