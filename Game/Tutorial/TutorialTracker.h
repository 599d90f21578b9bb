#pragma once

#include <memory>
#include <string>

#include "Engine/Container/IInjectable.h"

namespace Core::Analytics {
class QAN;
}

namespace Game::Tutorial {

// Step analytics: the event "tutorial" with the one parameter "step".
class TutorialTracker final : public Engine::Container::IInjectable {
public:
    // The analytics service is optional: without one nothing is sent.
    void Inject(Engine::Container::Injector& injector) override;

    // An empty or blank id sends nothing.
    void Track(const std::string& stepId);

private:
    std::shared_ptr<Core::Analytics::QAN> _analytics;
};

}  // namespace Game::Tutorial
