/*
 * Builds a working level-editor board from a content folder: JSON files become settings, a
 * container makes the view manager, model editor and camera controller, and a touch controller is
 * joined to the camera by signals. Create does the whole setup, so the scene it returns can take
 * Load at once. On each Update the touch controller raises its signals, which call straight into
 * the camera controller, and that controller then ticks. The connections and the tick subscription
 * capture raw pointers, so the destructor drops them before the objects they reach.
 */
#include "Game/Quillon/LevelEditor/TestScene/EditorBoardScene.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Core/Json/Json.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Game/Quillon/LevelEditor/Views/EditorTemplates.h"

namespace Game::Quillon::LevelEditor {

namespace {

// Throws when the file can't be opened, so a wrong content folder stops Create with the path in
// the message and no empty text reaches the JSON reader.
std::string ReadText(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error("[EditorBoardScene] missing " + path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

std::shared_ptr<EditorBoardScene> EditorBoardScene::Create(const std::string& contentFolder) {
    using Game::CameraController::CameraControllerSettings;
    auto scene = std::make_shared<EditorBoardScene>();
    EditorTemplates::Register();
    auto viewConfig =
        LevelEditorViewConfig::Read(ReadText(contentFolder + "/LevelEditor/LevelEditorViewConfig.json"));
    auto settings = std::make_shared<LevelEditorSettings>(Core::Json::Json::Deserialize<LevelEditorSettings>(
        ReadText(contentFolder + "/LevelEditor/LevelEditorSettings.json")));
    auto cameraSettings =
        std::make_shared<CameraControllerSettings>(Core::Json::Json::Deserialize<CameraControllerSettings>(
            ReadText(contentFolder + "/CameraController/CameraControllerSettings.json")));
    const auto touchSettings = Core::Json::Json::Deserialize<Game::TouchInputController::TouchInputSettings>(
        ReadText(contentFolder + "/TouchInput/TouchInputSettings.json"));

    auto cameraObject = Engine::Scene::GameObject::Create("CameraGameplay");
    cameraObject->SetTag("MainCamera");
    scene->_camera = cameraObject->AddComponent<Engine::Render::Camera>();
    scene->_camera->SetBackgroundColor(Engine::Render::ColorFromHex("#2B2D6E"));

    scene->_dispatcher = std::make_shared<Core::Events::EventDispatcher>();
    scene->_container = Engine::Container::Container::CreateRoot("LevelEditorBoard");
    auto& c = *scene->_container;
    // The bindings come before the first Resolve, so whatever the resolved objects ask the
    // container for is already there.
    c.Bind<Core::Events::EventDispatcher>().FromInstance(scene->_dispatcher);
    c.Bind<Engine::Render::Camera>().WithId("CameraGameplay").FromInstance(scene->_camera);
    c.Bind<LevelEditorViewConfig>().FromInstance(viewConfig);
    c.Bind<LevelEditorSettings>().FromInstance(settings);
    c.Bind<CameraControllerSettings>().FromInstance(cameraSettings);
    c.Bind<EditorViewManager>().AsSingle();
    c.Bind<LevelModelEditor>().AsSingle();
    c.Bind<Game::CameraController::CameraController>().AsSingle();
    scene->_views = c.Resolve<EditorViewManager>();
    scene->_modelEditor = c.Resolve<LevelModelEditor>();
    scene->_controller = c.Resolve<Game::CameraController::CameraController>();
    scene->_views->Initialize().Result();

    // The limits lose their z here: the controller takes them as two x, y corners.
    const Engine::Scene::Vec3 min = settings->MinWorldPosition, max = settings->MaxWorldPosition;
    scene->_controller->Initialize({min.x, min.y}, {max.x, max.y}, {0.f, 0.f, -10.f},
                                   Engine::Scene::Bounds{settings->BoundsCenter, settings->BoundsExtents},
                                   settings->CameraZoom);
    scene->_touch = std::make_unique<Game::TouchInputController::TouchInputController>(touchSettings);
    // Wire copies raw pointers out of _touch and _controller, so both have to be set by now.
    scene->Wire();
    return scene;
}

EditorBoardScene::~EditorBoardScene() {
    // The tick goes first so that no Update can start on a half-dismantled scene, then the
    // connections into the camera controller, then the touch controller. The container is null
    // when Create threw while reading a settings file, hence the check.
    _tick = {};
    _connections.clear();
    _touch.reset();
    if (_container) _container->Teardown();
}

void EditorBoardScene::Wire() {
    using Vec3 = Engine::Scene::Vec3;
    auto* touch = _touch.get();
    // The controller is held by the container for the scene's life.
    auto* camera = _controller.get();
    // Each gesture maps one to one onto a begin, update and end call. An update passes on the
    // current position alone, so the camera controller works out the movement from where BeginDrag
    // left it.
    _connections.push_back(
        touch->OnDragStart.Connect([camera](Vec3 position, bool) { camera->BeginDrag(position); }));
    _connections.push_back(
        touch->OnDragUpdate.Connect([camera](Vec3, Vec3 current, Vec3) { camera->UpdateDrag(current); }));
    _connections.push_back(touch->OnDragStop.Connect([camera](Vec3, Vec3) { camera->EndDrag(); }));
    _connections.push_back(
        touch->OnPinchStart.Connect([camera](Vec3, Vec3 a, Vec3 b, float) { camera->BeginZoom(a, b); }));
    _connections.push_back(touch->OnPinchUpdate.Connect(
        [camera](Vec3, Vec3 a, Vec3 b, float, float) { camera->UpdateZoom(a, b); }));
    _connections.push_back(touch->OnPinchStop.Connect([camera] { camera->EndZoom(); }));
}

// The task is the model editor's own, so the caller decides whether to wait for it.
Engine::Tasks::Task<> EditorBoardScene::Load(std::shared_ptr<LevelData> level) {
    return _modelEditor->CreateFrom(std::move(level));
}

void EditorBoardScene::AttachToLoop() {
    // The callback captures this as a raw pointer, so the subscription is kept in _tick and ends
    // with the scene.
    _tick =
        Engine::Runtime::MainLoop::Instance().Subscribe(Engine::Runtime::Phase::Tick, [this] { Update(); });
}

void EditorBoardScene::Update() {
    // Touch runs before Tick, so a gesture seen this frame counts in this frame's camera step; the
    // other way round the camera would trail the finger by a frame.
    _touch->Update();
    _controller->Tick();
}

}  // namespace Game::Quillon::LevelEditor
