/*
 * Checks the tap and drag pointers against a board camera and an interface camera whose worlds
 * differ in scale. The fixture binds both cameras by id and then installs the advisors; the tests
 * show models through the controller and step the loop by hand. Tap tests cover placement,
 * sorting, following and the change from "start" to "push". Drag tests cover the repeating cycle,
 * hiding in different phases and destroying the view. Expected board positions come from the same
 * two-camera conversion that the tap pointer uses.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "Core/UI/Testing/UITesting.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Game/Advisor/AdvisorController.h"
#include "Game/Advisor/AdvisorInstaller.h"
#include "Game/Advisor/DragAdvisor.h"
#include "Game/Advisor/DragAdvisorModel.h"
#include "Game/Advisor/QuillonTapAdvisor.h"
#include "Game/Advisor/QuillonTapAdvisorModel.h"

namespace {

using namespace UITesting;
using Engine::Scene::GameObject;
using Engine::Scene::Vec3;
using Game::Advisor::AdvisorController;
using Game::Advisor::DragAdvisor;
using Game::Advisor::DragAdvisorModel;
using Game::Advisor::QuillonTapAdvisor;
using Game::Advisor::QuillonTapAdvisorModel;

constexpr float Frame = 0.05f;

// The tolerance of 0.01 is in interface units, of which one board unit spans 120.
void ExpectAt(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
    EXPECT_NEAR(actual.z, expected.z, 1e-2f);
}

std::string Playing(const std::shared_ptr<Engine::Animation::SkeletonAnimation>& skeleton) {
    auto entry = skeleton->AnimationState().GetCurrent(0);
    return entry ? entry->AnimationName() : "";
}

// A board camera of 10 world units across and an interface camera of 1080 by 1920, both at
// the origin, so the two worlds differ by a scale and a move of the board camera shows.
class PointerTest : public ::testing::Test, public UIFixture {
protected:
    PointerTest() {
        Engine::Render::SortingLayers::Define({"Default", "Gameplay", "UI"});
        gameplay = GameObject::Create("CameraGameplay")->AddComponent<Engine::Render::Camera>();
        // The orthographic size is half the visible height: 8 gives 16 units high and, at 9:16, 9
        // across, while 960 gives 1920 by 1080. One board unit is thus 1920 / 16 = 120 interface
        // units.
        gameplay->SetOrthographicSize(8.f);
        gameplay->SetAspect(9.f / 16.f);
        ui = GameObject::Create("CameraUI")->AddComponent<Engine::Render::Camera>();
        ui->SetOrthographicSize(960.f);
        ui->SetAspect(9.f / 16.f);
        // Both cameras are bound before a view is created, because the tap pointer looks them up
        // when it is injected and leaves board positions unconverted without them.
        container->Bind<Engine::Render::Camera>().WithId("CameraGameplay").FromInstance(gameplay);
        container->Bind<Engine::Render::Camera>().WithId("CameraUI").FromInstance(ui);
        container->Install<Game::Advisor::AdvisorInstaller>();
        controller = container->Resolve<AdvisorController>();
    }
    ~PointerTest() override { Engine::Render::SortingLayers::Reset(); }

    // Uses the cameras as they stand at the call, so results taken before and after a pan differ.
    Vec3 Converted(Vec3 world) const {
        return ui->ViewportToWorldPoint(gameplay->WorldToViewportPoint(world));
    }
    template <class V>
    std::shared_ptr<V> View() const {
        // Takes the last view found, since a test that shows a second model may still have the
        // first one's view under the canvas.
        auto views = canvas->GetGameObject()->GetComponentsInChildren<V>(true);
        return views.empty() ? nullptr : views.back();
    }

    std::shared_ptr<Engine::Render::Camera> gameplay;
    std::shared_ptr<Engine::Render::Camera> ui;
    std::shared_ptr<AdvisorController> controller;
};

// One way to use the tap pointer: on an anchor or at a fixed point, in board or interface
// coordinates. An empty rotation means 0 degrees.
struct TapCase {
    const char* name;
    bool anchored;
    std::optional<float> rotation;
    bool isUI;
    const char* layer;
    int order;
};

class TapPointerTest : public PointerTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapPointerTest, StandsOnItsTargetWithTheUsersSortingAndFollowsThroughTheCameras) {
    const auto& param = GetParam();
    // The cell exists in the fixed cases too, so that moving it shows that a fixed pointer ignores
    // it.
    auto cell = GameObject::Create("Cell");
    const Vec3 start = param.isUI ? Vec3{200.f, -300.f, 0.f} : Vec3{1.5f, -2.f, 0.f};
    cell->GetTransform()->SetPosition(start);
    auto model = param.anchored
                     ? std::make_shared<QuillonTapAdvisorModel>(cell->GetTransform(), param.rotation,
                                                                param.isUI, param.layer, param.order)
                     : std::make_shared<QuillonTapAdvisorModel>(start, param.rotation, param.isUI,
                                                                param.layer, param.order);
    controller->Show(model);
    ASSERT_TRUE(Finish(model->ShowCompletion()));
    auto view = View<QuillonTapAdvisor>();
    ASSERT_TRUE(view);
    // Evaluated at each call, so after the pan below the same lambda gives the panned result.
    auto expected = [&](Vec3 at) { return param.isUI ? at : Converted(at); };
    ExpectAt(view->GetTransform()->Position(), expected(start));
    EXPECT_NEAR(view->GetTransform()->EulerAngles().z, param.rotation.value_or(0.f), 1e-3f);
    EXPECT_TRUE(view->Canvas()->OverrideSorting());
    EXPECT_EQ(view->Canvas()->SortingLayerName(), param.layer);
    EXPECT_EQ(view->Canvas()->SortingOrder(), param.order);
    EXPECT_EQ(model->UILayer(), Engine::Render::SortingLayers::IndexOf(param.layer));

    // The board camera pans and the target moves: an anchored pointer keeps up, a fixed one
    // stays.
    const Vec3 before = view->GetTransform()->Position();
    // Panning by (0.5, 1) shifts board points the other way on screen. The moved cell at (-1, 3)
    // now converts to (-180, 240); without the pan it would be (-120, 360).
    gameplay->GetTransform()->SetPosition({0.5f, 1.f, -10.f});
    const Vec3 moved = param.isUI ? Vec3{-100.f, 50.f, 0.f} : Vec3{-1.f, 3.f, 0.f};
    cell->GetTransform()->SetPosition(moved);
    loop.Step(Frame);
    ExpectAt(view->GetTransform()->Position(), param.anchored ? expected(moved) : before);

    // A destroyed anchor leaves the pointer where it was.
    const Vec3 last = view->GetTransform()->Position();
    Engine::Scene::DestroyImmediate(cell);
    // Drops the test's last handle too, as the model holds its anchor only weakly.
    cell.reset();
    loop.Step(Frame);
    ExpectAt(view->GetTransform()->Position(), last);
    EXPECT_TRUE(NothingLogged());
}

// The four rows pair anchored and fixed with board and interface space, so UpdatePosition is run
// with both sources and both kinds of coordinates.
INSTANTIATE_TEST_SUITE_P(Users, TapPointerTest,
                         ::testing::Values(TapCase{"BoardCell", true, std::nullopt, false, "Gameplay", 200},
                                           TapCase{"ScreenElement", true, 15.f, true, "UI", -1},
                                           TapCase{"BoardPosition", false, 40.f, false, "UI", 1},
                                           TapCase{"LoseScreenRevive", false, 23.f, true, "UI", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerTest, ATapPointerPlaysStartThenPushAndACancelledModelNeverPushes) {
    // The round without a cancel goes first and proves that twenty steps are enough to reach
    // "push". Only then does staying on "start" in the second round mean that the cancel worked.
    for (bool cancel : {false, true}) {
        auto model =
            std::make_shared<QuillonTapAdvisorModel>(Vec3{}, std::nullopt, true, std::string("UI"), 1);
        controller->Show(model);
        ASSERT_TRUE(Finish(model->ShowCompletion()));
        auto skeleton = View<QuillonTapAdvisor>()->Skeleton();
        EXPECT_EQ(Playing(skeleton), "start");
        if (cancel) model->Destroy();
        for (int i = 0; i < 20; ++i) loop.Step(Frame);
        EXPECT_EQ(Playing(skeleton), cancel ? "start" : "push") << cancel;
        if (!cancel) {
            controller->Hide(model);
            // HideInitiation returns a finished task, so a step of no time is enough for the hide
            // to complete.
            loop.Step(0.f);
            EXPECT_TRUE(model->HideCompletion().IsCompletedSuccessfully());
            EXPECT_EQ(Playing(skeleton), "end");
        }
    }
    EXPECT_TRUE(NothingLogged());
}

TEST_F(PointerTest, ADragPointerPressesDragsFadesPausesAndRepeats) {
    auto model =
        std::make_shared<DragAdvisorModel>(Vec3{-2.f, 0.f, 0.f}, Vec3{2.f, 1.f, 0.f}, "Gameplay", 200);
    controller->Show(model);
    // Waits for ShowInitiation, not ShowCompletion as the other tests here do; the first round
    // then checks the press from its start.
    ASSERT_TRUE(Finish(model->ShowInitiation()));
    auto view = View<DragAdvisor>();
    ASSERT_TRUE(view);
    const Vec3 from = Converted({-2.f, 0.f, 0.f});
    const Vec3 to = Converted({2.f, 1.f, 0.f});
    ExpectAt(view->StartPosition(), from);
    ExpectAt(view->TargetPosition(), to);
    // Converted once: a later camera move changes nothing.
    gameplay->GetTransform()->SetPosition({3.f, 3.f, -10.f});

    auto skeleton = view->Skeleton();
    const float press = skeleton->AnimationDuration("start");
    // The way runs from (-240, 0) to (240, 120), about 494.8 interface units. The speed therefore
    // counts interface units, not board units.
    const float move = Vec3::Distance(from, to) / view->Speed();
    // The second round repeats the same checks, which shows that the cycle itself restores the
    // alpha, the trail, the circle and the start position.
    for (int round = 0; round < 2; ++round) {
        loop.Step(0.f);
        EXPECT_EQ(Playing(skeleton), "start");
        EXPECT_TRUE(view->CircleEffect()->ActiveSelf());
        EXPECT_TRUE(view->Trail()->ActiveSelf());
        EXPECT_FLOAT_EQ(view->CanvasGroup()->Alpha(), 1.f);
        ExpectAt(view->GetTransform()->Position(), from);
        // One step runs just past the end of the press and a second small one gives the next phase
        // a frame to begin.
        loop.Step(press + 0.01f);
        loop.Step(0.01f);
        EXPECT_EQ(Playing(skeleton), "drag");
        EXPECT_FALSE(view->CircleEffect()->ActiveSelf());
        // A sine ease-out: past the middle of the way at half the time.
        loop.Step(move / 2.f);
        const float done = Vec3::Distance(from, view->GetTransform()->Position()) / Vec3::Distance(from, to);
        // A sine ease-out has covered sin(45°), about 0.707 of the way, at half time. The bounds
        // leave room for the extra 0.01 steps and still rule out linear movement, which would be
        // near 0.5.
        EXPECT_GT(done, 0.6f);
        EXPECT_LT(done, 0.8f);
        loop.Step(move / 2.f + 0.01f);
        loop.Step(0.01f);
        ExpectAt(view->GetTransform()->Position(), to);
        EXPECT_FLOAT_EQ(view->CanvasGroup()->Alpha(), 0.f);
        EXPECT_FALSE(view->Trail()->ActiveSelf());
        // Just short of the pause's end the pointer must still be invisible. The remaining 0.1
        // finishes the pause, so the next round opens on a new press.
        loop.Step(DragAdvisor::Pause - 0.1f);
        EXPECT_FLOAT_EQ(view->CanvasGroup()->Alpha(), 0.f);
        loop.Step(0.1f);
    }
    EXPECT_TRUE(NothingLogged());
}

// The parameter is the time between the completed show and the hide.
class DragHideTest : public PointerTest, public ::testing::WithParamInterface<float> {};

TEST_P(DragHideTest, HidingStopsTheLoopAtOnceAndPlaysEnd) {
    auto model =
        std::make_shared<DragAdvisorModel>(Vec3{-2.f, 0.f, 0.f}, Vec3{2.f, 1.f, 0.f}, "Gameplay", 200);
    controller->Show(model);
    ASSERT_TRUE(Finish(model->ShowCompletion()));
    auto view = View<DragAdvisor>();
    auto skeleton = view->Skeleton();
    loop.Step(GetParam());
    controller->Hide(model);
    // No time passes, so the loop has to stop because of the hide itself, not because its current
    // phase ran out.
    loop.Step(0.f);
    EXPECT_FALSE(view->IsLooping());
    EXPECT_EQ(Playing(skeleton), "end");
    ASSERT_TRUE(Finish(model->HideCompletion()));
    const Vec3 at = view->GetTransform()->Position();
    // Sixty steps add up to 3, twice the latest hide time, which gives a loop that was still alive
    // time to restart an animation or move the view.
    for (int i = 0; i < 60; ++i) loop.Step(Frame);
    EXPECT_EQ(Playing(skeleton), "end");
    ExpectAt(view->GetTransform()->Position(), at);
    EXPECT_TRUE(NothingLogged());
}

// During the press, the drag and the pause.
INSTANTIATE_TEST_SUITE_P(Phases, DragHideTest, ::testing::Values(0.1f, 0.6f, 1.5f));

TEST_F(PointerTest, ADragPointerDestroyedWithItsViewEndsItsLoop) {
    auto model = std::make_shared<DragAdvisorModel>(Vec3{}, Vec3{1.f, 1.f, 0.f}, "Gameplay", 200);
    controller->Show(model);
    ASSERT_TRUE(Finish(model->ShowCompletion()));
    // A weak handle, so the test itself does not keep the view alive after its object is
    // destroyed.
    std::weak_ptr<DragAdvisor> watch = View<DragAdvisor>();
    Engine::Scene::DestroyImmediate(watch.lock()->GetGameObject());
    for (int i = 0; i < 60; ++i) loop.Step(Frame);
    // Both outcomes pass: the view is already freed, or something still holds it but its loop has
    // ended.
    if (auto view = watch.lock()) {
        EXPECT_FALSE(view->IsLooping());
    }
    EXPECT_TRUE(NothingLogged());
}

}  // namespace
