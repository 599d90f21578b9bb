/*
 * Sets up the board editor's scene: its settings, its camera and its container bindings. Read
 * gathers the settings from assets ahead of time. Add then creates the camera under the context
 * root and leaves a callback with the scene context. When that callback is given a container, it
 * binds the camera, the settings and the services, in that order. The callback shares ownership of
 * the settings, so they live at least as long as it does.
 */
#include "Game/Quillon/LevelEditor/State/EditorStateInstaller.h"

#include "Core/GameState/StateSceneContext.h"
#include "Core/Json/Json.h"
#include "Engine/Assets/ConfigText.h"
#include "Engine/Container/Container.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Game/CameraController/CameraController.h"
#include "Game/CoreKernel/EditorState/SelectionManager.h"
#include "Game/CoreKernel/Tricks/TricksConfig.h"
#include "Game/Quillon/LevelEditor/Editing/EditorCameraController.h"
#include "Game/Quillon/LevelEditor/Editing/EditorInputController.h"
#include "Game/Quillon/LevelEditor/Editing/LevelEditorManager.h"
#include "Game/Quillon/LevelEditor/Editing/PaintManager.h"
#include "Game/Quillon/LevelEditor/LevelModelEditor.h"
#include "Game/Quillon/LevelEditor/UI/GoalsWidgetPanel.h"
#include "Game/Quillon/LevelEditor/UI/Saga/LevelsGroupEditorManager.h"
#include "Game/Quillon/LevelEditor/Views/EditorTemplates.h"
#include "Game/Quillon/LevelEditor/Views/EditorViewManager.h"
#include "Game/Quillon/View/Board/BoardTemplates.h"
#include "Game/TouchInputController/TouchInputController.h"

