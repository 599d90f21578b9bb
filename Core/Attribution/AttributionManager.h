#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include "Core/Attribution/AttributionSettings.h"
#include "Core/Attribution/IAttributionManager.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Setup/ISetupable.h"
#include "Core/Interface/Setup/SetupAttribute.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Container/ILateTickable.h"
#include "Engine/Sdk/AttributionSdk.h"

namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Core::Analytics {
class QAN;
}

namespace Core::Attribution {

class AttributionProfile;

// Connects the attribution SDK: starts it with the platform's app token, keeps its device
// id and the advertising id in the profile and as user properties, stores the install's
// network and campaign, reports attribution changes to QAN and forwards the listed events.
// The SDK answers on threads of its own: its callbacks only queue, and the late tick
// handles one queued result per frame on the main thread.
class AttributionManager final : public Core::Events::HandlesEvents<AttributionManager>,
                                 public IAttributionManager,
                                 public Engine::Container::IInjectable,
                                 public Core::Interface::Setup::ISetupable,
                                 public Engine::Container::ILateTickable,
                                 public std::enable_shared_from_this<AttributionManager> {
public:
    static constexpr double DelayedUpdateSeconds = 10.0;

    static Core::Interface::Setup::SetupAttribute SetupDeclaration();
    static void DeclareHandlers(Core::Events::HandlerTable<AttributionManager>& t);
    void Inject(Engine::Container::Injector& injector) override;

    struct Services {
        std::shared_ptr<Engine::Sdk::AttributionSdk> sdk;
        std::shared_ptr<AttributionSettings> settings;
        std::shared_ptr<Core::Interface::Profile::IProfileManager> profiles;
        std::shared_ptr<Core::Analytics::QAN> analytics;
    };
    void SetServices(Services services) { _services = std::move(services); }

    Engine::Tasks::Task<bool> Setup() override;
    void LateTick() override;
    void Track(const std::string& name,
               const std::optional<Core::Common::Properties>& parameters = std::nullopt) override;
    void OnRestart();

    bool Available() const { return _available; }
    std::size_t PendingCommands() const;

private:
    struct SessionSuccess {
        Engine::Sdk::AttributionSessionResult result;
    };
    struct SessionFailure {
        Engine::Sdk::AttributionSessionResult result;
    };
    struct EventSuccess {
        Engine::Sdk::AttributionEventResult result;
    };
    struct EventFailure {
        Engine::Sdk::AttributionEventResult result;
    };
    struct AttributionChanged {
        std::optional<Engine::Sdk::Attribution> result;
    };
    struct Deeplink {
        std::string Link;
    };
    struct AttributionIDChanged {
        std::string NewID;
        std::string OldID;
    };
    struct AdvertIDChanged {
        std::string NewID;
        std::string OldID;
    };
    struct DelayedUpdate {};
    using Command =
        std::variant<AttributionChanged, SessionSuccess, SessionFailure, EventSuccess, EventFailure, Deeplink,
                     AttributionIDChanged, AdvertIDChanged, DelayedUpdate>;

    // Shared with the SDK's callbacks, which may outlive the manager.
    struct Commands {
        std::mutex mutex;
        std::deque<Command> queue;
        void Push(Command command) {
            std::lock_guard lock(mutex);
            queue.push_back(std::move(command));
        }
    };

    void Handle(const Command& command);
    void OnAttributionChanged(const std::optional<Engine::Sdk::Attribution>& result);
    void UpdateIDs();
    void UpdateAttributionID(const std::string& oldID, const std::string& newID);
    void UpdateAdvertID(const std::string& oldID, const std::string& newID);
    void ReportAppTracking(int status);
    Engine::Tasks::Task<void> DelayUpdate();

    Services _services;
    std::shared_ptr<AttributionProfile> _profile;
    std::shared_ptr<Commands> _commands = std::make_shared<Commands>();
    AttributionSettings::Tokens _eventTokens;
    bool _available = false;
};

}  // namespace Core::Attribution
