/*
 * Shared by both windows of the feature, which pass in an event name and a source while the
 * tracker adds the show count from the profile.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Container/IInjectable.h"

namespace Core::Analytics {
class QAN;
}
namespace Core::Interface::Profile {
class IProfileManager;
}

namespace Game::RateUs {

// The rate-us events, each with its "source" and the number of shows so far.
class RateUsTracker final : public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    // Inject goes through here too, and tests call it directly to supply both collaborators
    // without a container.
    void Set(std::shared_ptr<Core::Analytics::QAN> analytics,
             std::shared_ptr<Core::Interface::Profile::IProfileManager> profiles) {
        _analytics = std::move(analytics);
        _profiles = std::move(profiles);
    }

    void Track(const std::string& event, const std::string& source) const;

private:
    // May be null, which turns Track into a no-op.
    std::shared_ptr<Core::Analytics::QAN> _analytics;
    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profiles;
};

}  // namespace Game::RateUs
