#pragma once

#include <memory>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Analytics {
class QAN;
}

namespace Game::App::Trackers {

// Times the start-up stages: one event per stage with the frame count and the real
// seconds since start.
class LoadingTracker final : public Engine::Container::IInjectable,
                             public ::Core::Events::HandlesEvents<LoadingTracker> {
public:
    static constexpr const char* INITIAL = "loading_initial";
    static constexpr const char* STARTUP = "loading_startup";
    static constexpr const char* SETUPED = "loading_setuped";
    static constexpr const char* COMPLETE = "loading_complete";

    static void DeclareHandlers(::Core::Events::HandlerTable<LoadingTracker>& t);
    // Logs the initial stage: the container injects the tracker when it is built.
    void Inject(Engine::Container::Injector& injector) override;
    void SetAnalytics(std::shared_ptr<::Core::Analytics::QAN> analytics) {
        _analytics = std::move(analytics);
    }

    void OnStartup() { Log(STARTUP); }
    void OnSetuped() { Log(SETUPED); }
    void OnStarted() { Log(COMPLETE); }

private:
    void Log(const char* event) const;

    std::shared_ptr<::Core::Analytics::QAN> _analytics;
};

}  // namespace Game::App::Trackers
