/*
 * Sends one analytics event per step id through a service that is looked up at injection and may
 * be absent.
 */
#include "Game/Tutorial/TutorialTracker.h"

#include "Core/Analytics/QAN.h"
#include "Engine/Container/Injector.h"
#include "Engine/Text/TextUtil.h"

namespace Game::Tutorial {

void TutorialTracker::Inject(Engine::Container::Injector& injector) {
    _analytics = injector.TryGet<Core::Analytics::QAN>();
}

void TutorialTracker::Track(const std::string& stepId) {
    // Also covers a call made before Inject, while the pointer is still null.
    if (Engine::Text::IsBlank(stepId) || !_analytics) return;
    Core::Common::Properties properties;
    properties.Set("step", stepId);
    _analytics->LogEvent("tutorial", properties);
}

}  // namespace Game::Tutorial
