/*
 * Turns pointer events into calls on the model editor, with the pressed and moved flags telling a
 * click from a drag. A press may set the selection, moves then paint or carry the selected cell's
 * view, and a release paints only if no drag took place. Both flags are cleared on release, so the
 * three handlers rely on arriving in that order. The pointer becomes a grid position through a
 * camera ray and the loaded level's layout.
 */
#include "Game/Quillon/LevelEditor/Editing/PaintManager.h"

#include "Engine/Container/Injector.h"
#include "Engine/Input/Input.h"
#include "Game/Quillon/LevelEditor/Editing/EditorCameraController.h"
#include "Game/Quillon/LevelEditor/LevelModelEditor.h"
#include "Game/Quillon/LevelEditor/Views/EditorViewManager.h"

namespace Game::Quillon::LevelEditor {

using Engine::Scene::Vec2Int;

// The last two may be absent: without a controller camera mode counts as off, and without a camera
// no grid position is ever found.
void PaintManager::Inject(Engine::Container::Injector& injector) {
    _modelEditor = injector.Get<LevelModelEditor>();
    _viewManager = injector.Get<EditorViewManager>();
    _cameraController = injector.TryGet<EditorCameraController>();
    _camera = injector.TryGet<Engine::Render::Camera>("CameraGameplay");
}

// Choosing Cell while Cell is active gives None. The signal is raised after the change, so
// listeners read the new mode, and also when None is chosen twice.
void PaintManager::SetBrushEditMode(BrushEditMode mode) {
    _mode = mode == _mode ? BrushEditMode::None : mode;
    OnBrushModeChanged();
}

bool PaintManager::CameraMode() const {
    return _cameraController && _cameraController->IsActive();
}

// On failure the position is left at (0, 0), which is also a valid grid value, so callers must
// check the result.
bool PaintManager::TryGetPosition(Vec2Int& position) const {
    position = {0, 0};
    const auto& model = _modelEditor->GetLevelModel();
    if (!model || !_camera) return false;
    const auto pointer = Engine::Input::Input::Instance().MousePosition();
    const auto ray = _camera->ScreenPointToRay({pointer.x, pointer.y, 0.f});
    float enter = 0.f;
    if (!_drawingPlane.Raycast(ray, enter)) return false;
    const auto hit = ray.origin + ray.direction * enter;
    position = model->GetLayout().WorldToGrid(hit.x, hit.y);
    return true;
}

bool PaintManager::TryCheckBounds(Vec2Int& position) const {
    return TryGetPosition(position) && _modelEditor->IsInBounds(position);
}

void PaintManager::MoveCursor(Vec2Int position) {
    if (const auto& model = _modelEditor->GetLevelModel())
        _viewManager->SetSelectorPosition(model->GetLayout().GridToWorld(position));
}

void PaintManager::OnMouseDown() {
    _pressed = true;
    _moved = false;
    Vec2Int position;
    // With a brush active the press only sets the flags; painting waits for a move or the release.
    if (!TryCheckBounds(position) || _mode != BrushEditMode::None) return;
    auto cell = _modelEditor->GetLevelModel()->TryGetCell(position);
    // A press on a position without a cell clears the selection. In camera mode the previous
    // selection stays, but the views below still get the click.
    if (!CameraMode()) {
        _selected = cell;
        if (!cell) return;
        _selectedPosition = position;
    }
    if (!cell) return;
    for (const auto& view : _viewManager->GetViews(position)) {
        if (auto handler = std::dynamic_pointer_cast<IEditorMechanicClickHandler>(view))
            handler->OnMechanicClick();
    }
}

void PaintManager::OnMouseMove() {
    Vec2Int position;
    if (CameraMode() || !TryGetPosition(position)) return;
    if (!_pressed) {
        MoveCursor(position);
        return;
    }
    // Set before the bounds check, so a drag off the board also counts and its release paints
    // nothing.
    _moved = true;
    const auto& root = _viewManager->EditorView();
    if (!root || !root->CellView() || !_modelEditor->IsInBounds(position)) return;
    if (_mode != BrushEditMode::None) {
        PaintAction(position);
        return;
    }
    MoveCursor(position);
    if (_selected) _modelEditor->UpdateCellViewPosition(*_selected, position);
}

void PaintManager::OnMouseUp() {
    // Kept because the flag is cleared before the drag's view is put back. That step also needs
    // the selected cell to be still the one stored at its position, as it may have been removed or
    // replaced meanwhile.
    const bool wasPressed = _pressed;
    _pressed = false;
    if (!CameraMode() && !_moved) {
        Vec2Int position;
        const bool found = TryGetPosition(position);
        if (found && _modelEditor->IsInBounds(position))
            PaintAction(position);
        else if (_modelEditor->IsInHandBounds(found ? position : Vec2Int{0, 0}))
            PaintHandAction(position);
    }
    // A dragged cell's view goes back: the model keeps the cell where it was.
    if (wasPressed && _moved && _mode == BrushEditMode::None && _selected && _modelEditor->GetLevelModel() &&
        _modelEditor->GetLevelModel()->TryGetCell(_selectedPosition) == _selected)
        _modelEditor->UpdateCellViewPosition(*_selected, _selectedPosition);
    _moved = false;
}

void PaintManager::PaintAction(Vec2Int position) {
    switch (_mode) {
        case BrushEditMode::None:
            break;
        case BrushEditMode::Clear:
            // Control is read on each call, so pressing it in mid-drag changes what the next
            // positions lose.
            if (Engine::Input::Input::Instance().ControlHeld())
                _modelEditor->ClearMechanicsFromCell(position);
            else
                _modelEditor->RemoveCell(position);
            break;
        case BrushEditMode::Cell:
            _modelEditor->GetOrCreateCell(position);
            break;
        case BrushEditMode::Mechanics:
            if (LevelObjectType) _modelEditor->CreateMechanic(*LevelObjectType, position);
            break;
        case BrushEditMode::Walls:
            if (Decoration) _modelEditor->CreateDecoration(*Decoration, position);
            break;
    }
}

}  // namespace Game::Quillon::LevelEditor
