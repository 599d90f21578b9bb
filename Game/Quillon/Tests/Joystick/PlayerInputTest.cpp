/*
 * Feeds scripted pointer, key and tap input to the joystick view and the board tap layer and
 * checks what comes out. In the swipe and key tests SwipeArea stands in for the device: a test
 * changes its pointer or key set, steps the loop, and reads the steering from the
 * JoystickController. The tap tests replace the UI raycast with a lambda and count the taps the
 * layer passes on. The scene manager is process-wide, so it is reset before and after each use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Engine/Render/Camera.h"
#include "Engine/Render/Tilemap.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Game/Quillon/Joystick/BoardRaycastManager.h"
#include "Game/Quillon/Joystick/BoardTapLayer.h"
#include "Game/Quillon/Joystick/JoystickController.h"
#include "Game/Quillon/Joystick/JoystickView.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Model/BoardInteractionRestriction.h"
#include "Game/Quillon/View/Board/BoardTemplates.h"

namespace {

using namespace Game::Quillon;
using Engine::Input::Key;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;

constexpr Vec2 Zero{0.f, 0.f};
constexpr Vec2 Up{0.f, 1.f};
constexpr Vec2 Down{0.f, -1.f};
constexpr Vec2 Left{-1.f, 0.f};
constexpr Vec2 Right{1.f, 0.f};

// A swipe area driven frame by frame: the pointer and the held keys are the test's.
struct SwipeArea {
    SwipeArea() {
        scenes.Reset();
        view = GameObject::Create("SwipeArea")->AddComponent<JoystickView>();
        view->SetJoystick(joystick);
        // The view pulls input through these callbacks, so changing `pointer` or `keys` is enough
        // to be seen on a later frame. They capture `this`, so a SwipeArea must stay where it was
        // built.
        view->SetInputSource({[this] { return pointer; }, [this](Key key) { return keys.count(key) != 0; }});
        joystick->OnInputChanged().Add([this](Vec2) { ++sent; });
    }
    ~SwipeArea() { scenes.Reset(); }

    void Press() {
        // The event data stays at its defaults; positions reach the view through the input source
        // instead.
        Engine::UI::PointerEventData data;
        view->OnPointerDown(data);
    }
    void Release() {
        Engine::UI::PointerEventData data;
        view->OnPointerUp(data);
    }
    // Moves the pointer in two frames, then waits long enough for the analysis to run.
    void Stroke(float dx, float dy, int waitFrames = 1) {
        // Stroke(30, 20) from (100, 100) passes through (115, 110) and ends at (130, 120). The
        // pointer stays there afterwards, so successive strokes of one touch add up.
        pointer += Vec2{dx / 2.f, dy / 2.f};
        loop.Step();
        pointer += Vec2{dx / 2.f, dy / 2.f};
        loop.Step();
        loop.StepFrames(waitFrames);
    }
    Vec2 Steering() const { return joystick->Input(); }

    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager& scenes = Engine::Scene::SceneManager::Instance();
    std::shared_ptr<JoystickController> joystick = std::make_shared<JoystickController>();
    std::shared_ptr<JoystickView> view;
    Vec2 pointer{100.f, 100.f};
    std::set<Key> keys;
    // Counts every notification, including those that repeat the current direction.
    int sent = 0;
};

struct SwipeCase {
    const char* name;
    float dx, dy;
    Vec2 expected;
};

// The parameterised cases register as "Cases/Swipes", so the plain tests named Swipes form a suite
// of their own and have no GetParam.
class Swipes : public ::testing::TestWithParam<SwipeCase> {};

TEST_P(Swipes, FirstStrokeOfATouchTurnsWhenOneAxisDominatesByAQuarter) {
    const SwipeCase& c = GetParam();
    SwipeArea area;
    // Starts from Down so that an expected Zero can only come from the view sending it, not from a
    // controller left untouched.
    area.joystick->SetInput(Down, false);
    area.Press();
    area.Stroke(c.dx, c.dy);
    EXPECT_EQ(area.Steering(), c.expected);
    // Every analysed frame sends the view's direction, the new one or the old one.
    EXPECT_GE(area.sent, 1);
}

// The larger axis must reach 1.25 times the other, by magnitude: 30 against 20 x 1.25 = 25 turns,
// in either sign, while 25 x 1.25 = 31.25 is out of reach for 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, Swipes,
    ::testing::Values(SwipeCase{"RightOverUp", 30.f, 20.f, Right}, SwipeCase{"LeftOverUp", -30.f, 20.f, Left},
                      SwipeCase{"DownOverRight", 20.f, -30.f, Down},
                      // 30 < 25 x 1.25: no direction; the view's old one (none yet) goes out.
                      SwipeCase{"TooCloseToCall", 30.f, 25.f, Zero}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Swipes, AfterATurnTheSameTouchNeedsAClearerStroke) {
    SwipeArea area;
    area.Press();
    area.Stroke(30.f, 20.f);
    ASSERT_EQ(area.Steering(), Right);
    // 30 up against 20 left is no turn at 70 %, also once 100 ms of the touch have passed.
    area.Stroke(-20.f, 30.f, 6);
    EXPECT_EQ(area.Steering(), Right);
    // Five more make 35 up against the same 20 left, which passes 34. The stroke is judged as a
    // whole, not by its last movement.
    area.Stroke(0.f, 5.f);
    EXPECT_EQ(area.Steering(), Up);
    // A new touch starts with the first thresholds and re-sends the last swipe until it turns.
    area.Release();
    // Overwrites the controller only, so finding Up again shows that the view re-sent its own last
    // swipe. The pointer doesn't move during these four frames.
    area.joystick->SetInput(Left, false);
    area.Press();
    const int before = area.sent;
    area.loop.StepFrames(4);
    EXPECT_EQ(area.Steering(), Up);
    EXPECT_GE(area.sent - before, 2);
}

TEST(Keys, HeldKeysSteerInTheirOrderOfPrecedence) {
    SwipeArea area;
    // A set keeps no order of pressing, so the winner is decided by the view's precedence alone: W
    // over D here, S over A next.
    area.keys = {Key::W, Key::D};
    area.loop.Step();
    EXPECT_EQ(area.Steering(), Up);
    area.keys = {Key::S, Key::A};
    area.loop.Step();
    EXPECT_EQ(area.Steering(), Down);
    area.keys = {Key::LeftArrow};
    area.loop.Step();
    EXPECT_EQ(area.Steering(), Left);
    area.keys = {Key::RightArrow};
    const int before = area.sent;
    area.loop.StepFrames(3);
    EXPECT_EQ(area.Steering(), Right);
    // A held key is sent on each frame, not just when it changes: three frames, three
    // notifications.
    EXPECT_EQ(area.sent - before, 3);
    // Keys never change the swipe direction.
    EXPECT_EQ(area.view->SwipeVector(), Zero);
}

TEST(Keys, InputIsDroppedWhileTheBoardRefusesInteraction) {
    SwipeArea area;
    auto context = std::make_shared<QuillonGameContext>();
    area.joystick->SetContext(context);
    auto restriction = std::make_shared<BoardInteractionRestriction>();
    context->AddRestriction(restriction);
    area.keys = {Key::W};
    area.loop.Step();
    EXPECT_EQ(area.Steering(), Zero);
    // Refused input isn't turned into a zero vector; no notification goes out at all. The key
    // stays held, so steering resumes on the first frame after the restriction is removed.
    EXPECT_EQ(area.sent, 0);
    context->RemoveRestriction(restriction);
    area.loop.Step();
    EXPECT_EQ(area.Steering(), Up);
}

using Hits = std::optional<std::vector<Engine::UI::RaycastResult>>;

struct TapCase {
    const char* name;
    bool eventSystem;
    int hitLayer;  // -1: nothing hit
    bool reaches;
};

class BoardTaps : public ::testing::TestWithParam<TapCase> {};

TEST_P(BoardTaps, OnlyTheUILayerOrAMissingEventSystemKeepsAPressOffTheBoard) {
    const TapCase& c = GetParam();
    Engine::Runtime::TestLoop loop;
    auto& scenes = Engine::Scene::SceneManager::Instance();
    scenes.Reset();
    auto hitObject = GameObject::Create("Hit");
    if (c.hitLayer >= 0) hitObject->SetLayer(c.hitLayer);
    auto raycast = std::make_shared<BoardRaycastManager>([&](Vec2) -> Hits {
        // An empty optional means there is no event system, while an empty list means one exists
        // and hit nothing. The first blocks the press, the second lets it through.
        if (!c.eventSystem) return std::nullopt;
        std::vector<Engine::UI::RaycastResult> hits;
        if (c.hitLayer >= 0) hits.push_back({hitObject, nullptr, c.hitLayer, 0});
        return hits;
    });
    auto board = GameObject::Create("Board")->AddComponent<Engine::Render::Tilemap>();
    // Two tiles span the cells from (0, 0) to (2, 1). With unit cells the press at (1.5, 1.2)
    // falls in cell (1, 1), which has no tile, and still counts: the enclosing rectangle decides,
    // not the single tile.
    board->SetTile({0, 0, 0}, BoardTemplates::FloorTile());
    board->SetTile({2, 1, 0}, BoardTemplates::FloorTile());
    auto tap = GameObject::Create("Tap")->AddComponent<BoardTapLayer>();
    tap->SetRaycastManager(raycast);
    tap->SetArea(board);
    std::vector<Engine::Scene::Vec3> taps;
    tap->OnTap().Add([&](Engine::Scene::Vec3 world) { taps.push_back(world); });
    // Without a camera the screen point is the world point.
    tap->Press({1.5f, 1.2f});
    tap->Press({5.f, 5.f});  // off the board
    // The press at (5, 5) must add nothing in any case, so one tap is the most that can arrive.
    EXPECT_EQ(taps.size(), c.reaches ? 1u : 0u);
    scenes.Reset();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoardTaps,
    ::testing::Values(TapCase{"NoEventSystem", false, -1, false}, TapCase{"NothingHit", true, -1, true},
                      TapCase{"UILayerHit", true, BoardRaycastManager::NameToLayer("UI"), false},
                      TapCase{"OtherLayerHit", true, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
