/*
 * Forwards named events to the attribution SDK, if one is bound and started.
 */
#include "Core/Analytics/AttributionManager.h"

#include "Engine/Container/Injector.h"
#include "Engine/Sdk/AttributionSdk.h"

namespace Core::Analytics {

void AttributionManager::Inject(Engine::Container::Injector& injector) {
    _sdk = injector.TryGet<Engine::Sdk::AttributionSdk>();
}

void AttributionManager::Track(const std::string& name,
                               const std::optional<Core::Common::Properties>& parameters) {
    if (!_sdk || !_sdk->IsStarted()) return;
    // The SDK knows events by token, so a name without one is dropped silently.
    const auto token = _tokens.find(name);
    if (token == _tokens.end()) return;
    Engine::Sdk::AttributionEvent event;
    event.token = token->second;
    if (parameters)
        for (const auto& [key, value] : *parameters)
            if (value) event.callbackParameters.emplace_back(key, *value);
    _sdk->TrackEvent(std::move(event));
}

}  // namespace Core::Analytics
