/*
 * Drives a controller through a test loop and checks where the camera ends up, which spline keys a
 * release builds and how many events go out. CameraRig joins screen, camera, container and
 * dispatcher, and ScrollRecorder listens on that dispatcher and counts. A typical test starts a
 * gesture or an animation, runs frames in which the clock advances before the controller ticks,
 * and then reads the camera. Screen, scenes and tweens are shared by the whole process, so the rig
 * clears them in its destructor to keep one test from leaking into the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventHandler.h"
#include "Core/Events/HandlerClass.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Json/Json.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Container/Container.h"
#include "Engine/Random/Random.h"
#include "Engine/Render/Screen.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Testing/TestPaths.h"
#include "Engine/Tween/TweenManager.h"
#include "Game/CameraController/CameraController.h"
#include "Game/CameraController/ScrollEvent.h"

using namespace Game::CameraController;
using Engine::Scene::Vec2;
using Engine::Scene::Vec3;

namespace {

class ScrollRecorder : public Core::Events::HandlesEvents<ScrollRecorder> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<ScrollRecorder>& t) {
        t.On(ScrollEvent::PERFORMED, &ScrollRecorder::Record)
            .On(ScrollEvent::COMPLETED, &ScrollRecorder::Record);
    }
    void Record(ScrollEvent& event) {
        if (event.Type() == ScrollEvent::COMPLETED)
            ++completed;
        else
            ++performed;
        // Runs after the counting, so a hook sees the new totals. The check matters because
        // calling an empty std::function throws.
        if (onEvent) onEvent();
    }
    int performed = 0, completed = 0;
    std::function<void()> onEvent;
};

// A 1080 by 1920 screen over a world of ±20 (or wider), the camera at the origin showing 5
// units up and down.
struct CameraRig {
    explicit CameraRig(float half = 20.f) {
        scenes.Reset();
        // At size 5 the view is 10 units over 1920 pixels, about 0.0052 units per pixel, and 10 x
        // 0.5625 = 5.625 units wide. The distances expected in the tests follow from this scale.
        Engine::Render::Screen::SetSize(1080, 1920);
        auto object = Engine::Scene::GameObject::Create("Camera");
        camera = object->AddComponent<Engine::Render::Camera>();
        // The dispatcher and the camera must be bound before the controller is resolved, because
        // its injection asks for both.
        container->Bind<Core::Events::EventDispatcher>().FromInstance(dispatcher);
        container->Bind<Engine::Render::Camera>().WithId("CameraGameplay").FromInstance(camera);
        container->Bind<CameraController>().AsSingle();
        controller = container->Resolve<CameraController>();
        std::shared_ptr<Core::Events::IEventHandlerOwner> owner = recorder;
        // Registers every handler the recorder declares, so both event types reach Record without
        // being named again here.
        owner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
            dispatcher->AddListener(Core::Events::EventHandler(owner, "Project", method));
        });
        // Off by default. Without it a released drag neither glides nor springs back, and the
        // tests that read the position splines would find no keys.
        controller->Settings.SplineScroll = true;
        controller->Initialize({-half, -half}, {half, half}, {0.f, 0.f, -10.f},
                               Engine::Scene::Bounds{{0.f, 0.f, 0.f}, {half, half, 0.f}}, 5.f);
        loop.Step();
    }
    // The container goes first, while the camera's scene and any running tweens still exist.
    ~CameraRig() {
        container->Teardown();
        Engine::Tween::TweenManager::Instance().Clear();
        scenes.Reset();
        Engine::Render::Screen::Reset();
    }
    // One frame of the loop with the controller's tick.
    void Frame() {
        loop.Step(dt);
        controller->Tick();
    }
    // Runs whole frames, so the covered time can pass the requested one by a fraction of a frame.
    // Callers wait a little longer than the animation they expect to end, such as 1.1 s for a
    // spring of 1 s.
    void Frames(float seconds) {
        for (float t = 0.f; t < seconds; t += dt) Frame();
    }
    Vec3 Position() const { return camera->GetTransform()->Position(); }
    // A drag from the screen centre by `pixels` per frame, held still for `still` frames at the end.
    void Drag(Vec2 pixels, int frames, int still) {
        Vec3 at{540.f, 960.f, 0.f};
        controller->BeginDrag(at);
        for (int i = 0; i < frames + still; ++i) {
            if (i < frames) at = at + Vec3{pixels.x, pixels.y, 0.f};
            // Frame() does not fit here, because the finger has to move between the clock's step
            // and the controller's tick.
            loop.Step(dt);
            controller->UpdateDrag(at);
            controller->Tick();
        }
        // No frame passes between the last tick and the release, so with no still frames the
        // finger's last motion counts as its speed.
        controller->EndDrag();
    }

    static constexpr float dt = 1.f / 60.f;
    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager& scenes = Engine::Scene::SceneManager::Instance();
    std::shared_ptr<Engine::Container::Container> container = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher =
        std::make_shared<Core::Events::EventDispatcher>();
    std::shared_ptr<ScrollRecorder> recorder = std::make_shared<ScrollRecorder>();
    std::shared_ptr<Engine::Render::Camera> camera;
    std::shared_ptr<CameraController> controller;
};

// Pairs hold the position first and the time second. They are copies, so a test can keep them and
// compare after the curve has changed.
std::vector<std::pair<float, float>> Keys(const Tools::Splines::CatmullRomSplineFloat& curve) {
    std::vector<std::pair<float, float>> keys;
    for (const auto& point : curve.Points()) keys.emplace_back(point.Position, point.Time);
    return keys;
}

}  // namespace

TEST(CameraSoftClamp, ShowsAnOvershootPastThePaddingAsARubberBand) {
    struct Case {
        // For x = -10 the overshoot is 10 and the padding 2, giving -2 x 10 / 12 = -1.67; x = 20
        // mirrors it to 11.67. At -1e30 the ratio rounds to 1, so the result reaches the hard
        // bound of -2 but does not pass it.
        float x, expected;
    };
    // Resting bounds 0 and 10, hard ones -2 and 12.
    for (const Case& c : {Case{-10.f, -2.f * 10.f / 12.f}, Case{5.f, 5.f},
                          Case{20.f, 10.f + 2.f * 10.f / 12.f}, Case{-1e30f, -2.f}}) {
        float x = c.x;
        CameraController::SoftClamp(x, 0.f, -2.f, 10.f, 12.f);
        EXPECT_NEAR(x, c.expected, 1e-4f) << c.x;
    }
    // Without a margin the resting bound holds.
    float x = -3.f;
    // Equal soft and hard bounds make the padding 0, so an overshoot of 4 shows as 0 x 4 / (0 + 4)
    // = 0 and the result is exactly 1.
    CameraController::SoftClamp(x, 1.f, 1.f, 4.f, 4.f);
    EXPECT_EQ(x, 1.f);
}

TEST(CameraController, AStillReleaseRestsInsideTheLimitsAndSpringsBackFromPastThem) {
    CameraRig rig;
    rig.Drag({0.f, 0.f}, 0, 5);
    EXPECT_FALSE(rig.controller->PositionSplineX().IsActive());
    EXPECT_FALSE(rig.controller->PositionSplineY().IsActive());

    // Far to the left: the view shows the rubber band, then comes back within a second.
    rig.Drag({100.f, 0.f}, 40, 6);
    const float rest = rig.controller->ClampPosition(rig.Position(), false).x;
    // 40 frames of 100 pixels come to about 20.8 units, more than the 20 from the centre to the
    // world's edge, so the drag is sure to end beyond the resting bound.
    ASSERT_LT(rig.Position().x, rest);
    EXPECT_TRUE(rig.controller->IsPositionOutsideBorder(rig.Position()));
    // Six still frames outnumber the four positions the controller remembers, so the release
    // carries no speed. What remains is the spring alone: from the present position at time 0 to
    // the resting one at 1 s.
    const auto keys = Keys(rig.controller->PositionSplineX());
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0], std::make_pair(rig.Position().x, 0.f));
    EXPECT_EQ(keys[1], std::make_pair(rest, 1.f));
    rig.Frames(1.1f);
    EXPECT_NEAR(rig.Position().x, rest, 1e-4f);
    EXPECT_FALSE(rig.controller->PositionSplineX().IsActive());
    EXPECT_GT(rig.recorder->performed, 0);
}

TEST(CameraController, AFlingAimsFiftyTimesItsSpeedAheadOrStopsShortAtTheBorder) {
    // The wide world leaves the full glide room, while in the narrow one the border cuts it short.
    for (const float half : {10000.f, 20.f}) {
        SCOPED_TRACE(half);
        CameraRig rig(half);
        rig.Drag({-30.f, 0.f}, 8, 0);
        const auto keys = Keys(rig.controller->PositionSplineX());
        ASSERT_GE(keys.size(), 4u);
        const float last = keys[0].first, pos = keys[1].first;
        // The first two keys are the camera's positions one frame apart, which gives the release
        // speed. 30 pixels are about 0.156 units, or 9.4 units per second, so a full glide would
        // cover some 470 units.
        const float s = std::fabs(pos - last) / CameraRig::dt;
        const float end = keys[3].first, d = std::fabs(end - pos);
        if (half > 1000.f) {
            EXPECT_NEAR(end - pos, 50.f * s, 1e-2f * s);
            EXPECT_EQ(keys.size(), 4u);
        } else {
            EXPECT_LT(d, 50.f * s);
            EXPECT_EQ(keys.size(), 5u);  // and a spring back from the soft limit
        }
        // These keys describe an even slowdown: starting at speed s and stopping after d takes 2d
        // / s, and half of that time covers three quarters of the way. A glide shortened by the
        // border gets a shorter time too, so it still leaves at the finger's speed.
        EXPECT_NEAR(keys[3].second, 2.f * d / s, 1e-4f);
        EXPECT_NEAR(keys[2].second, d / s, 1e-4f);
        EXPECT_NEAR(std::fabs(keys[2].first - pos), 0.75f * d, 1e-2f * d);
    }
}

TEST(CameraController, APinchShowsTheRubberBandOfTheSizeAndSpringsBack) {
    CameraRig rig;
    rig.controller->BeginZoom({340.f, 960.f, 0.f}, {740.f, 960.f, 0.f});
    rig.loop.Step(CameraRig::dt);
    rig.controller->UpdateZoom({40.f, 960.f, 0.f}, {1040.f, 960.f, 0.f});
    // The fingers go from 400 to 1000 pixels apart, so the size asked for is 5 x 400 / 1000 = 2.
    // The resting minimum is 3.84 + 1 = 4.84, the overshoot 2.84, and the padding of 1 shows it as
    // 2.84 / 3.84 = 0.74, leaving about 4.10.
    EXPECT_NEAR(rig.camera->OrthographicSize(), 4.84f - 2.84f / 3.84f, 1e-3f);
    EXPECT_GE(rig.camera->OrthographicSize(), 3.84f);
    rig.controller->EndZoom();
    rig.Frames(1.1f);
    EXPECT_NEAR(rig.camera->OrthographicSize(), 4.84f, 1e-4f);
}

TEST(CameraController, AWheelZoomKeepsThePointerStillAndIgnoresAnotherWhileItAnimates) {
    CameraRig rig;
    const Vec3 pointer{800.f, 1200.f, 0.f};
    // The pointer is off centre on purpose. It lies 260 pixels to the right, 1.35 units at size 5
    // but 1.63 at size 6, so a zoom that did not move the camera as well would miss by about 0.27
    // on x.
    const Vec3 under = rig.controller->GetWorldPosition(pointer);
    rig.controller->SetZoom(1.f, pointer);
    const auto keys = Keys(rig.controller->SizeSpline());
    rig.Frame();
    rig.controller->SetZoom(3.f, pointer);
    EXPECT_EQ(Keys(rig.controller->SizeSpline()), keys);
    rig.Frames(0.6f);
    EXPECT_NEAR(rig.camera->OrthographicSize(), 6.f, 1e-3f);
    const Vec3 now = rig.controller->GetWorldPosition(pointer);
    EXPECT_NEAR(now.x, under.x, 1e-3f);
    EXPECT_NEAR(now.y, under.y, 1e-3f);
}

TEST(CameraController, EveryScrollButANearOneEndsWithExactlyOneCompletion) {
    CameraRig rig;
    // The target is 0.5 away and the minimum distance is 1, so the task is done on return, without
    // a frame or a completion event.
    auto near = rig.controller->ScrollToAsync({0.5f, 0.f, -10.f}, 0.5f, 1.f, Engine::Tween::Ease::InOutQuad);
    EXPECT_TRUE(near.IsCompleted());
    EXPECT_EQ(rig.recorder->completed, 0);

    auto whole = rig.controller->ScrollToAsync({5.f, 5.f, -10.f}, 0.5f, 0.f, Engine::Tween::Ease::InOutQuad);
    EXPECT_TRUE(rig.controller->IsAnimating());
    rig.Frames(0.7f);
    EXPECT_TRUE(whole.IsCompleted());
    EXPECT_EQ(rig.recorder->completed, 1);
    EXPECT_NEAR(rig.Position().x, 5.f, 1e-4f);

    // A scroll cancelled by a newer one: the older ends once and leaves the newer cancellable.
    auto first = rig.controller->ScrollToAsync({-5.f, 0.f, -10.f}, 1.f, 0.f, Engine::Tween::Ease::Linear);
    auto second = rig.controller->ScrollToAsync({0.f, -5.f, -10.f}, 1.f, 0.f, Engine::Tween::Ease::Linear);
    rig.Frames(0.1f);
    EXPECT_TRUE(first.IsCompleted());
    // One completion belongs to the scroll that ran to its end and one to the scroll that was
    // replaced; the newest is still under way and adds the third when cancelled.
    EXPECT_EQ(rig.recorder->completed, 2);
    EXPECT_TRUE(rig.controller->IsAnimating());
    rig.controller->CancelScrollAnimations();
    rig.Frames(0.1f);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(rig.recorder->completed, 3);
    EXPECT_FALSE(rig.controller->IsAnimating());
    // Gestures start again once no animation runs.
    rig.controller->BeginDrag({540.f, 960.f, 0.f});
    EXPECT_TRUE(rig.controller->DragEnabled());
}

TEST(CameraController, ZoomAnimationsStayInsideTheRestingSizes) {
    CameraRig rig;
    auto zoom = rig.controller->ZoomAsync(100.f, 0.3f, Engine::Tween::Ease::Linear);
    // The largest resting size is 19.2 - 1 = 18.2. The target is already clamped when the call
    // returns, before a frame has run.
    EXPECT_NEAR(rig.controller->TargetZoom(), 18.2f, 1e-4f);
    rig.Frames(0.5f);
    EXPECT_TRUE(zoom.IsCompleted());
    EXPECT_NEAR(rig.camera->OrthographicSize(), 18.2f, 1e-4f);
    EXPECT_FALSE(rig.controller->IsAnimating());
}

// Random drags, flings and pinches with frames of 0 and 0.5 s: the camera never leaves its hard limits.
TEST(CameraControllerReliability, NoGestureTakesTheCameraPastItsHardLimits) {
    CameraRig rig;
    // The fixed seed repeats the same gestures on each run, so a failure can be reproduced.
    Engine::Random::SeededRun seeded(7);
    int past = 0, frames = 0;
    for (int gesture = 0; gesture < 60; ++gesture) {
        const float dx = Engine::Random::Range(-300.f, 300.f), dy = Engine::Random::Range(-300.f, 300.f);
        Vec3 a{540.f, 960.f, 0.f}, b{700.f, 1100.f, 0.f};
        const bool pinch = gesture % 3 == 0;
        if (pinch)
            rig.controller->BeginZoom(a, b);
        else
            rig.controller->BeginDrag(a);
        for (int i = 0; i < 10; ++i) {
            // Frame 4 takes no time, where a speed worked out as distance over time would divide
            // by zero. Frame 7 takes half a second, as long as thirty ordinary frames.
            rig.loop.Step(i == 4 ? 0.f : (i == 7 ? 0.5f : CameraRig::dt));
            a = a + Vec3{dx, dy, 0.f};
            // The second finger mirrors the first, so a pinch keeps its midpoint and changes only
            // the distance between the fingers, which may shrink and grow again.
            b = b - Vec3{dx, dy, 0.f};
            if (pinch)
                rig.controller->UpdateZoom(a, b);
            else
                rig.controller->UpdateDrag(a);
            rig.controller->Tick();
        }
        if (pinch)
            rig.controller->EndZoom();
        else
            rig.controller->EndDrag();
        for (int i = 0; i < 40; ++i) {
            rig.Frame();
            const float s = rig.camera->OrthographicSize(), w = s * rig.camera->Aspect();
            const Vec3 p = rig.Position();
            ++frames;
            // The limits hold the view's edges, not its centre, inside the world: at size 5 the
            // centre may reach 20 - 2.81 = 17.19 on x and 15 on y. A frame counts once, however
            // many limits it breaks.
            past += s < 3.84f - 1e-4f || s > 19.2f + 1e-4f || std::fabs(p.x) > 20.f - w + 1e-3f ||
                    std::fabs(p.y) > 20.f - s + 1e-3f;
        }
    }
    std::printf("camera positions past the hard limits: %d of %d frames\n", past, frames);
    EXPECT_EQ(past, 0);
}

// A listener of the camera's moves may tear the controller down while it glides.
TEST(CameraController, AListenerMayDisposeTheControllerItsOwnerHeldAlone) {
    CameraRig rig;
    rig.Drag({-30.f, 0.f}, 8, 0);
    ASSERT_TRUE(rig.controller->PositionSplineX().IsActive());
    // Takes the rig's reference over, so that this local and the container are the owners the
    // listener has to release. The rig's own pointer is null from here on, which rules out its
    // frame and drag helpers.
    auto controller = std::move(rig.controller);
    std::weak_ptr<CameraController> watch = controller;
    // A raw pointer, because calling through another shared one would keep the controller alive
    // and defeat the test.
    CameraController* ticking = controller.get();
    rig.recorder->onEvent = [&] {
        // Another event may still arrive after the first has released the controller.
        if (!controller) return;
        controller->Dispose();
        rig.container->Teardown();
        controller.reset();
    };
    rig.loop.Step(CameraRig::dt);
    ticking->Tick();
    // Tick has to survive losing its last outside owner halfway through, and must not leave a
    // reference behind once it returns.
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(controller, nullptr);
}

// The editor's camera glides after a drag; every other value is the default it is tuned for.
TEST(CameraControllerSettings, TheShippedSettingsHoldTheDefaultsAndGlide) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) +
                       "/Content/CameraController/CameraControllerSettings.json");
    std::stringstream text;
    text << file.rdbuf();
    CameraControllerSettings expected;
    expected.SplineScroll = true;
    // Both sides are parsed, so spacing does not matter, but ordered_json compares the order of
    // keys as well. A file that cannot be opened leaves empty text, on which the parser throws and
    // the test fails.
    EXPECT_EQ(nlohmann::ordered_json::parse(text.str()),
              nlohmann::ordered_json::parse(Core::Json::Json::Serialize(expected)));
}

TEST(CameraController, ScrollsAtTheScreenEdgesInsideItsSafeBounds) {
    struct Case {
        Vec3 at;
        Engine::Scene::Vec3Int direction;
        Vec2 depth;
    };
    // Zones of 0.05 are 54 pixels wide and 96 high. At x = 27 the pointer is halfway into the left
    // one, 1 - 27 / 54 = 0.5. An axis outside its zones reports depth 1 with direction 0, so the
    // depth means something only together with the direction.
    const Case cases[] = {{{540.f, 960.f, 0.f}, {0, 0, 0}, {1.f, 1.f}},
                          {{27.f, 960.f, 0.f}, {-1, 0, 0}, {0.5f, 1.f}},
                          {{1080.f, 1900.f, 0.f}, {1, 1, 0}, {1.f, 1.f - 20.f / 96.f}}};
    Engine::Render::Screen::SetSize(1080, 1920);
    for (const Case& c : cases) {
        const auto found = CameraController::GetAutoscrollDirection({0.05f, 0.05f}, c.at);
        EXPECT_EQ(found.Direction, c.direction) << c.at.x << ", " << c.at.y;
        EXPECT_NEAR(found.Normalized.x, c.depth.x, 1e-4f);
        EXPECT_NEAR(found.Normalized.y, c.depth.y, 1e-4f);
    }
    Engine::Render::Screen::Reset();

    CameraRig rig;
    rig.controller->Settings.AutoscrollSpeed = 6.f;
    rig.controller->AutoscrollProgressiveCurve =
        Engine::Animation::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    rig.controller->BeginAutoScroll({1, 0, 0}, {0.5f, 1.f});
    rig.Frames(1.f);
    // v (1 + f(depth)) per second: 6 x 1.5.
    EXPECT_NEAR(rig.Position().x, 9.f, 0.2f);
    rig.Frames(5.f);
    // Six seconds at 9 units would reach 54, but the safe bounds stop the camera's centre at 20.
    // That is further than a drag may go, whose hard limit at this size is 17.19.
    EXPECT_NEAR(rig.Position().x, 20.f, 1e-4f);
    rig.controller->EndAutoScroll();
    EXPECT_FALSE(rig.controller->IsAutoScroll());
}

TEST(CameraController, PlaysAZoomAndAScrollTogetherAndShakesBackToWhereItWas) {
    CameraRig rig;
    auto animation = rig.controller->CreateAnimation()
                         .ToPosition({4.f, -3.f, -10.f})
                         .WithZoom(8.f)
                         .WithCustomDuration(0.4f)
                         .WithCustomEase(Engine::Tween::Ease::Linear);
    auto played = rig.controller->PlayAnimationAsync(animation);
    rig.Frames(0.6f);
    EXPECT_TRUE(played.IsCompleted());
    EXPECT_NEAR(rig.camera->OrthographicSize(), 8.f, 1e-4f);
    EXPECT_NEAR(rig.Position().x, 4.f, 1e-4f);
    // The scroll reports its end and the zoom does not, so playing both gives a single completion.
    EXPECT_EQ(rig.recorder->completed, 1);

    const Vec3 before = rig.camera->GetTransform()->LocalPosition();
    auto shake = rig.controller->Shake(0.5f, 0.3f, 5.f, 0.3f);
    rig.Frames(0.2f);
    EXPECT_NE(rig.camera->GetTransform()->LocalPosition(), before);
    rig.Frames(0.5f);
    EXPECT_TRUE(shake.IsCompleted());
    // Compared exactly: the shake has to restore the position it started from, and even a small
    // rounding rest would fail.
    EXPECT_EQ(rig.camera->GetTransform()->LocalPosition(), before);

    Engine::Tasks::CancellationTokenSource stop;
    auto stopped = rig.controller->Shake(5.f, 0.3f, 5.f, 0.3f, stop.Token());
    rig.Frames(0.2f);
    stop.Cancel();
    rig.Frames(0.1f);
    // Cancelling ends the task within the next frames instead of after its 5 s, and the camera
    // still returns to its place.
    EXPECT_TRUE(stopped.IsCompleted());
    EXPECT_EQ(rig.camera->GetTransform()->LocalPosition(), before);
}

TEST(CameraController, AnswersWhatTheCameraShows) {
    CameraRig rig;
    const float w = 5.f * rig.camera->Aspect();
    EXPECT_TRUE(rig.controller->IsInCamera(Vec3{0.f, 0.f, 0.f}));
    EXPECT_TRUE(rig.controller->IsInCamera(Vec3{w - 0.01f, -4.99f, 0.f}));
    EXPECT_FALSE(rig.controller->IsInCamera(Vec3{w + 0.01f, 0.f, 0.f}));
    // The second value of a box is its half size: this one starts at w + 1 - 1.5 = w - 0.5, inside
    // the view, though its centre is outside. The next starts at w + 1.5 and misses.
    EXPECT_TRUE(rig.controller->IsInCamera(Engine::Scene::Bounds{{w + 1.f, 0.f, 0.f}, {1.5f, 1.f, 1.f}}));
    EXPECT_FALSE(rig.controller->IsInCamera(Engine::Scene::Bounds{{w + 3.f, 0.f, 0.f}, {1.5f, 1.f, 1.f}}));
    const Vec3 centre = rig.controller->GetViewportPositionOfScreen({540.f, 960.f, 0.f});
    EXPECT_NEAR(centre.x, 0.5f, 1e-4f);
    // The top edge maps to 1, which the point test no longer counts as visible.
    EXPECT_NEAR(rig.controller->GetViewportPosition({0.f, 5.f, 0.f}).y, 1.f, 1e-4f);
    // The view is 2w by 10 units, so its diagonal is the root of 4w² + 100, about 11.5.
    EXPECT_GT(rig.controller->GetCameraDiagonalLength(), std::sqrt(4.f * w * w + 100.f) - 1e-3f);
}
