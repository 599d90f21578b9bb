#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/AppAnalytics/IAnalyticsSdkManager.h"
#include "Core/Common/Base/Properties.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Advert {
class AdvertJournalKeeper;
}
namespace Core::Attribution {
class IAttributionManager;
}
namespace Core::Interface::Advert {
class AdvertEvent;
}
namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Game::Interface::Progression {
class ProgressionEvent;
}

namespace Game::App::Trackers {

// Sends the install, won levels and ad-watch counts to the attribution and analytics-SDK
// bridges, each of which applies its own filter; without either it only logs. Main thread.
class MarketingTracker final : public Engine::Container::IInjectable,
                               public ::Core::Events::HandlesEvents<MarketingTracker> {
public:
    struct Services {
        std::shared_ptr<::Core::Interface::Profile::IProfileManager> profiles;
        std::shared_ptr<::Core::Advert::AdvertJournalKeeper> journal;
        std::shared_ptr<::Core::Attribution::IAttributionManager> attribution;
        std::shared_ptr<::Core::AppAnalytics::IAnalyticsSdkManager> analyticsSdk;
    };

    static void DeclareHandlers(::Core::Events::HandlerTable<MarketingTracker>& t);
    void Inject(Engine::Container::Injector& injector) override;
    void Set(Services services) { _services = std::move(services); }

    void OnProfileLoaded();
    void OnProgression(const Game::Interface::Progression::ProgressionEvent& event);
    void OnAdvertSuccess(const ::Core::Interface::Advert::AdvertEvent& event);

    // The current UTC time in 100-nanosecond units since the start of year 1.
    static std::int64_t UtcTicks();

private:
    // The attribution bridge takes every value as text, the SDK's bridge the typed list.
    void Send(const std::string& name, const std::optional<::Core::Common::Properties>& text = std::nullopt,
              const std::optional<::Core::AppAnalytics::SdkProperties>& typed = std::nullopt) const;

    Services _services;
};

}  // namespace Game::App::Trackers
