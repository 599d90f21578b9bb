/*
 * Builds a level editor that tests drive with synthetic input. The constructor binds the editor's
 * services into the container inherited from EditorBoard, Start resolves them and waits for the
 * manager to initialize, and the helpers turn grid cells into pointer positions and paint strokes.
 * The constructor itself resolves nothing, so a test can still change the camera, the config or
 * the bindings before it calls Start. Keys and pointer live in the shared Input instance, which is
 * reset at both ends of the fixture's life so that one test's held keys don't reach the next.
 */
#pragma once

#include <memory>
#include <vector>

#include "Core/Events/EventDispatcher.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/TestPaths.h"
#include "Engine/UI/Elements/Panel.h"
#include "Engine/UI/Elements/StyleSheet.h"
#include "Game/CameraController/CameraController.h"
#include "Game/CoreKernel/EditorState/SelectionManager.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/LevelEditor/IUndoManager.h"
#include "Game/Quillon/LevelEditor/Editing/ContextMenuController.h"
#include "Game/Quillon/LevelEditor/Editing/EditorCameraController.h"
#include "Game/Quillon/LevelEditor/Editing/EditorInputController.h"
#include "Game/Quillon/LevelEditor/Editing/LevelEditorManager.h"
#include "Game/Quillon/LevelEditor/Editing/PaintManager.h"
#include "Game/Quillon/LevelEditor/LevelModelEditor.h"
#include "Game/Quillon/LevelEditor/Tests/EditorBoardFixture.h"
#include "Game/TouchInputController/TouchInputController.h"

namespace Game::Quillon::LevelEditor::Testing {

// Reports that nothing can be undone or redone, yet counts the calls, so a test sees that a hotkey
// got through whatever the availability says. Added actions are dropped, so painting leaves
// nothing here to revert.
class CountingUndo final : public Game::LevelEditor::IUndoManager {
public:
    int undos = 0, redos = 0;
    bool UndoAvailable() const override { return false; }
    bool RedoAvailable() const override { return false; }
    void AddAction(std::shared_ptr<Game::LevelEditor::IUndoAction>) override {}
    void Undo() override { ++undos; }
    void Redo() override { ++redos; }
    void Reset() override {}
    void BatchStart() override {}
    void BatchStop() override {}
};

// Keeps the parameters of each EnterCore call in order and changes no state, so the size of
// `cores` is the number of times play was requested. Requests for the editor and meta states leave
// no trace.
class RecordingGateway final : public Game::Interface::GameFlow::IGameStateGateway {
public:
    std::vector<std::shared_ptr<Game::Interface::GameFlow::CoreStateParams>> cores;
    void EnterCore(std::shared_ptr<Game::Interface::GameFlow::CoreStateParams> params) override {
        cores.push_back(std::move(params));
    }
    void EnterEditor(std::shared_ptr<Game::Interface::GameFlow::LevelEditorStateParams>) override {}
    void EnterMeta(std::shared_ptr<Game::Interface::GameFlow::MetaStateParams>) override {}
};

// The editor's services over the small view config, with the gameplay camera 10 in front
// of the board on a 1080 x 1920 screen and a panel for the editor's elements.
struct EditingBoard : EditorBoard {
    explicit EditingBoard(std::shared_ptr<LevelEditorViewConfig> given = nullptr)
        : EditorBoard(std::move(given)) {
        Engine::Render::Screen::SetSize(1080, 1920);
        Engine::Input::Input::Instance().Reset();
        cameraObject = Engine::Scene::GameObject::Create("CameraGameplay");
        camera = cameraObject->AddComponent<Engine::Render::Camera>();
        camera->GetTransform()->SetPosition({0.f, 0.f, -10.f});
        camera->SetOrthographicSize(7.f);
        auto& c = *container;
        c.Bind<Core::Events::EventDispatcher>().FromInstance(
            std::make_shared<Core::Events::EventDispatcher>());
        // Bound under an id, so a service gets this camera when it asks for "CameraGameplay" and
        // not just for a camera.
        c.Bind<Engine::Render::Camera>().WithId("CameraGameplay").FromInstance(camera);
        c.Bind<Game::TouchInputController::TouchInputSettings>().FromInstance(touchSettings);
        c.Bind<Game::LevelEditor::IUndoManager>().FromInstance(undo);
        c.Bind<Game::Interface::GameFlow::IGameStateGateway>().FromInstance(gateway);
        c.Bind<LevelModelEditor>().AsSingle();
        // One binding serves both the class and its interface, so services that know just
        // ILevelEditorLocal work with the same manager that Start keeps.
        c.Bind<LevelEditorManager, Game::LevelEditor::ILevelEditorLocal>()
            .To<LevelEditorManager>()
            .AsSingle();
        c.Bind<Game::CoreKernel::EditorState::SelectionManager>().AsSingle();
        c.Bind<PaintManager>().AsSingle();
        c.Bind<EditorInputController>().AsSingle();
        c.Bind<Game::TouchInputController::TouchInputController>()
            .FromFactory([this](Engine::Container::Container&) {
                // Reads touchSettings when the factory runs, not when it is bound. The lambda
                // captures `this`, so the fixture must stay at its address once constructed.
                return std::make_shared<Game::TouchInputController::TouchInputController>(*touchSettings);
            })
            .AsSingle();
        c.Bind<Game::CameraController::CameraController>().AsSingle();
        c.Bind<EditorCameraController>().AsSingle();
    }
    // Runs ahead of the base destructor: held input goes first, then this struct's service
    // pointers, and the container is torn down last.
    ~EditingBoard() { Engine::Input::Input::Instance().Reset(); }

