/*
 * Starts level play by handing the entered parameters to the gameplay object, and throws when
 * there are none.
 */
#include "Game/Core/CoreGameplay.h"

#include <stdexcept>

#include "Game/Quillon/Manager/QuillonGameplayManager.h"

namespace Game::LevelPlay {

Engine::Tasks::Task<> CoreGameplay::Initialize(
    std::shared_ptr<Game::Interface::GameFlow::GameParams> params) {
    if (!params) throw std::invalid_argument("The level-play state was entered without game parameters");
    // A local copy, so the wait does not depend on the member.
    auto gameplay = _gameplay;
    co_await gameplay->Initialize(*params);
}

}  // namespace Game::LevelPlay
