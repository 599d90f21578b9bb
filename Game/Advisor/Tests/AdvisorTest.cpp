/*
 * Drives the hand and arrow pointers through the controller that the installer provides, on the
 * fixture's canvas and a loop stepped by hand. Each test shows a model, waits for its show to
 * complete, lets time pass or moves the target where that matters, and then checks the view's
 * place, animation or sorting. Arrow anchors are looked up by name in the static AnchorManager,
 * which the fixture clears on both sides of a test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Core/UI/Layout/AnchorManager.h"
#include "Core/UI/Testing/UITesting.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Game/Advisor/AdvisorController.h"
#include "Game/Advisor/AdvisorInstaller.h"
#include "Game/Advisor/ArrowAdvisor.h"
#include "Game/Advisor/ArrowAdvisorModel.h"
#include "Game/Advisor/HandAdvisor.h"
#include "Game/Advisor/HandAdvisorModel.h"

namespace {

using namespace UITesting;
using Core::UI::AnchorManager;
using Engine::Scene::GameObject;
using Engine::Scene::Vec3;
using Game::Advisor::AdvisorController;
using Game::Advisor::AnimationTargetFunc;
using Game::Advisor::AnimationTargetPoint;
using Game::Advisor::ArrowAdvisor;
using Game::Advisor::ArrowAdvisorModel;
using Game::Advisor::HandAdvisor;
using Game::Advisor::HandAdvisorModel;

// One step of simulated time; twenty of them add up to 1.
constexpr float Frame = 0.05f;

void ExpectAt(const std::shared_ptr<Engine::Scene::Transform>& transform, Vec3 expected) {
    auto position = transform->Position();
    EXPECT_NEAR(position.x, expected.x, 1e-3f);
    EXPECT_NEAR(position.y, expected.y, 1e-3f);
    EXPECT_NEAR(position.z, expected.z, 1e-3f);
}

class AdvisorTest : public ::testing::Test, public UIFixture {
protected:
    AdvisorTest() {
        // The registry is static, so an anchor left by an earlier test could otherwise be found
        // here under the same name.
        AnchorManager::ClearAll();
        container->Install<Game::Advisor::AdvisorInstaller>();
        controller = container->Resolve<AdvisorController>();
    }
    ~AdvisorTest() override { AnchorManager::ClearAll(); }

    template <class V>
    std::shared_ptr<V> View() const {
        auto views = canvas->GetGameObject()->GetComponentsInChildren<V>(true);
        return views.empty() ? nullptr : views.front();
    }
    // Names the entry on track 0 and adds " loop" when it repeats, so one comparison covers both
    // the animation and its looping. Gives an empty string when the track has no entry. A hand
    // view with a live skeleton must exist, as neither is checked.
    std::string Playing() const {
        auto entry = View<HandAdvisor>()->Skeleton()->AnimationState().GetCurrent(0);
        return entry ? entry->AnimationName() + (entry->Loop() ? " loop" : "") : "";
    }
    std::shared_ptr<GameObject> Anchor(const std::string& id, Vec3 position) {
        auto object = GameObject::Create(id);
        object->GetTransform()->SetPosition(position);
        AnchorManager::Register(id, object->GetTransform());
        // The fixture's own handle keeps the object alive when a caller ignores the result, as the
        // arrow cases do.
        anchors.push_back(object);
        return object;
    }

    std::shared_ptr<AdvisorController> controller;
    std::vector<std::shared_ptr<GameObject>> anchors;
};

TEST_F(AdvisorTest, AHandStandsOnItsTargetPlaysStartThenPushAndDoesNotFollow) {
    Vec3 target{120.f, -340.f, 7.f};
    // The lambda reads the local by reference, so changing it later changes what the target
    // answers.
    auto model =
        std::make_shared<HandAdvisorModel>(std::make_shared<AnimationTargetFunc>([&] { return target; }));
    model->SetOverrideSorting(true);
    model->SetSortingOrder(12);
    controller->Show(model);
    ASSERT_TRUE(Finish(model->ShowCompletion()));
    auto view = View<HandAdvisor>();
    ASSERT_TRUE(view);
    // The target's z of 7 is dropped: the hand stands in the plane z = 0.
    ExpectAt(view->GetTransform(), {120.f, -340.f, 0.f});
    EXPECT_TRUE(view->Canvas()->OverrideSorting());
    EXPECT_EQ(view->Canvas()->SortingOrder(), 12);
    // The show has completed and "start" is still playing, so completion does not wait for the
    // animation.
    EXPECT_EQ(Playing(), "start");

    // A hand that asked its target again would now move to (500, 500); the last position check
    // rules that out.
    target = {500.f, 500.f, 0.f};
    const float start = view->Skeleton()->AnimationDuration(HandAdvisor::Start);
    // Makes sure the loop below checks at least one frame: its first condition, 0 + 0.05 < start -
    // 0.05, holds only when start is above 0.1.
    ASSERT_GT(start, 2 * Frame);
    float elapsed = 0.f;
    // Stops more than one frame short of the end, so rounding in the summed time cannot tip the
    // last check into "push".
    while (elapsed + Frame < start - Frame) {
        loop.Step(Frame);
        elapsed += Frame;
        ASSERT_EQ(Playing(), "start") << elapsed;
    }
    // At most about two frames of "start" are left here, so three carry the clock past its end.
    loop.Step(3 * Frame);
    EXPECT_EQ(Playing(), "push loop");
    ExpectAt(view->GetTransform(), {120.f, -340.f, 0.f});

    controller->Hide(model);
    // No time passes, yet the hide must complete: it does not wait for "end" to play out.
    loop.Step(0.f);
    EXPECT_TRUE(model->HideCompletion().IsCompletedSuccessfully());
    EXPECT_EQ(Playing(), "end");
    EXPECT_TRUE(NothingLogged());
}

TEST_F(AdvisorTest, AHandWhoseModelIsDestroyedDuringStartNeverPushes) {
    auto model =
        std::make_shared<HandAdvisorModel>(std::make_shared<AnimationTargetPoint>(Vec3{1.f, 2.f, 3.f}));
    controller->Show(model);
    ASSERT_TRUE(Finish(model->ShowCompletion()));
    // Taken before the model is destroyed, so the check below does not depend on finding the view
    // afterwards.
    auto skeleton = View<HandAdvisor>()->Skeleton();
    model->Destroy();
    for (int i = 0; i < 20; ++i) loop.Step(Frame);
    auto entry = skeleton->AnimationState().GetCurrent(0);
    // An empty track passes as well; the one failure is "push" having begun.
    EXPECT_TRUE(!entry || entry->AnimationName() != HandAdvisor::Push);
    EXPECT_TRUE(NothingLogged());
}

// One row of the fallback test: which fallbacks exist and where the arrow should then stand. The
// expected point is not read when both flags are false.
struct ArrowCase {
    const char* name;
    bool defaultAnchor;
    bool target;
    Vec3 expected;
};

class ArrowTargetTest : public AdvisorTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(ArrowTargetTest, AnUnknownAnchorFallsBackToTheDefaultAnchorThenTheTarget) {
    const auto& param = GetParam();
    // A registered anchor far away shows that an unknown id does not simply pick whichever anchor
    // exists.
    Anchor("other", {-900.f, -900.f, 0.f});
    if (param.defaultAnchor) Anchor(AnchorManager::DEFAULT, {30.f, 40.f, 5.f});
    // Rows without a target look up the unregistered id "missing"; the row with one builds its
    // model straight from a point.
    auto model = param.target
                     ? std::make_shared<ArrowAdvisorModel>(
                           std::make_shared<AnimationTargetPoint>(Vec3{-70.f, 80.f, 9.f}), 30.f, false)
                     : std::make_shared<ArrowAdvisorModel>("missing", 30.f, false);
    controller->Show(model);
    ASSERT_TRUE(Finish(model->ShowCompletion()));
    auto view = View<ArrowAdvisor>();
    ASSERT_TRUE(view);
    // The default anchor has z 5 and the point has z 9, but both rows expect 0, so the arrow drops
    // z as the hand does.
    if (param.defaultAnchor || param.target) {
        ExpectAt(view->GetTransform(), param.expected);
    } else {
        // With nothing to point at, the arrow is still shown, at the canvas's own position and
        // with its rotation applied.
        EXPECT_EQ(view->Target(), nullptr);
        ExpectAt(view->GetTransform(), canvas->GetTransform()->Position());
    }
    EXPECT_NEAR(view->GetTransform()->EulerAngles().z, 30.f, 1e-3f);
    EXPECT_FLOAT_EQ(view->CanvasGroup()->Alpha(), 1.f);
}

// gtest appends these names to the test's name, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ArrowTargetTest,
                         ::testing::Values(ArrowCase{"Default", true, false, {30.f, 40.f, 0.f}},
                                           ArrowCase{"Target", false, true, {-70.f, 80.f, 0.f}},
                                           ArrowCase{"Neither", false, false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdvisorTest, AnArrowFollowsAMovingAnchorOnlyWhenAskedTo) {
    for (bool follow : {true, false}) {
        // Each round needs its own id, because the first round's anchor is not unregistered before
        // the second begins.
        auto anchor = Anchor(follow ? "button_follow" : "button_still", {10.f, 20.f, 0.f});
        auto model =
            std::make_shared<ArrowAdvisorModel>(follow ? "button_follow" : "button_still", 0.f, follow);
        controller->Show(model);
        ASSERT_TRUE(Finish(model->ShowCompletion()));
        // The first round's view may still be under the canvas, so the last one found is checked
        // instead of the first that View would return.
        auto view = canvas->GetGameObject()->GetComponentsInChildren<ArrowAdvisor>(true).back();
        anchor->GetTransform()->SetPosition({200.f, 300.f, 0.f});
        loop.Step(Frame);
        ExpectAt(view->GetTransform(), follow ? Vec3{200.f, 300.f, 0.f} : Vec3{10.f, 20.f, 0.f});
        controller->Hide(model);
        ASSERT_TRUE(Finish(model->HideCompletion()));
    }
}

TEST_F(AdvisorTest, AnArrowOnAnAnchorThatIsDestroyedStaysWhereItWas) {
    auto anchor = Anchor("goal", {50.f, 60.f, 0.f});
    auto model = std::make_shared<ArrowAdvisorModel>("goal", 0.f, true);
    controller->Show(model);
    ASSERT_TRUE(Finish(model->ShowCompletion()));
    Engine::Scene::DestroyImmediate(anchor);
    // Both of the test's handles go, the fixture's and the local one, so the arrow cannot lean on
    // an object kept alive here.
    anchors.clear();
    anchor.reset();
    loop.Step(Frame);
    ExpectAt(View<ArrowAdvisor>()->GetTransform(), {50.f, 60.f, 0.f});
    EXPECT_TRUE(NothingLogged());
}

}  // namespace
