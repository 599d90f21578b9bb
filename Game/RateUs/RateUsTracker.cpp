/*
 * Logs an event through QAN with its source and the show count read from RateUsProfile at that
 * moment.
 */
#include "Game/RateUs/RateUsTracker.h"

#include "Core/Analytics/QAN.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Engine/Container/Injector.h"
#include "Game/RateUs/RateUsProfile.h"

namespace Game::RateUs {

void RateUsTracker::Inject(Engine::Container::Injector& injector) {
    Set(injector.TryGet<Core::Analytics::QAN>(), injector.Get<Core::Interface::Profile::IProfileManager>());
}

void RateUsTracker::Track(const std::string& event, const std::string& source) const {
    // Analytics is optional: without it nothing is logged and the profile is not read, whereas the
    // profile manager is needed for every logged event.
    if (!_analytics) return;
    Core::Common::Properties properties;
    properties.Add("source", source);
    properties.Add("number_show", std::to_string(_profiles->Get<RateUsProfile>()->Shows().size()));
    _analytics->LogEvent(event, properties);
}

}  // namespace Game::RateUs
