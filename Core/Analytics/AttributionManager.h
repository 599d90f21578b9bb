#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Core/Analytics/IAttributionManager.h"
#include "Engine/Container/IInjectable.h"

namespace Engine::Sdk {
class AttributionSdk;
}

namespace Core::Analytics {

// The attribution bridge in its least form: the event names its settings know, each with
// the token the attribution service expects, sent to the attribution SDK once it has
// started. Main thread only.
class AttributionManager final : public IAttributionManager, public Engine::Container::IInjectable {
public:
    using Tokens = std::map<std::string, std::string, std::less<>>;

    void Inject(Engine::Container::Injector& injector) override;
    void SetSdk(std::shared_ptr<Engine::Sdk::AttributionSdk> sdk) { _sdk = std::move(sdk); }
    // Event name -> token.
    void SetTokens(Tokens tokens) { _tokens = std::move(tokens); }
    const Tokens& EventTokens() const { return _tokens; }

    void Track(const std::string& name,
               const std::optional<Core::Common::Properties>& parameters = std::nullopt) override;

private:
    std::shared_ptr<Engine::Sdk::AttributionSdk> _sdk;
    Tokens _tokens;
};

}  // namespace Core::Analytics
