/*
 * Turns the keyboard state into camera mode and hotkey actions on each Tick. Initialize registers
 * the built-in combinations, AddHotkey appends others, and Tick runs the first one that matches.
 * Camera mode is set before the hotkeys and the camera is updated after them, so an action already
 * sees this frame's mode.
 */
#include "Game/Quillon/LevelEditor/Editing/EditorInputController.h"

#include "Engine/Container/Injector.h"
#include "Engine/Input/Input.h"
#include "Game/CoreKernel/EditorState/SelectionManager.h"
#include "Game/Interface/LevelEditor/IUndoManager.h"
#include "Game/Quillon/LevelEditor/Editing/EditorCameraController.h"
#include "Game/Quillon/LevelEditor/Editing/LevelEditorManager.h"

namespace Game::Quillon::LevelEditor {

using Engine::Input::Key;

bool EditorInputController::KeyHandler::IsMatch(bool shift, bool ctrl) const {
    // Both modifiers must agree exactly: Shift+Z does not fire while Ctrl is held as well, nor
    // does plain S under Shift.
    return Engine::Input::Input::Instance().GetKeyDown(Key) && Shift == shift && Ctrl == ctrl;
}

bool EditorInputController::ShiftPressed() {
    const auto& input = Engine::Input::Input::Instance();
    // Command counts as Shift throughout, so Command+Z undoes as well.
    return input.ShiftHeld() || input.CommandHeld();
}

bool EditorInputController::CtrlPressed() {
    return Engine::Input::Input::Instance().ControlHeld();
}

void EditorInputController::Inject(Engine::Container::Injector& injector) {
    _cameraController = injector.TryGet<EditorCameraController>();
    _manager = injector.TryGet<LevelEditorManager>();
    _undo = injector.TryGet<Game::LevelEditor::IUndoManager>();
    _selection = injector.TryGet<Game::CoreKernel::EditorState::SelectionManager>();
}

void EditorInputController::Initialize() {
    std::weak_ptr<EditorInputController> weak = weak_from_this();
    AddHotkey(
        Key::S,
        [weak] {
            if (auto self = weak.lock(); self && self->_selection) self->_selection->ClearSelection();
        },
        false, false);
    AddHotkey(
        Key::Z,
        [weak] {
            if (auto self = weak.lock(); self && self->_undo) self->_undo->Undo();
        },
        true, false);
    AddHotkey(
        Key::Y,
        [weak] {
            if (auto self = weak.lock(); self && self->_undo) self->_undo->Redo();
        },
        true, false);
}

void EditorInputController::AddHotkey(Key key, std::function<void()> action, bool shift, bool ctrl) {
    // Duplicates are accepted, but the earlier entry wins: a second plain S would not run, because
    // Tick stops at the first match.
    _hotkeys.push_back({key, shift, ctrl, std::move(action)});
}

void EditorInputController::Tick() {
    auto manager = _manager.lock();
    // Returning here also skips SetActive, so camera mode keeps its last value while the camera
    // gets no updates.
    if (manager && (manager->IsAnyWindowOpen() || manager->IsTextFieldFocused())) return;
    // An action may drop the last other owner of this controller or add a hotkey.
    auto keep = shared_from_this();
    const bool shift = ShiftPressed();
    const bool ctrl = CtrlPressed();
    auto camera = _cameraController;
    if (camera) camera->SetActive(shift);
    for (const auto& hotkey : _hotkeys) {
        if (!hotkey.IsMatch(shift, ctrl)) continue;
        // Copied because an action that adds a hotkey can reallocate the list and destroy the
        // function while it runs; the break below then avoids the stale iterators.
        const auto action = hotkey.Action;
        if (action) action();
        break;
    }
    if (camera) camera->Update();
}

}  // namespace Game::Quillon::LevelEditor
