#pragma once

#include <memory>
#include <optional>
#include <typeinfo>

#include "Engine/Container/IInjectable.h"
#include "Engine/Render/Camera.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Math.h"
#include "Game/Quillon/LevelEditor/Model/EditorCellModel.h"
#include "Game/Quillon/Mechanics/Decoration/DecorationType.h"

namespace Game::Quillon::LevelEditor {

class EditorCameraController;
class EditorViewManager;
class LevelModelEditor;

enum class BrushEditMode { None = 0, Clear = 1, Cell = 2, Mechanics = 3, Walls = 4 };

// Turns pointer input on the board into edits by the chosen brush mode. A painting mode
// acts on every field position a drag passes and on a click's release; with no mode a
// press selects the cell under the pointer and a drag carries its view, which goes back
// to its cell on release. While camera mode is on nothing is selected, painted or dragged.
class PaintManager final : public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;

    BrushEditMode GetBrushEditMode() const { return _mode; }
    // Choosing the active mode again chooses None.
    void SetBrushEditMode(BrushEditMode mode);
    Engine::Runtime::Signal<> OnBrushModeChanged;

    // The grid position under the pointer on the board's plane.
    bool TryGetPosition(Engine::Scene::Vec2Int& position) const;
    bool TryCheckBounds(Engine::Scene::Vec2Int& position) const;

    void OnMouseDown();
    void OnMouseMove();
    void OnMouseUp();
    void PaintAction(Engine::Scene::Vec2Int position);
    // A release in the hand area places nothing yet.
    void PaintHandAction(Engine::Scene::Vec2Int position) {}

    const std::shared_ptr<EditorCellModel>& Selected() const { return _selected; }
    bool Pressed() const { return _pressed; }

    // What mode Mechanics places; none places nothing.
    const std::type_info* LevelObjectType = nullptr;
    // What mode Walls places.
    std::optional<DecorationType> Decoration;

private:
    bool CameraMode() const;
    void MoveCursor(Engine::Scene::Vec2Int position);

    std::shared_ptr<LevelModelEditor> _modelEditor;
    std::shared_ptr<EditorViewManager> _viewManager;
    std::shared_ptr<EditorCameraController> _cameraController;
    std::shared_ptr<Engine::Render::Camera> _camera;
    Engine::Render::Plane _drawingPlane{{0.f, 0.f, 1.f}, {0.f, 0.f, 0.f}};
    BrushEditMode _mode = BrushEditMode::None;
    std::shared_ptr<EditorCellModel> _selected;
    Engine::Scene::Vec2Int _selectedPosition;
    bool _pressed = false;
    bool _moved = false;
};

}  // namespace Game::Quillon::LevelEditor
