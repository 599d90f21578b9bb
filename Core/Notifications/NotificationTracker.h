/*
 * Declares the tracker through which the module reports its events to analytics, using a single
 * shared pointer that Inject or SetAnalytics fills.
 */
#pragma once

#include <memory>
#include <string>

#include "Engine/Container/IInjectable.h"

namespace Core::Analytics {
class QAN;
}

namespace Core::Notifications {

// The notification module's analytics events.
class NotificationTracker final : public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void SetAnalytics(std::shared_ptr<Core::Analytics::QAN> analytics) { _analytics = std::move(analytics); }

    void TrackRequestPermission();
    void TrackRequestPermissionResult(bool granted);
    void TrackOpen(const std::string& name);
    void TrackAction(const std::string& action);

private:
    // May be null. Both setters overwrite it, so the later call wins, and a null passed to
    // SetAnalytics turns tracking off.
    std::shared_ptr<Core::Analytics::QAN> _analytics;
};

}  // namespace Core::Notifications
