/*
 * Picks the visual state of the home screen's level view from the difficulty in the meta state
 * context. Inject fetches the context and applies the state at once.
 */
#include "Game/Quillon/UI/Home/MetaLevelState.h"

#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Container/Injector.h"
#include "Game/Interface/Quillon/MetaStateContext.h"
#include "Game/Quillon/Data/QuillonMetaContextData.h"

namespace Game::Quillon {

void MetaLevelState::Inject(Engine::Container::Injector& injector) {
    _stateContext = injector.TryGet<Game::Interface::Quillon::MetaStateContext>();
    UpdateLevelState();
}

void MetaLevelState::UpdateLevelState() {
    if (!_stateContext) return;
    auto data = std::dynamic_pointer_cast<QuillonMetaContextData>(_stateContext->ContextData());
    // A container set after Inject needs another UpdateLevelState call, since the setter only
    // stores it.
    auto container = _difficultyStateViewContainer.lock();
    if (!data || !Engine::Scene::IsAlive(container)) return;
    container->SetState(data->LevelDifficulty() == Game::Interface::Levels::Difficulty::Hard ? "HardLevel"
                                                                                             : "Positive");
}

}  // namespace Game::Quillon
