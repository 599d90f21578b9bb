/*
 * Hands the play helper its four collaborators from the container: progression, the state gateway,
 * lives and lives restoring. Play only forwards to that helper, so it has them to work with only
 * once Inject has run.
 */
#include "Game/Meta/CoreRunner.h"

#include "Engine/Container/Injector.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Lives/ILivesManager.h"
#include "Game/Interface/Lives/ILivesRestoreManager.h"
#include "Game/Interface/Progression/IProgressionManager.h"

namespace Game::Meta {

void CoreRunner::Inject(Engine::Container::Injector& injector) {
    _play.progression = injector.TryGet<Game::Interface::Progression::IProgressionManager>();
    _play.gateway = injector.TryGet<Game::Interface::GameFlow::IGameStateGateway>();
    _play.lives = injector.TryGet<Game::Interface::Lives::ILivesManager>();
    _play.restore = injector.TryGet<Game::Interface::Lives::ILivesRestoreManager>();
}

}  // namespace Game::Meta
