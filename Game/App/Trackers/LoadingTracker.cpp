/*
 * Logs an analytics event at injection and at each of three application signals, so the events
 * together show how long each part of start-up took.
 */
#include "Game/App/Trackers/LoadingTracker.h"

#include "Core/Analytics/QAN.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Engine/Container/Injector.h"
#include "Engine/Runtime/Time.h"

namespace Game::App::Trackers {

void LoadingTracker::DeclareHandlers(::Core::Events::HandlerTable<LoadingTracker>& t) {
    using ::Core::Events::ApplicationEventSignal;
    t.On(ApplicationEventSignal::STARTUP, &LoadingTracker::OnStartup, 0)
        .On(ApplicationEventSignal::SETUPED, &LoadingTracker::OnSetuped, 0)
        .On(ApplicationEventSignal::STARTED, &LoadingTracker::OnStarted, 0);
}

void LoadingTracker::Inject(Engine::Container::Injector& injector) {
    _analytics = injector.Get<::Core::Analytics::QAN>();
    // Has to follow the assignment above, because Log drops the event silently while there is no
    // analytics service.
    Log(INITIAL);
}

void LoadingTracker::Log(const char* event) const {
    if (!_analytics) return;
    ::Core::Common::Properties properties;
    properties.Add("frame", Engine::Runtime::Time::FrameCount());
    // Seconds are counted from start-up, so a stage's duration is the difference between two
    // events.
    properties.Add("timer", static_cast<float>(Engine::Runtime::Time::RealtimeSinceStartup()));
    _analytics->LogEvent(event, properties);
}

}  // namespace Game::App::Trackers
