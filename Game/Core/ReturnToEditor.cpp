/*
 * Inject fetches the game-state context and the gateway; a click then tries the way back to the
 * editor first and runs the captured callbacks only when that attempt returns false. The level's
 * group, ID and content are read from the context's parameters at the click, so no copy of them is
 * kept here.
 */
#include "Game/Core/ReturnToEditor.h"

#include "Core/Common/Device/Constants.h"
#include "Core/Interface/GameState/IGameStateContext.h"
#include "Engine/Container/Injector.h"
#include "Game/Interface/GameFlow/CoreStateParams.h"
#include "Game/Interface/GameFlow/EditorGameParams.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/GameFlow/LevelEditorStateParams.h"

namespace Game::LevelPlay {

ReturnToEditor::ReturnToEditor() : _admin(::Core::Common::Constants::Admin()) {}

void ReturnToEditor::Inject(Engine::Container::Injector& injector) {
    _context = injector.TryGet<::Core::Interface::GameState::IGameStateContext>();
    _gateway = injector.TryGet<Game::Interface::GameFlow::IGameStateGateway>();
}

void ReturnToEditor::OnClick() {
    if (TryReturnToEditor()) return;
    // A callback may destroy this button: run a copy.
    const auto callbacks = _capturedEvent;
    for (const auto& callback : callbacks)
        if (callback) callback();
}

// Two casts must succeed: the state's parameters to CoreStateParams, then the ones inside them to
// EditorGameParams. A null at either stage fails its cast, and false sends OnClick to the
// callbacks.
bool ReturnToEditor::TryReturnToEditor() {
    if (!_admin || !_context || !_gateway) return false;
    const auto params =
        std::dynamic_pointer_cast<Game::Interface::GameFlow::CoreStateParams>(_context->Params());
    if (!params) return false;
    const auto editor =
        std::dynamic_pointer_cast<Game::Interface::GameFlow::EditorGameParams>(params->Params());
    if (!editor) return false;
    _gateway->EnterEditor(std::make_shared<Game::Interface::GameFlow::LevelEditorStateParams>(
        editor->GroupID, editor->LevelID, editor->LevelContent));
    return true;
}

}  // namespace Game::LevelPlay