namespace Game::Quillon::LevelEditor {

namespace {

constexpr const char* Prefix = "[LevelEditor]";
// Used both for the game object and as the id of the camera's binding, so a consumer has to ask
// for the camera with this id.
constexpr const char* CameraId = "CameraGameplay";

// T must be default constructible, since a fresh T is handed over as the fallback, and must be
// readable by the JSON deserializer.
template <class T>
std::shared_ptr<T> ReadJson(const char* address) {
    return Engine::Assets::ReadSettings(
        address, Prefix, true, std::make_shared<T>(),
        [](const std::string& text) { return std::make_shared<T>(Core::Json::Json::Deserialize<T>(text)); });
}

}  // namespace

void EditorStateInstaller::InstallBindings(Engine::Container::Container& c) {
    using Game::TouchInputController::TouchInputController;
    // The board's views are made from these templates.
    EditorTemplates::Register();
    c.Bind<LevelModelEditor>().AsSingle().NonLazy();
    // Binds one instance under two types, so the shell's ILevelEditorLocal and the board's
    // LevelEditorManager are the same object and share its state.
    c.Bind<LevelEditorManager, Game::LevelEditor::ILevelEditorLocal>()
        .To<LevelEditorManager>()
        .AsSingle()
        .NonLazy();
    c.Bind<EditorViewManager>().AsSingle().NonLazy();
    c.Bind<Game::CoreKernel::EditorState::SelectionManager>().AsSingle().NonLazy();
    c.Bind<PaintManager>().AsSingle().NonLazy();
    c.Bind<EditorInputController>().AsSingle().NonLazy();
    // Made by a factory because the settings are optional: without a TouchInputSettings binding,
    // the controller gets default-constructed ones instead of failing to resolve.
    c.Bind<TouchInputController>()
        .FromFactory([](Engine::Container::Container& from) {
            auto settings = from.TryResolve<Game::TouchInputController::TouchInputSettings>();
            return std::make_shared<TouchInputController>(
                settings ? *settings : Game::TouchInputController::TouchInputSettings{});
        })
        .AsSingle()
        .NonLazy();
    c.Bind<Game::CameraController::CameraController>().AsSingle().NonLazy();
    c.Bind<EditorCameraController>().AsSingle().NonLazy();
    c.Bind<LevelsGroupEditorManager>().AsSingle().NonLazy();
    // The board's menu opens the goals widget.
    c.Bind<IGoalsPanelFactory>().FromInstance(std::make_shared<UI::GoalsWidgetPanelFactory>());
}

std::shared_ptr<EditorStateSettingsInstaller> EditorStateSettingsInstaller::Read(
    std::shared_ptr<Game::CoreKernel::Tricks::TricksConfig> tricks) {
    auto read = std::make_shared<EditorStateSettingsInstaller>();
    if (auto text = Engine::Assets::ReadConfigText("LevelEditor/LevelEditorViewConfig", Prefix, true)) {
        // An exception leaves ViewConfig null, because the assignment never takes place. A
        // malformed asset therefore ends up at the same fallback below as a missing one, and
        // reading the other settings goes on.
        try {
            read->ViewConfig = LevelEditorViewConfig::Read(*text);
        } catch (const std::exception& error) {
            Engine::Log::Error(std::string(Prefix) + " Unable to read the view config: " + error.what());
        }
    }
    if (!read->ViewConfig) read->ViewConfig = std::make_shared<LevelEditorViewConfig>();
    read->EditorSettings = ReadJson<LevelEditorSettings>("LevelEditor/LevelEditorSettings");
    read->CameraSettings = ReadJson<Game::CameraController::CameraControllerSettings>(
        "CameraController/CameraControllerSettings");
    read->TouchSettings =
        ReadJson<Game::TouchInputController::TouchInputSettings>("TouchInput/TouchInputSettings");
    // The walls the level draws.
    read->DecorationRendering = BoardTemplates::DecorationRendering();
    // May be null; the tuning is then simply not bound.
    read->Tricks = std::move(tricks);
    return read;
}

// A null member is skipped, leaving its type unbound in this container, so an installer filled in
// by hand need not set every field. The others are bound as existing instances, not built by the
// container.
void EditorStateSettingsInstaller::InstallBindings(Engine::Container::Container& c) {
    if (ViewConfig) c.Bind<LevelEditorViewConfig>().FromInstance(ViewConfig);
    if (EditorSettings) c.Bind<LevelEditorSettings>().FromInstance(EditorSettings);
    if (DecorationRendering) c.Bind<DecorationRenderingConfig>().FromInstance(DecorationRendering);
    if (CameraSettings)
        c.Bind<Game::CameraController::CameraControllerSettings>().FromInstance(CameraSettings);
    if (TouchSettings) c.Bind<Game::TouchInputController::TouchInputSettings>().FromInstance(TouchSettings);
    if (Tricks) c.Bind<Game::CoreKernel::Tricks::TricksConfig>().FromInstance(Tricks);
}

void EditorStateScene::Add(const std::shared_ptr<Engine::Scene::GameObject>& contextRoot,
                           std::shared_ptr<EditorStateSettingsInstaller> settings) {
    auto context = contextRoot->GetComponent<Core::GameState::StateSceneContext>();
    // Without a scene context there is nothing to install into, so no camera is created either.
    if (!context) return;
    auto object = Engine::Scene::GameObject::Create(CameraId, contextRoot);
    object->GetTransform()->SetPosition({0.f, 0.f, -10.f});
    auto camera = object->AddComponent<Engine::Render::Camera>();
    // Below the HUD's canvases, which draw the shell over the board.
    camera->SetDepth(0.f);
    // Starts from all layers and clears bits 5 and 10: 32 + 1024 = 1056, or 0x420, whose
    // complement is 0xFFFFFBDF. This camera skips objects on those two layers and draws the rest.
    camera->SetCullingMask(~static_cast<std::uint32_t>((1u << 5) | (1u << 10)));
    camera->SetBackgroundColor(Engine::Render::ColorFromHex("#2B2D6E"));
    // Held weakly so that the stored callback does not keep the camera alive after its object is
    // gone; in that case the camera binding is left out.
    std::weak_ptr<Engine::Render::Camera> weak = camera;
    context->AddInstaller([weak, settings](Engine::Container::Container& c) {
        if (auto shown = weak.lock()) c.Bind<Engine::Render::Camera>().WithId(CameraId).FromInstance(shown);
        // The settings go in before the services because the touch controller's factory looks them
        // up when it runs and would silently use defaults if they were not bound yet.
        if (settings) c.Install(*settings);
        // A local is enough here: the installer has no state, and none of its bindings refer back
        // to it.
        EditorStateInstaller services;
        c.Install(services);
    });
}

}  // namespace Game::Quillon::LevelEditor
