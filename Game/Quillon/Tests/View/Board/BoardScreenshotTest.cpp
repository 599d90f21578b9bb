/*
 * Plays the first level in a hidden window and compares pixels of two captured frames with the
 * expected colours. StartLevel joins the level, the joystick, the board view and a camera; Tick
 * then advances the rendered frame and the level's clock side by side. CellPixel leads from a
 * board cell through the camera to a pixel of the capture. One frame is taken before the piece
 * moves and one after a swipe, so cleaned cells can be told from untouched floor.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "Engine/Render/Camera.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/Testing/TestPaths.h"
#include "Game/Quillon/Data/LevelFile.h"
#include "Game/Quillon/Joystick/JoystickController.h"
#include "Game/Quillon/Joystick/JoystickView.h"
#include "Game/Quillon/Manager/LevelControllers.h"
#include "Game/Quillon/Tests/GameplayFixtures.h"
#include "Game/Quillon/View/Board/BoardTemplates.h"
#include "Game/Quillon/View/Board/BoardViewBinding.h"
#include "Game/Quillon/View/Board/QuillonBoardView.h"

namespace {

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;
using Engine::Render::Rgba8;
using Engine::Scene::Vec2;
using Engine::Scene::Vec2Int;
using Engine::Scene::Vec3;
using Engine::Testing::Near;

std::shared_ptr<LevelData> FirstLevel() {
    // Binary mode hands the file's bytes to the reader without translating line ends.
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/Content/Levels/Level_1.json", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return LevelFile::Read(text.str()).Data();
}

// The first shipped level played headless with its own controllers and the joystick, drawn
// by the board view in the test window.
class BoardScreenshotTest : public ::testing::Test {
protected:
    // Scene and template registry are shared by the process, so both are emptied before the
    // board's templates are registered; StartLevel instantiates the board from them.
    BoardScreenshotTest() {
        scenes.Reset();
        registry.Clear();
        BoardTemplates::Register();
    }
    ~BoardScreenshotTest() override {
        // Released by hand, because as a member the level would be destroyed only after this body,
        // when the scene has already been reset.
        level.reset();
        scenes.Reset();
        registry.Clear();
    }

    void StartLevel() {
        // The callback reads level->dispatcher, so it must not run before make_unique has returned
        // and level is assigned.
        level = std::make_unique<GameplayScene>(
            FirstLevel(),
            [this](MechanicControllers& controllers, const std::shared_ptr<MechanicBoard>& board) {
                LevelControllerSettings settings;
                settings.joystick = joystick;
                AddLevelControllers(controllers, board, level->dispatcher, settings);
            });
        // The joystick gets its context before Start, so it is ready when the level begins to run.
        joystick->SetContext(level->scene.context);
        level->Start();
        auto root = registry.Instantiate(BoardTemplates::Board);
        view = root->GetComponent<QuillonBoardView>();
        view->SetServices({level->scene.context, BoardTemplates::ViewFactory(), nullptr, nullptr,
                           BoardTemplates::Config()});
        binding = std::make_shared<BoardViewBinding>(view, level->manager->Board());
        binding->Attach();
        // The gameplay camera looks at the middle of the board, as the board's layout does.
        const Vec2Int size = view->Size();
        // The position of the size itself is the corner just past the last cell. For a 4 x 4 board
        // the average of (0, 0) and (4, 4) is thus the true middle, not the centre of a cell.
        const Vec3 centre = (view->GetWorldPosition({0, 0}) + view->GetWorldPosition(size)) * 0.5f;
        auto cameraObject = Engine::Scene::GameObject::Create("CameraGameplay");
        cameraObject->GetTransform()->SetPosition({centre.x, centre.y, -10.f});
        camera = cameraObject->AddComponent<Engine::Render::Camera>();
        camera->SetOrthographicSize(6.f);
        camera->SetBackgroundColor(Engine::Render::ColorFromHex("#2B2D6E"));
    }

    // The pixel under a cell's centre.
    Rgba8 CellPixel(const Engine::Testing::Frame& shot, Vec2Int cell) const {
        const Vec3 screen = camera->WorldToScreenPoint(view->GetWorldCellCenter(cell));
        // Screen points count y from the bottom and the capture counts rows from the top, so y is
        // turned over: 300 reads row 960 - 1 - 300 = 659.
        return shot.At(static_cast<int>(screen.x), 960 - 1 - static_cast<int>(screen.y));
    }

    // Each round draws one frame and then gives the level one sixtieth of a second, so 90 ticks
    // are 1.5 s of play.
    void Tick(int ticks, Engine::Host::EngineHost& host) {
        for (int i = 0; i < ticks; ++i) {
            host.Step();
            level->clock->tick.Invoke(1.f / 60.f);
        }
    }

    Engine::Scene::SceneManager& scenes = Engine::Scene::SceneManager::Instance();
    Engine::Scene::TemplateRegistry& registry = Engine::Scene::TemplateRegistry::Instance();
    std::shared_ptr<JoystickController> joystick = std::make_shared<JoystickController>();
    std::unique_ptr<GameplayScene> level;
    std::shared_ptr<QuillonBoardView> view;
    std::shared_ptr<BoardViewBinding> binding;
    std::shared_ptr<Engine::Render::Camera> camera;
};

TEST_F(BoardScreenshotTest, FirstLevelShowsThePieceOnItsStartCellAndCleansWhereItIsSwipedTo) {
    auto host = Engine::Testing::CreateHiddenHost();
    // The test compares drawn pixels, so a host without a window would be of no use.
    ASSERT_FALSE(host->Headless());
    StartLevel();
    // The shipped level's pieces load on worker threads: the bound is the wall clock.
    Engine::Runtime::StepUntil([&] { return level->manager->IsStarted(); }, [&] { host->Step(); });
    ASSERT_TRUE(level->manager->IsStarted());
    // The cells and corners sampled below are written for this size.
    ASSERT_EQ(view->Size(), (Vec2Int{4, 4}));

    auto shot = Engine::Testing::Capture(*host, "board-start.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    // The board's middle is the screen's middle: the four corner cells sit symmetrically.
    const Vec3 first = camera->WorldToScreenPoint(view->GetWorldCellCenter({0, 0}));
    const Vec3 last = camera->WorldToScreenPoint(view->GetWorldCellCenter({3, 3}));
    // 270 and 480 are half of a frame 540 wide and 960 high.
    EXPECT_NEAR((first.x + last.x) / 2.f, 270.f, 1.f);
    EXPECT_NEAR((first.y + last.y) / 2.f, 480.f, 1.f);
    EXPECT_TRUE(Near(CellPixel(shot, {0, 0}), Rgba8::FromHex("#FFD23F"))) << "the piece on its start cell";
    EXPECT_TRUE(Near(CellPixel(shot, {3, 3}), Rgba8::FromHex("#E9ECF5"))) << "a floor cell";
    // Sampled again in the second capture, where the same cell must have changed colour.
    EXPECT_TRUE(Near(CellPixel(shot, {2, 0}), Rgba8::FromHex("#E9ECF5"))) << "not yet cleaned";
    EXPECT_TRUE(Near(shot.At(20, 20), Rgba8::FromHex("#2B2D6E"))) << "the background";

    // The piece runs right along the bottom row; a swipe up then sends it up the last column.
    Tick(90, *host);
    auto swipe = Engine::Scene::GameObject::Create("SwipeArea")->AddComponent<JoystickView>();
    Vec2 pointer{270.f, 300.f};
    swipe->SetJoystick(joystick);
    // The pointer is captured by reference, so the moves below reach the view; the keys answer
    // false, which leaves the swipe as the only steering.
    swipe->SetInputSource({[&] { return pointer; }, [](Engine::Input::Key) { return false; }});
    Engine::UI::PointerEventData press;
    swipe->OnPointerDown(press);
    // Six moves of 15 pixels, a frame apart, add up to a drag of 90 pixels straight up.
    for (int i = 0; i < 6; ++i) {
        pointer.y += 15.f;
        Tick(1, *host);
    }
    swipe->OnPointerUp(press);
    // The direction is kept after the finger lifts and has length 1, whatever the length of the
    // drag.
    EXPECT_EQ(joystick->Input(), (Vec2{0.f, 1.f}));
    Tick(90, *host);

    auto after = Engine::Testing::Capture(*host, "board-swiped.png");
    ASSERT_TRUE(after.Valid());
    // Two cells of the run along the bottom row and two of the run up the last column. The corner
    // (3, 3) is left out, as the piece stands on it.
    for (const Vec2Int cleaned : {Vec2Int{1, 0}, Vec2Int{2, 0}, Vec2Int{3, 1}, Vec2Int{3, 2}})
        EXPECT_TRUE(Near(CellPixel(after, cleaned), Rgba8::FromHex("#6EE7C8")))
            << "cleaned cell " << cleaned.x << "," << cleaned.y;
    EXPECT_TRUE(Near(CellPixel(after, {3, 3}), Rgba8::FromHex("#FFD23F"))) << "the piece at the top";
    EXPECT_TRUE(Near(CellPixel(after, {0, 3}), Rgba8::FromHex("#E9ECF5"))) << "a cell it never passed";
    // Dropped while host, view and level all still exist; as a member the binding would outlive
    // the local host.
    binding.reset();
}

}  // namespace
