#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Analytics/IDeferredAnalyticsManager.h"
#include "Engine/Container/IInitializable.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Analytics {

class QAN;

// The deferred events in their least form: kept in one file of the data folder, rewritten
// at every change, and sent through QAN when the manager initialises at the next start
// (then the file is emptied). An unreadable file is logged and dropped: the events are
// only telemetry and must never stop the start. Main thread only.
class DeferredAnalyticsManager final : public IDeferredAnalyticsManager,
                                       public Engine::Container::IInjectable,
                                       public Engine::Container::IInitializable {
public:
    static constexpr const char* FileName = "Analytics/DeferredEvents.json";

    void Inject(Engine::Container::Injector& injector) override;
    void SetAnalytics(std::shared_ptr<QAN> analytics) { _analytics = std::move(analytics); }

    // Sends what an earlier run left and forgets it.
    void Initialize() override;

    Handle StoreEvent(const std::string& name, const Core::Common::Properties& properties) override;
    void CancelEvent(Handle handle) override;

    struct StoredEvent {
        Handle Id = 0;
        std::string Name;
        Core::Common::Properties Properties;
    };
    const std::vector<StoredEvent>& Events() const { return _events; }

private:
    void Load();
    void Save() const;

    std::shared_ptr<QAN> _analytics;
    std::vector<StoredEvent> _events;
    Handle _nextId = 1;
    bool _loaded = false;
};

}  // namespace Core::Analytics
