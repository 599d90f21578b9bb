#pragma once

#include <memory>
#include <string>

#include "Engine/Container/Container.h"
#include "Engine/Render/Camera.h"
#include "Engine/Runtime/MainLoop.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Tasks/Task.h"
#include "Game/CameraController/CameraController.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/LevelEditor/LevelModelEditor.h"
#include "Game/Quillon/LevelEditor/Views/EditorViewManager.h"
#include "Game/TouchInputController/TouchInputController.h"

namespace Game::Quillon::LevelEditor {

// The editable board with the shipped editor config, its views and the editor camera: a drag
// pans the camera, two fingers zoom it, and it glides and springs back on release. Its owner
// calls Update once per frame, or attaches it to the main loop.
class EditorBoardScene {
public:
    // Reads the editor, camera and touch settings of the content folder and builds the board's
    // root view and the gameplay camera.
    static std::shared_ptr<EditorBoardScene> Create(const std::string& contentFolder);
    ~EditorBoardScene();

    Engine::Tasks::Task<> Load(std::shared_ptr<LevelData> level);
    void Update();
    // Runs Update on every tick of the main loop from now on.
    void AttachToLoop();

    const std::shared_ptr<Engine::Container::Container>& Container() const { return _container; }
    const std::shared_ptr<LevelModelEditor>& ModelEditor() const { return _modelEditor; }
    const std::shared_ptr<EditorViewManager>& Views() const { return _views; }
    const std::shared_ptr<Engine::Render::Camera>& Camera() const { return _camera; }
    const std::shared_ptr<Game::CameraController::CameraController>& CameraController() const {
        return _controller;
    }

private:
    void Wire();

    std::shared_ptr<Engine::Container::Container> _container;
    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<Engine::Render::Camera> _camera;
    std::shared_ptr<EditorViewManager> _views;
    std::shared_ptr<LevelModelEditor> _modelEditor;
    std::shared_ptr<Game::CameraController::CameraController> _controller;
    std::unique_ptr<Game::TouchInputController::TouchInputController> _touch;
    std::vector<Engine::Runtime::Connection> _connections;
    Engine::Runtime::Subscription _tick;
};

}  // namespace Game::Quillon::LevelEditor
