#include "Game/Tutorial/TutorialTracker.h"

#include <algorithm>
#include <cctype>

#include "Core/Analytics/QAN.h"
#include "Engine/Container/Injector.h"

namespace Game::Tutorial {

void TutorialTracker::Inject(Engine::Container::Injector& injector) {
    _analytics = injector.TryGet<Core::Analytics::QAN>();
}

void TutorialTracker::Track(const std::string& stepId) {
    const bool blank =
        std::all_of(stepId.begin(), stepId.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank || !_analytics) return;
    Core::Common::Properties properties;
    properties.Set("step", stepId);
    _analytics->LogEvent("tutorial", properties);
}

}  // namespace Game::Tutorial
