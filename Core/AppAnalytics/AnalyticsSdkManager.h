#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/AppAnalytics/AnalyticsSdkSettings.h"
#include "Core/AppAnalytics/IAnalyticsSdkManager.h"
#include "Core/Interface/Setup/ISetupable.h"
#include "Core/Interface/Setup/SetupAttribute.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Runtime/Signal.h"

namespace Engine::Sdk {
class AnalyticsSdk;
class AdMediation;
struct AdInfo;
}  // namespace Engine::Sdk
namespace Core::Interface::Advert {
class IConsentProvider;
}
namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Core::Analytics {
class QAN;
}

namespace Core::AppAnalytics {

// Connects the mobile analytics SDK: starts its collection under the player's id, passes
// the privacy consents on, reports every paid ad impression as "ad_impression", keeps the
// SDK's instance id as the user property "analytics_sdk_id" and forwards the events its
// settings allow. Events tracked before the set-up (the install, sent when the profile
// loads) are held, at most MAX_HELD, and forwarded once the SDK has started. Main thread only.
class AnalyticsSdkManager : public IAnalyticsSdkManager,
                            public Engine::Container::IInjectable,
                            public Core::Interface::Setup::ISetupable,
                            public std::enable_shared_from_this<AnalyticsSdkManager> {
public:
    static constexpr const char* AD_PLATFORM = "ad_mediation";
    static constexpr std::size_t MAX_HELD = 100;

    static Core::Interface::Setup::SetupAttribute SetupDeclaration();
    void Inject(Engine::Container::Injector& injector) override;

    struct Services {
        std::shared_ptr<Engine::Sdk::AnalyticsSdk> sdk;
        std::shared_ptr<Core::Analytics::QAN> analytics;
        std::shared_ptr<Core::Interface::Profile::IProfileManager> profiles;
        std::shared_ptr<AnalyticsSdkSettings> settings;
        std::shared_ptr<Core::Interface::Advert::IConsentProvider> consent;
        std::shared_ptr<Engine::Sdk::AdMediation> mediation;
    };
    void SetServices(Services services) { _services = std::move(services); }

    Engine::Tasks::Task<bool> Setup() override;
    void Track(const std::string& event,
               const std::optional<SdkProperties>& properties = std::nullopt) override;

    bool Available() const { return _available; }
    void OnConsentUpdate();
    void OnAdRevenuePaid(const Engine::Sdk::AdInfo& info);

private:
    void Forward(const std::string& event, const std::optional<SdkProperties>& properties);

    Services _services;
    bool _available = false;
    std::vector<std::pair<std::string, std::optional<SdkProperties>>> _held;
    std::vector<Engine::Runtime::Connection> _connections;
};

}  // namespace Core::AppAnalytics
