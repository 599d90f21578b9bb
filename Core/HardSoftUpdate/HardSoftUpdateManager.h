#pragma once

#include <memory>
#include <string>

#include "Core/Events/HandlesEvents.h"
#include "Core/HardSoftUpdate/HardSoftUpdateConfig.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/Task.h"

namespace Core::Analytics {
class QAN;
}
namespace Core::Interface::ActionQueue {
class IActionQueue;
}
namespace Core::Interface::GameState {
class GameStateEvent;
}
namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Core::Interface::RemoteConfig {
class IRemoteConfigRepository;
}
namespace Core::Requirements {
class RequirementChecker;
}
namespace Core::Rewards {
class RewardManager;
}
namespace Core::UI {
class WindowManager;
}

namespace Core::HardSoftUpdate {

class HardSoftUpdateModel;
class HardSoftUpdateSettings;

// Asks players on an old version to update, once per run at the first state change that
// finds the network and the requirements; rewards them once they come back on a newer
// version with no prompt due. Main thread only.
class HardSoftUpdateManager final : public Engine::Container::IInjectable,
                                    public Core::Events::HandlesEvents<HardSoftUpdateManager>,
                                    public std::enable_shared_from_this<HardSoftUpdateManager> {
public:
    static constexpr const char* LAST_VERSION = "hard_soft_update_last_version";
    static constexpr const char* UPDATE_CLIENT = "update_client";
    static constexpr const char* HardSoftUpdateAction = "HardSoftUpdateAction";

    static void DeclareHandlers(Core::Events::HandlerTable<HardSoftUpdateManager>& t);
    void Inject(Engine::Container::Injector& injector) override;

    struct Services {
        std::shared_ptr<Core::Analytics::QAN> analytics;
        std::shared_ptr<Core::Interface::Profile::IProfileManager> profiles;
        std::shared_ptr<Core::UI::WindowManager> windows;
        std::shared_ptr<Core::Rewards::RewardManager> rewards;
        std::shared_ptr<Core::Interface::ActionQueue::IActionQueue> queue;
        std::shared_ptr<Core::Interface::RemoteConfig::IRemoteConfigRepository> repository;
        std::shared_ptr<Core::Requirements::RequirementChecker> checker;
        std::shared_ptr<HardSoftUpdateSettings> settings;
    };
    void Set(Services services) { _services = std::move(services); }

    void Produce(const Core::Interface::GameState::GameStateEvent& event);
    void OnRemoteConfigUpdate();

    UpdateStatus GetStatus() const;
    // True when the version string parses and the current version is at or below it.
    bool NeedsUpdate(const std::string& version) const;
    bool HasRewards() const;
    Engine::Tasks::Task<> ApplyRewards();
    void Track(const std::string& event) const;

    // A window of the given kind, with the configured text, reward and template.
    std::shared_ptr<HardSoftUpdateModel> CreateModel(bool hard) const;
    const HardSoftUpdateConfig& Config() const;
    void ClearLastVersion();
    bool Notified() const { return _notified; }

private:
    Services _services;
    bool _notified = false;
};

}  // namespace Core::HardSoftUpdate
