#pragma once

#include <memory>
#include <vector>

#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Render/Camera.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Tasks/Task.h"
#include "Game/CameraController/CameraController.h"
#include "Game/Quillon/LevelEditor/Configs/LevelEditorSettings.h"
#include "Game/TouchInputController/TouchInputController.h"

namespace Game::Quillon::LevelEditor {

// Camera mode of the board: while active, drags pan the editor camera and pinches and the
// wheel zoom it; otherwise gestures are not even recognised, so the paint tool has the
// pointer. Leaving the editor puts the shared gameplay camera back where it was.
class EditorCameraController final : public std::enable_shared_from_this<EditorCameraController>,
                                     public Engine::Container::IInjectable,
                                     public Engine::Container::IDisposable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    // Subscribes to the gestures, remembers the camera and sets up the camera controller.
    Engine::Tasks::Task<> Initialize();
    void Update();
    void Dispose() override;

    bool IsActive() const { return _isActive; }
    void SetActive(bool active) { _isActive = active; }

private:
    std::shared_ptr<Game::TouchInputController::TouchInputController> _touch;
    std::shared_ptr<Game::CameraController::CameraController> _cameraController;
    std::shared_ptr<Game::TouchInputController::TouchInputSettings> _touchSettings;
    std::shared_ptr<LevelEditorSettings> _settings;
    // The scene owns the camera; it may be gone when the editor is left.
    std::weak_ptr<Engine::Render::Camera> _camera;
    std::vector<Engine::Runtime::Connection> _gestures;
    bool _isActive = false;
    bool _remembered = false;
    float _startSize = 0.f;
    Engine::Scene::Vec3 _startPosition;
};

}  // namespace Game::Quillon::LevelEditor
