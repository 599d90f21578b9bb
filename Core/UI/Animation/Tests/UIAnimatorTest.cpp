/*
 * Runs real animators through the show and hide waits and compares the time each wait takes with
 * the clip lengths. The fixture builds a view whose child parts each carry an animator with a
 * small trigger-driven controller, and a test loop supplies the frames that let the tasks advance.
 * The parameterised cases cover clip length, time scale, several animators, a missing clip and an
 * empty list. Two further tests cover a leftover trigger, and cancelling a wait or destroying the
 * view during one.
 */
#include "Core/UI/Animation/UIAnimator.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/CancellationTokenSource.h"

namespace {

using Engine::Animation::Animator;
using Engine::Animation::AnimatorController;
using Engine::Animation::AnimatorParameterType;
using Engine::Runtime::Time;

// Idle, plus "Shown" and "Hidden" entered from any state by the "Show" and "Hide" triggers;
// a zero length leaves that state without a clip.
Engine::Animation::AnimatorState State(std::string name, float length) {
    Engine::Animation::AnimatorState state;
    state.name = std::move(name);
    if (length > 0.f) state.clip = Engine::Animation::AnimationClip{state.name, length, false, {}};
    return state;
}

// The transition names only its target and one condition on the trigger; everything else keeps the
// engine's defaults.
Engine::Animation::AnimatorTransition OnTrigger(std::string trigger, std::string to) {
    Engine::Animation::AnimatorTransition transition;
    transition.to = std::move(to);
    Engine::Animation::AnimatorCondition condition;
    condition.parameter = std::move(trigger);
    transition.conditions.push_back(condition);
    return transition;
}

// Idle, plus "Shown" and "Hidden" entered from any state by the "Show" and "Hide" triggers;
// a zero length leaves that state without a clip.
std::shared_ptr<AnimatorController> ShowHideController(float showLength, float hideLength = 0.25f) {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"Show", AnimatorParameterType::Trigger, 0.f},
                              {"Hide", AnimatorParameterType::Trigger, 0.f}};
    Engine::Animation::AnimatorLayer layer;
    layer.name = "Base";
    layer.states = {State("Idle", 0.f), State("Shown", showLength), State("Hidden", hideLength)};
    layer.transitions = {OnTrigger("Show", "Shown"), OnTrigger("Hide", "Hidden")};
    controller->layers.push_back(layer);
    return controller;
}

// Scene and time scale are process-wide state, so the scene is reset on both sides of a test and
// the scale is put back to 1 afterwards. Without that, a case run at half speed would slow down
// the tests after it.
class UIAnimatorTest : public ::testing::Test {
protected:
    UIAnimatorTest() { Engine::Scene::SceneManager::Instance().Reset(); }
    ~UIAnimatorTest() override {
        Time::SetTimeScale(1.f);
        Engine::Scene::SceneManager::Instance().Reset();
    }

    // Builds one child part per entry of the list, so an empty list gives a view without
    // animators. The fixture's own pointer holds the view, which is what lets a test destroy and
    // release it on purpose.
    std::shared_ptr<Core::UI::UIAnimator> MakeView(const std::vector<float>& showLengths) {
        view = Engine::Scene::GameObject::CreateUI("View");
        auto uiAnimator = view->AddComponent<Core::UI::UIAnimator>();
        std::vector<std::shared_ptr<Animator>> animators;
        for (float length : showLengths) {
            auto child = Engine::Scene::GameObject::CreateUI("Part", view);
            animators.push_back(child->AddComponent<Animator>(ShowHideController(length)));
        }
        uiAnimator->SetAnimators(animators);
        return uiAnimator;
    }

    // Real seconds stepped until the task completed.
    template <class T>
    double SecondsUntilDone(const Engine::Tasks::Task<T>& task) {
        // Measured in real time, so a wait that runs in scaled time shows up longer when the scale
        // is below 1. The limit of 600 steps makes a task that never completes fail the test
        // instead of hanging it.
        const double start = Time::RealtimeSinceStartup();
        EXPECT_TRUE(loop.StepUntil([&] { return task.IsCompleted(); }, 600));
        return Time::RealtimeSinceStartup() - start;
    }

    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Engine::Scene::GameObject> view;
};

