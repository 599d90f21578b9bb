#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/UI/IInjectionProvider.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/Task.h"
#include "Game/Battlepass/BattlepassController.h"
#include "Game/Battlepass/BattlepassModel.h"
#include "Game/Battlepass/BattlepassRequirements.h"
#include "Game/Interface/LiveOps/RunRegistry.h"

namespace Core::Interface::GameState {
class GameStateEvent;
}
namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Core::Events {
class SignalEvent;
}

namespace Game::Battlepass {

class BattlepassCatalog;
class BattlepassFactory;

// The registry of running passes by id. Registrations before the first change out of the boot
// state wait in a queue and are carried out then, after the catalog's own passes (which share
// the profile's "BattlepassProfile" record); a taken or queued id is refused with a warning and
// false. Unregistering disposes the pass's controller. Main thread only.
class BattlepassManager : public Core::Events::HandlesEvents<BattlepassManager>,
                          public Core::Interface::UI::IInjectionProvider,
                          public IBattlepassRuns,
                          public Engine::Container::IInjectable,
                          public Engine::Container::IDisposable,
                          public std::enable_shared_from_this<BattlepassManager> {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<Core::Interface::Profile::IProfileManager> profile,
             std::shared_ptr<BattlepassCatalog> catalog, std::shared_ptr<BattlepassFactory> factory);
    static void DeclareHandlers(Core::Events::HandlerTable<BattlepassManager>& t);

    bool IsReady() const { return _runs.IsReady(); }
    // Under the config reference's GUID, with no params, in the profile's shared record.
    Engine::Tasks::Task<bool> Register(std::shared_ptr<BattlepassProfile> profile,
                                       std::shared_ptr<BattlepassConfig> config);
    Engine::Tasks::Task<bool> Register(const std::string& id, std::shared_ptr<BattlepassProfile> profile,
                                       std::shared_ptr<BattlepassConfig> config,
                                       std::shared_ptr<BattlepassParams> params = nullptr);
    // A queued registration's task ends cancelled; a registered controller is disposed.
    void Unregister(const std::string& id);

    template <class T = BattlepassModel>
    std::shared_ptr<T> TryGet(const std::string& id) const {
        for (const auto& [key, controller] : _runs.Entries())
            if (key == id) return std::dynamic_pointer_cast<T>(controller->Model());
        return nullptr;
    }
    // The first model, in registration order, of type T that the predicate accepts.
    template <class T = BattlepassModel>
    std::shared_ptr<T> GetModel(const std::function<bool(const T&)>& predicate = {}) const {
        for (const auto& [key, controller] : _runs.Entries()) {
            auto model = std::dynamic_pointer_cast<T>(controller->Model());
            if (model && (!predicate || predicate(*model))) return model;
        }
        return nullptr;
    }
    std::vector<std::shared_ptr<BattlepassController>> Controllers() const;

    void OnStateChanged(Core::Interface::GameState::GameStateEvent& event);
    void Restart(Core::Events::SignalEvent& signal);

    std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>> GetInjections(
        const std::string& context) override;
    std::shared_ptr<BattlepassTimer> RunningTimer(const BattlepassReference& reference) const override;
    void Dispose() override;

private:
    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profile;
    std::shared_ptr<BattlepassCatalog> _catalog;
    Game::Interface::LiveOps::RunRegistry<BattlepassController, BattlepassProfile, BattlepassConfig,
                                          BattlepassParams, BattlepassFactory>
        _runs{"Battlepass"};
};

}  // namespace Game::Battlepass
