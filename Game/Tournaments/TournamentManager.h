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
#include "Game/Interface/LiveOps/RunRegistry.h"
#include "Game/Tournaments/TournamentController.h"
#include "Game/Tournaments/TournamentModel.h"

namespace Core::Interface::GameState {
class GameStateEvent;
}
namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Core::Events {
class SignalEvent;
}

namespace Game::Tournaments {

class TournamentFactory;

// The registry of tournaments by id. Registrations before the first change out of the boot
// state wait in a queue and are carried out then, after the catalog's own tournaments (which
// share the profile's "TournamentProfile" record); a taken or queued id is refused with a
// warning and false. Unregistering disposes the tournament's controller; a queued
// registration's task then ends cancelled. Main thread only.
class TournamentManager : public Core::Events::HandlesEvents<TournamentManager>,
                          public Core::Interface::UI::IInjectionProvider,
                          public Engine::Container::IInjectable,
                          public Engine::Container::IDisposable,
                          public std::enable_shared_from_this<TournamentManager> {
public:
    static constexpr int CheatPriority = 150;

    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<Core::Interface::Profile::IProfileManager> profile,
             std::shared_ptr<TournamentCatalog> catalog, std::shared_ptr<TournamentFactory> factory);
    static void DeclareHandlers(Core::Events::HandlerTable<TournamentManager>& t);

    bool IsReady() const { return _runs.IsReady(); }
    // Under the config reference's GUID, with no params.
    Engine::Tasks::Task<bool> Register(std::shared_ptr<TournamentProfile> profile,
                                       std::shared_ptr<TournamentConfig> config);
    Engine::Tasks::Task<bool> Register(const std::string& id, std::shared_ptr<TournamentProfile> profile,
                                       std::shared_ptr<TournamentConfig> config,
                                       std::shared_ptr<TournamentParams> params = nullptr);
    void Unregister(const std::string& id);

    template <class T = TournamentModel>
    std::shared_ptr<T> TryGet(const std::string& id) const {
        for (const auto& [key, controller] : _runs.Entries())
            if (key == id) return std::dynamic_pointer_cast<T>(controller->Model());
        return nullptr;
    }
    // The first running model, in registration order, of type T that the predicate accepts.
    template <class T = TournamentModel>
    std::shared_ptr<T> GetModel(const std::function<bool(const T&)>& predicate = {}) const {
        for (const auto& [key, controller] : _runs.Entries()) {
            auto model = std::dynamic_pointer_cast<T>(controller->Model());
            if (model && (!predicate || predicate(*model))) return model;
        }
        return nullptr;
    }
    template <class T = TournamentModel>
    bool TryGetModel(const std::function<bool(const T&)>& predicate, std::shared_ptr<T>& model) const {
        model = GetModel<T>(predicate);
        return model != nullptr;
    }
    std::vector<std::shared_ptr<TournamentController>> Controllers() const;

    void OnStateChanged(Core::Interface::GameState::GameStateEvent& event);
    // Nothing restarts the game's tournaments.
    void Restart(Core::Events::SignalEvent&) {}

    std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>> GetInjections(
        const std::string& context) override;
    void Dispose() override;

private:
    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profile;
    std::shared_ptr<TournamentCatalog> _catalog;
    Game::Interface::LiveOps::RunRegistry<TournamentController, TournamentProfile, TournamentConfig,
                                          TournamentParams, TournamentFactory>
        _runs{"Tournament"};
};

}  // namespace Game::Tournaments