// One row of the table: the clip length for each animator, the time scale and the real seconds
// expected. A 0.5 s clip at scale 0.5 must take 0.5 / 0.5 = 1.0 s.
struct ShowCase {
    const char* name;
    std::vector<float> clipLengths;
    float timeScale;
    double seconds;
};
void PrintTo(const ShowCase& c, std::ostream* os) {
    *os << c.name;
}

class UIAnimatorShowTest : public UIAnimatorTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(UIAnimatorShowTest, ShowWaitsForTheLongestClipInScaledTime) {
    const auto& c = GetParam();
    auto animator = MakeView(c.clipLengths);
    Time::SetTimeScale(c.timeScale);
    auto show = animator->Show();
    const double seconds = SecondsUntilDone(show);
    // Frames are discrete, so a wait may end a little off the exact length; two and a half
    // sixtieths, about 0.042 s, are allowed.
    EXPECT_NEAR(seconds, c.seconds, 2.5 / 60.0);
    for (auto& part : animator->Animators()) EXPECT_EQ(part->GetCurrentAnimatorStateInfo(0).name, "Shown");
}

INSTANTIATE_TEST_SUITE_P(UIAnimator, UIAnimatorShowTest,
                         ::testing::Values(ShowCase{"ClipLength", {0.5f}, 1.f, 0.5},
                                           ShowCase{"HalfTimeScaleTakesTwiceAsLong", {0.5f}, 0.5f, 1.0},
                                           ShowCase{"LongerOfTwoAnimators", {0.25f, 0.75f}, 1.f, 0.75},
                                           ShowCase{"NoClipWaitsOneFrame", {0.f}, 1.f, 1.0 / 60.0},
                                           ShowCase{"NoAnimatorCompletesAtOnce", {}, 1.f, 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIAnimatorTest, HideResetsAPendingShowSoOnlyHideFires) {
    auto uiAnimator = MakeView({0.5f});
    auto animator = uiAnimator->Animators().front();
    animator->Update(0.f);
    animator->SetTrigger("Show");  // set but not yet consumed
    // Hide clears the waiting trigger, sets its own and applies it with a zero-length update, all
    // before it returns. The state can therefore be checked without a single loop step.
    auto hide = uiAnimator->Hide();
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Hidden");
    EXPECT_FALSE(animator->GetTrigger(Core::UI::UIAnimator::SHOW));
    // The 0.25 s is the default hide length of the controller, not the 0.5 s given for the show
    // clip.
    EXPECT_NEAR(SecondsUntilDone(hide), 0.25, 2.5 / 60.0);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Hidden");
}

TEST_F(UIAnimatorTest, CancellingEndsTheWaitAndDestroyingTheViewMidWaitIsSafe) {
    auto uiAnimator = MakeView({0.5f});
    Engine::Tasks::CancellationTokenSource source;
    auto show = uiAnimator->Show(source.Token());
    loop.StepFrames(3);
    source.Cancel();
    loop.Step();
    ASSERT_TRUE(show.IsCompleted());
    EXPECT_TRUE(show.IsCanceled());

    // The running wait does not keep the view: destroying its only owner ends nothing badly.
    std::weak_ptr<Engine::Scene::GameObject> watch = view;
    auto second = uiAnimator->Show();
    // The local pointer to the component has to go too, so that nothing in the test holds on to
    // the view's parts.
    uiAnimator.reset();
    Engine::Scene::Destroy(view);
    view.reset();
    loop.Step();
    EXPECT_TRUE(watch.expired());
    // The second wait still finishes although its view is gone, because the coroutine gave up its
    // animator before it began to wait.
    EXPECT_TRUE(loop.StepUntil([&] { return second.IsCompleted(); }, 60));
}

}  // namespace
