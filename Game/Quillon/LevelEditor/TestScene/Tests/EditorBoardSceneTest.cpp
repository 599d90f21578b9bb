/*
 * Drives a whole EditorBoardScene from outside and judges it by its camera, its views and its
 * pixels. The two input tests leave the scene off the loop, so a frame is loop.Step, which hands
 * on the queued input, followed by scene->Update, which acts on it. The screenshot test runs a
 * hidden host instead and reads colours from a captured frame. The scene, template, input and
 * tween managers are shared by the whole process, so each test clears them around its own scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "Engine/Input/Input.h"
#include "Engine/Render/Texture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/Testing/TestPaths.h"
#include "Engine/Tween/TweenManager.h"
#include "Game/Quillon/Data/LevelFile.h"
#include "Game/Quillon/Data/QuillonJsonTypes.h"
#include "Game/Quillon/LevelEditor/Mechanics/MechanicEditors.h"
#include "Game/Quillon/LevelEditor/TestScene/EditorBoardScene.h"

using namespace Game::Quillon;
using namespace Game::Quillon::LevelEditor;
using Engine::Render::Rgba8;
using Engine::Scene::Vec2Int;
using Engine::Scene::Vec3;
using Engine::Testing::Near;

namespace {

std::string Content() {
    return std::string(GAME_SOURCE_DIR) + "/Content";
}

// Sets the position alone; the other fields keep the defaults of the record's type.
template <class TData>
std::shared_ptr<TData> Record(Vec2Int position) {
    auto data = std::make_shared<TData>();
    data->Position = position;
    return data;
}

// The field full of floor with a 2 x 2 ad lock, a decoration, two bots and a booster.
std::shared_ptr<LevelData> TestBoard() {
    auto level = std::make_shared<LevelData>();
    // Both ends are included, which makes 11 x 11 = 121 cells from (-5, -5) to (5, 5).
    for (int x = -5; x <= 5; ++x)
        for (int y = -5; y <= 5; ++y) level->Cells.push_back(CellData{{x, y}});
    auto lock = Record<AdPlaceLockMechanicData>({-4, 2});
    // The lock grows right and up from its position: from (-4, 2) it covers x -4 to -3 and y 2 to
    // 3. The screenshot test relies on this when it expects the lock at (-3, 3) and floor at (-2,
    // 3).
    lock->Size = {2, 2};
    level->Mechanics = {lock, Record<DecorationMechanicData>({3, 3}), Record<TankBotData>({2, -2}),
                        Record<SprinklerBotData>({-2, -3}), Record<SpeedUpMechanicData>({1, 1})};
    return level;
}

// Empties the shared state on both sides of a test, so none of it leaks in or out. It has to be
// made before EditorBoardScene::Create, which registers templates that a later Clear would remove.
struct SceneReset {
    SceneReset() {
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
        Engine::Input::Input::Instance().Reset();
    }
    ~SceneReset() {
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
        Engine::Input::Input::Instance().Reset();
    }
};

}  // namespace

// A stored level of the game on the board, and a mouse drag that pans the camera, which
// glides on and comes to rest inside its limits.
TEST(EditorBoardScene, ShowsAStoredLevelAndPansTheCameraUnderAMouseDrag) {
    // The stored level is read from JSON further down, so its types are registered first. The
    // other two tests build their level in code and do without this.
    QuillonJsonTypes::Register();
    Engine::Runtime::TestLoop loop;
    SceneReset reset;
    Engine::Input::Input::Instance().AttachToLoop();
    auto scene = EditorBoardScene::Create(Content());
    // The lambda is called on the spot, so Read receives the file's text.
    const auto document = LevelFile::Read([] {
        std::ifstream file(Content() + "/Levels/Level_10.json");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }());
    const auto level = document.DataAs<LevelData>();
    auto load = scene->Load(level);
    // The load has to be complete without a single loop step, since the view counts are compared
    // straight away.
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_EQ(scene->Views()->Views().size(), level->Cells.size());
    // Mechanics and external mechanics are two lists in the level, but their views are counted
    // together.
    EXPECT_EQ(scene->Views()->MechanicViews().size(),
              level->Mechanics.size() + level->ExternalMechanics.size());

    using Engine::Input::InputEvent;
    auto& input = Engine::Input::Input::Instance();
    const Vec3 start = scene->Camera()->GetTransform()->Position();
    InputEvent down;
    down.kind = InputEvent::Kind::MouseDown;
    down.position = {500.f, 900.f};
    input.Enqueue(down);
    loop.Step();
    scene->Update();
    // The pointer goes right by 15 pixels a frame, from 500 to 800 in 20 frames, at a constant
    // height. The board follows the pointer, so the camera itself must move left, by more than one
    // world unit.
    for (int i = 1; i <= 20; ++i) {
        InputEvent move;
        move.kind = InputEvent::Kind::MouseMove;
        move.position = {500.f + 15.f * i, 900.f};
        input.Enqueue(move);
        loop.Step();
        scene->Update();
    }
    const Vec3 dragged = scene->Camera()->GetTransform()->Position();
    EXPECT_LT(dragged.x, start.x - 1.f);
    InputEvent up;
    up.kind = InputEvent::Kind::MouseUp;
    up.position = {800.f, 900.f};
    input.Enqueue(up);
    // The release is read in the first of these frames; after them the glide must be running on
    // the x spline.
    for (int i = 0; i < 3; ++i) {
        loop.Step();
        scene->Update();
    }
    ASSERT_TRUE(scene->CameraController()->PositionSplineX().IsActive());
    // The glide decelerates evenly to its soft-clamped end, then springs back within a second.
    for (int i = 0; i < 60 * 20 && scene->CameraController()->PositionSplineX().IsActive(); ++i) {
        loop.Step();
        scene->Update();
        const Vec3 p = scene->Camera()->GetTransform()->Position();
        // Orthographic size times aspect is half the view's width, so this is the leftmost centre
        // that keeps the view's left edge at or right of x = -16. With a size of 4.84 and an
        // aspect of 0.5625, half the width is about 2.72 and the limit about -13.28. It is checked
        // on each frame, so the overshoot before the spring back counts too.
        ASSERT_GE(p.x, -16.f + scene->Camera()->OrthographicSize() * scene->Camera()->Aspect() - 1e-3f);
    }
    // One more frame after the spline has stopped, so the position read next is the settled one.
    loop.Step();
    scene->Update();
    const Vec3 rest = scene->Camera()->GetTransform()->Position();
    EXPECT_LT(rest.x, dragged.x);
    // A position inside the limits is one that clamping leaves alone, so comparing the two checks
    // both axes without repeating the limits here.
    const Vec3 clamped = scene->CameraController()->ClampPosition(rest, false);
    EXPECT_NEAR(rest.x, clamped.x, 1e-4f);
    EXPECT_NEAR(rest.y, clamped.y, 1e-4f);
    // The scene goes while the shared managers still hold their state; the tweens are cleared
    // next, and SceneReset empties the rest at the end of the test.
    scene.reset();
    Engine::Tween::TweenManager::Instance().Clear();
}

TEST(EditorBoardSceneScreenshot, DrawsTheFramedTestBoardWithItsMechanics) {
    SceneReset reset;
    auto host = Engine::Testing::CreateHiddenHost();
    // The test reads drawn pixels, so it stops here if the host can't draw.
    ASSERT_FALSE(host->Headless());
    auto scene = EditorBoardScene::Create(Content());
    scene->Load(TestBoard()).Result();
    // The cursor off the board.
    scene->Views()->SetSelectorPosition({40.f, 40.f, 0.f});
    host->Run(2);
    const auto frame = Engine::Testing::Capture(*host, "editor-board.png");
    ASSERT_TRUE(frame.Valid());
    const auto& camera = *scene->Camera();
    // The pixel of the colour nearest the world point, within 3 pixels (the frame line is 3 wide).
    const auto at = [&](float x, float y, Rgba8 colour) {
        // Viewport y grows upward and pixel rows grow downward, hence 1 - v.y. On the 540 x 960
        // frame a viewport point of (0.5, 0.75) becomes pixel (270, 240).
        const Vec3 v = camera.WorldToViewportPoint({x, y, 0.f});
        const int px = static_cast<int>(v.x * 540.f), py = static_cast<int>((1.f - v.y) * 960.f);
        // Returned when nothing in the 7 x 7 block matches, so a failure prints the colour found
        // at the spot itself.
        Rgba8 seen = frame.At(px, py);
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy)
                if (Near(frame.At(px + dx, py + dy), colour, 30)) return frame.At(px + dx, py + dy);
        return seen;
    };
    struct Spot {
        const char* what;
        float x, y;
        const char* colour;
    };
    // The spots take a cell's grid position as its world centre. The outer cells are centred on 5
    // and end at 5.5, so the frame is looked for just beyond, at 5.6, and y = 8 lies past it,
    // where the background colour set in Create must show.
    const Spot spots[] = {{"floor", 4.f, -4.f, "#E9ECF5"},
                          {"tank bot", 2.f, -2.f, "#FF5C5C"},
                          {"sprinkler bot", -2.f, -3.f, "#4DA8FF"},
                          {"booster", 1.f, 1.f, "#FF9F1C"},
                          {"ad lock", -4.f, 2.f, "#1E1F4A"},
                          {"decoration", 3.f, 3.f, "#1E1F4A"},
                          {"frame", 5.6f, 0.f, "#00FF00"},
                          {"frame", 0.f, -5.6f, "#00FF00"},
                          {"background", 0.f, 8.f, "#2B2D6E"},
                          {"ad lock's far cell", -3.f, 3.f, "#1E1F4A"},
                          {"floor by the lock", -2.f, 3.f, "#E9ECF5"}};
    for (const Spot& spot : spots) {
        const Rgba8 seen = at(spot.x, spot.y, Rgba8::FromHex(spot.colour));
        EXPECT_TRUE(Near(seen, Rgba8::FromHex(spot.colour), 30))
            << spot.what << " at " << spot.x << ", " << spot.y << ": " << int(seen.r) << " " << int(seen.g)
            << " " << int(seen.b);
    }
    scene.reset();
    Engine::Tween::TweenManager::Instance().Clear();
}

// Two scripted fingers moving apart zoom the camera in, never past its smallest size, and it
// springs back to its resting size once they lift.
TEST(EditorBoardScene, TwoFingersZoomTheCameraWithinItsSizes) {
    Engine::Runtime::TestLoop loop;
    SceneReset reset;
    Engine::Input::Input::Instance().AttachToLoop();
    auto scene = EditorBoardScene::Create(Content());
    scene->Load(TestBoard()).Result();
    using Engine::Input::InputEvent;
    auto& input = Engine::Input::Input::Instance();
    // Both fingers stay at the same height, so the distance between them changes along x alone.
    const auto touch = [&](InputEvent::Kind kind, int finger, float x) {
        InputEvent event;
        event.kind = kind;
        event.fingerId = finger;
        event.position = {x, 960.f};
        input.Enqueue(event);
    };
    const auto frame = [&] {
        loop.Step();
        scene->Update();
    };
    touch(InputEvent::Kind::TouchDown, 0, 440.f);
    touch(InputEvent::Kind::TouchDown, 1, 640.f);
    frame();
    float smallest = scene->Camera()->OrthographicSize();
    // Each finger moves 14 pixels outward a frame, ending at 20 and 1060: 1040 pixels apart
    // against 200 at the start, or 5.2 times as far. A size shrinking in proportion would fall
    // from 4.84 to about 0.93, so the lower bound of 3.84 is really put to the test.
    for (int i = 1; i <= 30; ++i) {
        touch(InputEvent::Kind::TouchMove, 0, 440.f - 14.f * i);
        touch(InputEvent::Kind::TouchMove, 1, 640.f + 14.f * i);
        frame();
        // The minimum is kept over all the frames, so a dip below the bound in the middle of the
        // pinch is caught as well.
        smallest = std::min(smallest, scene->Camera()->OrthographicSize());
    }
    EXPECT_LT(smallest, 4.84f);
    EXPECT_GE(smallest, 3.84f);
    // The fingers lift exactly where their last move left them, so the release adds no zoom of its
    // own.
    touch(InputEvent::Kind::TouchUp, 0, 20.f);
    touch(InputEvent::Kind::TouchUp, 1, 1060.f);
    for (int i = 0; i < 90; ++i) frame();
    EXPECT_NEAR(scene->Camera()->OrthographicSize(), 4.84f, 1e-3f);
    scene.reset();
    Engine::Tween::TweenManager::Instance().Clear();
}