    // Resolves the services and opens the editor on its empty level.
    void Start() {
        // The camera's zoom and position at this moment are what EditorCameraController puts back
        // on Dispose, so a test that needs other values sets them before Start.
        manager = container->Resolve<LevelEditorManager>();
        paint = container->Resolve<PaintManager>();
        input = container->Resolve<EditorInputController>();
        cameraMode = container->Resolve<EditorCameraController>();
        modelEditor = container->Resolve<LevelModelEditor>();
        views = container->Resolve<EditorViewManager>();
        input->Initialize();
        Await(manager->Initialize());
    }
    // Returns void because ASSERT_TRUE leaves the function with a bare return. On a timeout Result
    // is not reached, but the caller carries on with an unfinished task, so look at this failure
    // first when later checks fail too.
    template <class T>
    void Await(const Engine::Tasks::Task<T>& task) {
        ASSERT_TRUE(loop.StepUntil([&] { return task.IsCompleted(); }, 20));
        task.Result();
    }
    // The editor's elements under the shipped window kit's style sheet.
    void Panels() {
        // The same numbers as the screen size in the constructor. Start must have run, since the
        // manager is null before it.
        panel.SetSize({1080.f, 1920.f});
        panel.SetStyleSheet(Engine::UI::Elements::StyleSheet::LoadFile(std::string(GAME_SOURCE_DIR) +
                                                                       "/Content/UISolution/WindowKit.uss"));
        manager->CreatePanels(panel.Root());
    }

    // Input of one frame: what the queued events leave held and down.
    static void Frame(std::initializer_list<Engine::Input::InputEvent> events) {
        // Keys and buttons stay held over later frames until a release is queued: Shift pressed in
        // one call still counts in the next. No controller is ticked here, so the caller does that
        // afterwards.
        auto& in = Engine::Input::Input::Instance();
        for (const auto& e : events) in.Enqueue(e);
        in.BeginFrame();
    }
    // Depends on where the camera is now. After a pan or zoom the same cell gives another point,
    // so don't keep the result across camera moves unless a fixed screen point is wanted.
    Engine::Scene::Vec3 ScreenOf(Engine::Scene::Vec2Int grid) const {
        return camera->WorldToScreenPoint(modelEditor->GetLevelModel()->GetLayout().GridToWorld(grid));
    }
    void PointAt(Engine::Scene::Vec2Int grid) const {
        const auto at = ScreenOf(grid);
        Frame({Engine::Input::InputEvent::MouseMoveTo(at.x, at.y)});
    }
    // Talks to PaintManager directly and bypasses EditorInputController; no button is pressed in
    // Input either. The pointer has to be placed first, because OnMouseDown takes no position.
    void Click(Engine::Scene::Vec2Int grid) const {
        PointAt(grid);
        paint->OnMouseDown();
        paint->OnMouseUp();
    }
    // The path must hold at least one cell, since front() on an empty vector is undefined. The
    // first cell is also sent as a move: for {a, b} the calls are down at a, move at a, move at b,
    // up at b.
    void Drag(const std::vector<Engine::Scene::Vec2Int>& path) const {
        PointAt(path.front());
        paint->OnMouseDown();
        for (auto p : path) {
            PointAt(p);
            paint->OnMouseMove();
        }
        paint->OnMouseUp();
    }
    std::size_t Cells() const {
        std::size_t n = 0;
        // The model's list can hold null entries, so its size is not the number of cells; each
        // comparison adds 0 or 1.
        for (const auto& cell : modelEditor->GetLevelModel()->CellModels()) n += cell != nullptr;
        return n;
    }

    // This and the next two are made by their initializers, before the constructor body binds
    // them.
    std::shared_ptr<Game::TouchInputController::TouchInputSettings> touchSettings =
        std::make_shared<Game::TouchInputController::TouchInputSettings>();
    std::shared_ptr<CountingUndo> undo = std::make_shared<CountingUndo>();
    std::shared_ptr<RecordingGateway> gateway = std::make_shared<RecordingGateway>();
    std::shared_ptr<Engine::Scene::GameObject> cameraObject;
    std::shared_ptr<Engine::Render::Camera> camera;
    Engine::UI::Elements::Panel panel;
    // From here on the pointers are null until Start.
    std::shared_ptr<LevelEditorManager> manager;
    std::shared_ptr<PaintManager> paint;
    std::shared_ptr<EditorInputController> input;
    std::shared_ptr<EditorCameraController> cameraMode;
    std::shared_ptr<LevelModelEditor> modelEditor;
    std::shared_ptr<EditorViewManager> views;
};

}  // namespace Game::Quillon::LevelEditor::Testing
