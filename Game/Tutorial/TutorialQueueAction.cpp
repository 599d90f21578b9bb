#include "Game/Tutorial/TutorialQueueAction.h"

namespace Game::Tutorial {

Engine::Tasks::Task<> TutorialQueueAction::OnExecute(Engine::Tasks::CancellationToken token) {
    // The action lives while the queue awaits it; the script is held here for the run.
    auto script = _script;
    co_await script->Run(token);
}

}  // namespace Game::Tutorial
