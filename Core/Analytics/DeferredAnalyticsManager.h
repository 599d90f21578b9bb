#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Analytics/IDeferredAnalyticsManager.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Setup/ISetupable.h"
#include "Core/Interface/Setup/SetupAttribute.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Analytics {

class QAN;

// Events owed only if the app does not come back: kept in memory, written to
// "DeferredAnalytics.json" when the app loses focus and deleted when it regains it; a file
// found at the next start is sent through QAN after its set-up and deleted. The file of an
// earlier build ("Analytics/DeferredEvents.json") is sent once the same way. An unreadable
// file is logged and left for the next loss of focus to replace. Main thread only.
class DeferredAnalyticsManager final : public Core::Events::HandlesEvents<DeferredAnalyticsManager>,
                                       public IDeferredAnalyticsManager,
                                       public Engine::Container::IInjectable,
                                       public Core::Interface::Setup::ISetupable {
public:
    static constexpr const char* CACHE_FILE = "DeferredAnalytics.json";
    static constexpr const char* EARLIER_FILE = "Analytics/DeferredEvents.json";

    static Core::Interface::Setup::SetupAttribute SetupDeclaration();
    static void DeclareHandlers(Core::Events::HandlerTable<DeferredAnalyticsManager>& t);
    void Inject(Engine::Container::Injector& injector) override;
    void SetAnalytics(std::shared_ptr<QAN> analytics) { _analytics = std::move(analytics); }

    // Sends what an earlier run left and deletes its file.
    Engine::Tasks::Task<bool> Setup() override;

    Handle StoreEvent(const std::string& name, const Core::Common::Properties& properties) override;
    void CancelEvent(Handle handle) override;

    void OnUnfocus();
    void OnFocus();

    struct StoredEvent {
        Handle Id = 0;
        std::string Name;
        Core::Common::Properties Properties;
    };
    const std::vector<StoredEvent>& Events() const { return _events; }

private:
    void Send(const std::vector<StoredEvent>& events) const;

    std::shared_ptr<QAN> _analytics;
    std::vector<StoredEvent> _events;
    Handle _nextId = 1;
    bool _setUp = false;
};

}  // namespace Core::Analytics
