/*
 * Passes touch gestures and the mouse wheel on to the camera controller while camera mode is
 * active. Initialize connects the gesture signals, records the camera's view and sets the
 * controller's limits. Update steps the gesture recognition, whose signals call back into the
 * handlers, and then applies the wheel. Dispose drops the handlers and restores the recorded view.
 * The dependencies are optional, and steps that need a missing one are skipped.
 */
#include "Game/Quillon/LevelEditor/Editing/EditorCameraController.h"

#include "Engine/Container/Injector.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Transform.h"

namespace Game::Quillon::LevelEditor {

using Engine::Scene::Vec3;

void EditorCameraController::Inject(Engine::Container::Injector& injector) {
    _touch = injector.TryGet<Game::TouchInputController::TouchInputController>();
    _cameraController = injector.TryGet<Game::CameraController::CameraController>();
    _touchSettings = injector.TryGet<Game::TouchInputController::TouchInputSettings>();
    _settings = injector.TryGet<LevelEditorSettings>();
    _camera = injector.TryGet<Engine::Render::Camera>("CameraGameplay");
}

Engine::Tasks::Task<> EditorCameraController::Initialize() {
    _gestures.clear();
    if (_touch && _cameraController) {
        // Weak handles: a gesture arrives from the touch step, which the owner may outlive.
        std::weak_ptr<EditorCameraController> weak = weak_from_this();
        // The one gate shared by the gesture handlers: it yields null once the owner is gone or
        // camera mode is off, and the gesture is then ignored.
        const auto active = [weak]() -> std::shared_ptr<Game::CameraController::CameraController> {
            auto self = weak.lock();
            return self && self->_isActive ? self->_cameraController : nullptr;
        };
        _gestures.push_back(_touch->OnDragStart.Connect([active](Vec3 position, bool) {
            if (auto camera = active()) camera->BeginDrag(position);
        }));
        _gestures.push_back(_touch->OnDragUpdate.Connect([active](Vec3, Vec3 current, Vec3) {
            if (auto camera = active()) camera->UpdateDrag(current);
        }));
        _gestures.push_back(_touch->OnDragStop.Connect([active](Vec3, Vec3) {
            if (auto camera = active()) camera->EndDrag();
        }));
        _gestures.push_back(_touch->OnPinchStart.Connect([active](Vec3, Vec3 a, Vec3 b, float) {
            if (auto camera = active()) camera->BeginZoom(a, b);
        }));
        _gestures.push_back(_touch->OnPinchUpdate.Connect([active](Vec3, Vec3 a, Vec3 b, float, float) {
            // Only the update asks whether zoom is enabled; start and stop pass regardless, so
            // disabling zoom during a pinch does not swallow its end.
            if (auto camera = active(); camera && camera->ZoomEnabled()) camera->UpdateZoom(a, b);
        }));
        _gestures.push_back(_touch->OnPinchStop.Connect([active] {
            if (auto camera = active()) camera->EndZoom();
        }));
    }
    if (auto camera = _camera.lock()) {
        // Recorded before the controller is set up below, so Dispose returns to the view found on
        // entry and not to the editor's own.
        _startSize = camera->OrthographicSize();
        _startPosition = camera->GetTransform()->Position();
        _remembered = true;
        if (_cameraController && _settings) {
            const Vec3 min = _settings->MinWorldPosition, max = _settings->MaxWorldPosition;
            // The camera keeps its depth in front of the board, so pointer rays meet it.
            _cameraController->Initialize(
                {min.x, min.y}, {max.x, max.y}, {0.f, 0.f, min.z},
                Engine::Scene::Bounds{_settings->BoundsCenter, _settings->BoundsExtents},
                _settings->CameraZoom);
        }
    }
    return Engine::Tasks::CompletedTask();
}

void EditorCameraController::Update() {
    if (!_isActive) return;
    // Handlers run inside the touch step and may release the last other owner; this handle keeps
    // the members below valid until the end.
    auto keep = shared_from_this();
    if (_touch) _touch->Update();
    const auto& input = Engine::Input::Input::Instance();
    const float wheel = input.ScrollDeltaY();
    if (Engine::Scene::Mathf::NearlyEqual(wheel, 0.f) || !_cameraController) return;
    const float perScroll = _touchSettings ? _touchSettings->MouseWheelZoomPerScroll : 1.f;
    const auto pointer = input.MousePosition();
    // Only the wheel's sign counts, not its size: at 1 per scroll, a delta of 3 gives -1 and a
    // delta of -0.5 gives +1. Near-zero deltas have already returned, so the zero case of the test
    // does not zoom.
    _cameraController->SetZoom(perScroll * (wheel >= 0.f ? -1.f : 1.f), {pointer.x, pointer.y, 0.f});
}

void EditorCameraController::Dispose() {
    _gestures.clear();
    auto camera = _camera.lock();
    // Without the flag, a Dispose with no Initialize before it would write the default size of 0
    // to the shared camera.
    if (!camera || !_remembered) return;
    camera->SetOrthographicSize(_startSize);
    camera->GetTransform()->SetPosition(_startPosition);
}

}  // namespace Game::Quillon::LevelEditor
