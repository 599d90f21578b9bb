#pragma once

#include <memory>

#include "Engine/Container/Installer.h"

namespace Engine::Scene {
class GameObject;
}
namespace Game::CameraController {
struct CameraControllerSettings;
}
namespace Game::CoreKernel::Tricks {
class TricksConfig;
}
namespace Game::TouchInputController {
struct TouchInputSettings;
}
namespace Game::Quillon {
class DecorationRenderingConfig;
}

namespace Game::Quillon::LevelEditor {

struct LevelEditorSettings;
class LevelEditorViewConfig;

// The board editor's services in the editor state's scene, each one instance made with the
// scene: the level model editor, the editor the shell drives, the views, the selection, the
// paint tool, the input, the touch input, the camera controller, the camera mode and the
// saga service; and the goals widget for the board's menu.
class EditorStateInstaller final : public Engine::Container::Installer {
public:
    void InstallBindings(Engine::Container::Container& container) override;
};

// The board editor's settings: view config, editor settings, decoration rendering, camera
// and touch settings, and the boosters' tuning of the level scenes.
class EditorStateSettingsInstaller final : public Engine::Container::Installer {
public:
    std::shared_ptr<LevelEditorViewConfig> ViewConfig;
    std::shared_ptr<LevelEditorSettings> EditorSettings;
    std::shared_ptr<DecorationRenderingConfig> DecorationRendering;
    std::shared_ptr<Game::CoreKernel::Tricks::TricksConfig> Tricks;
    std::shared_ptr<Game::CameraController::CameraControllerSettings> CameraSettings;
    std::shared_ptr<Game::TouchInputController::TouchInputSettings> TouchSettings;

    // The shipped settings assets ("LevelEditor/LevelEditorViewConfig",
    // "LevelEditor/LevelEditorSettings", "CameraController/CameraControllerSettings",
    // "TouchInput/TouchInputSettings"), the process-wide decoration rendering and the given
    // boosters' tuning. A missing or unreadable asset logs an error and gives the defaults.
    static std::shared_ptr<EditorStateSettingsInstaller> Read(
        std::shared_ptr<Game::CoreKernel::Tricks::TricksConfig> tricks);

    void InstallBindings(Engine::Container::Container& container) override;
};

// Puts the board editor into the editor state's scene-context template: the camera that
// shows the board ("CameraGameplay"), the settings and the services.
class EditorStateScene {
public:
    EditorStateScene() = delete;
    static void Add(const std::shared_ptr<Engine::Scene::GameObject>& contextRoot,
                    std::shared_ptr<EditorStateSettingsInstaller> settings);
};

}  // namespace Game::Quillon::LevelEditor
