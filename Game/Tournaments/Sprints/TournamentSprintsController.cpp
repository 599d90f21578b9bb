/*
 * Ties a sprint campaign into the sprints manager at the steps of the trigger controller. Inject
 * resolves the services and initializes the manager with the profile and content. OnProduce
 * registers the model, OnProcessFinal stores the next cooldown and unregisters the model, and
 * OnDispose erases the sprint profile and disposes the manager. Each of these overrides runs the
 * base step first, and a service that was not found has its part skipped.
 */
#include "Game/Tournaments/Sprints/TournamentSprintsController.h"

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Engine/Container/Injector.h"
#include "Game/ExportedContent/ContentModel.h"
#include "Game/LoadableContent/LoadableTournament.h"
#include "Game/Tournaments/Sprints/SprintsConfig.h"
#include "Game/Tournaments/Sprints/SprintsManager.h"
#include "Game/Tournaments/Sprints/SprintsModel.h"
#include "Game/Tournaments/Sprints/SprintsRecord.h"

namespace Game::Tournaments::Sprints {

// Only profile is moved into the base; config and params are copied because the body still reads
// them. A null or differently typed one fails its cast and leaves the default: an empty content
// model or a cooldown of 0.
TournamentSprintsController::TournamentSprintsController(std::shared_ptr<TournamentProfile> profile,
                                                         std::shared_ptr<TournamentConfig> config,
                                                         std::shared_ptr<TournamentParams> params)
    : TriggerTournamentController(std::move(profile), config, params) {
    if (const auto* loadable =
            dynamic_cast<const Game::LoadableContent::LoadableTournamentParams*>(params.get()))
        _contentModel = loadable->LCModel();
    // Kept: the configuration is forgotten at disposal, before the cooldown is cleared.
    if (const auto* sprints = dynamic_cast<const SprintsConfig*>(config.get()))
        _cooldown = sprints->SprintsCooldown();
}

void TournamentSprintsController::Inject(Engine::Container::Injector& injector) {
    TriggerTournamentController::Inject(injector);
    Set(injector.TryGet<Core::Interface::Profile::IProfileManager>(), injector.TryGet<SprintsManager>());
    OnInject();
}

void TournamentSprintsController::Set(std::shared_ptr<Core::Interface::Profile::IProfileManager> profiles,
                                      std::shared_ptr<SprintsManager> manager) {
    _profiles = std::move(profiles);
    _manager = std::move(manager);
}

void TournamentSprintsController::OnInject() {
    if (_manager) _manager->Initialize(Profile(), _contentModel.lock());
}

std::shared_ptr<SprintsModel> TournamentSprintsController::SprintModel() const {
    return std::dynamic_pointer_cast<SprintsModel>(Model());
}

// The template argument is qualified because inside the class this method's name hides the type of
// the same name.
std::shared_ptr<SprintsProfile> TournamentSprintsController::SprintsProfile() const {
    return _profiles ? _profiles->Get<Sprints::SprintsProfile>() : nullptr;
}

void TournamentSprintsController::OnProduce(bool initial) {
    TriggerTournamentController::OnProduce(initial);
    // A sprint the manager already holds is kept, so producing again does not replace it.
    if (_manager && !_manager->Sprints()) _manager->Register(SprintModel());
}

void TournamentSprintsController::OnProcessFinal() {
    TriggerTournamentController::OnProcessFinal();
    // The stored time is absolute, in Unix seconds: with now at 1000 and a cooldown of 600 it is
    // 1600.
    if (auto profile = SprintsProfile())
        profile->SetNextTournamentCooldown(Core::Common::TimeMachine::NowUnixSeconds(true) + _cooldown);
    if (_manager) _manager->Unregister(SprintModel());
}

void TournamentSprintsController::OnDispose() {
    TriggerTournamentController::OnDispose();
    if (auto profile = SprintsProfile()) profile->Erase();
    if (_manager) _manager->Dispose();
}

}  // namespace Game::Tournaments::Sprints
