#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Core/Common/Base/InvariantText.h"
#include "Core/Common/Base/Properties.h"
#include "Engine/Container/IInjectable.h"

namespace Engine::Sdk {
class AnalyticsSdk;
}

namespace Core::Analytics {

// The analytics service in its least form: events with ordered properties, and global
// parameters that ride along with every later event, handed to the analytics SDK at once.
// Event queues, batches, sessions and consent belong to the full service. Main thread only.
class QAN final : public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void SetSdk(std::shared_ptr<Engine::Sdk::AnalyticsSdk> sdk) { _sdk = std::move(sdk); }

    // The event's own properties in their order (null values left out), then the global
    // parameters that the event does not set itself.
    void LogEvent(const std::string& name, const Core::Common::Properties& properties = {});
    // A null value removes the parameter.
    void SetParameter(const std::string& name, std::optional<std::string> value);
    template <class T>
    void SetParameter(const std::string& name, const T& value) {
        SetParameter(name, Core::Common::ToInvariantText(value));
    }
    const Core::Common::Properties& Parameters() const { return _parameters; }

private:
    std::shared_ptr<Engine::Sdk::AnalyticsSdk> _sdk;
    Core::Common::Properties _parameters;
};

}  // namespace Core::Analytics
