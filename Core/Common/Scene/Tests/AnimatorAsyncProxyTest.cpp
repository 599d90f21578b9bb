/*
 * Checks when the tasks handed out by an animator proxy complete, are cancelled or stay pending.
 * The fixture builds one object carrying an animator and its proxy, and a test loop moves time in
 * fixed steps. In some tests the controller's state behaviours send the awaited events; in others
 * the test raises them by hand. The remaining tests cover clip lengths, rebinding and the debug
 * log lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Common/Scene/AnimationEnterStateEventDispatcher.h"
#include "Core/Common/Scene/AnimationExitStateEventDispatcher.h"
#include "Core/Common/Scene/AnimatorAsyncProxy.h"
#include "Core/Common/Scene/AnimatorExtension.h"
#include "Core/Common/Scene/DebugStateBehaviour.h"
#include "Core/Common/Scene/IAnimatorDebugInfoProvider.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/CancellationTokenSource.h"

using namespace Core::Common;
using namespace Engine::Animation;
using Engine::Scene::GameObject;

namespace CommonTests {
namespace {

// Ten of these steps cover the 0.5 s Show clip.
constexpr float Frame = 0.05f;

// Idle; "Show" into a 0.5 s Show state that reports "ShowFinished" when it is left; "Hide"
// into Hidden, which reports "Hidden" when it is entered.
std::shared_ptr<AnimatorController> NoticeController(std::shared_ptr<StateMachineBehaviour> debug) {
    auto controller = std::make_shared<AnimatorController>();
    controller->parameters = {{"Show", AnimatorParameterType::Trigger},
                              {"Hide", AnimatorParameterType::Trigger},
                              {"Open", AnimatorParameterType::Bool}};
    AnimatorLayer base;
    base.name = "Base";
    base.defaultState = "Idle";
    base.states = {
        {"Idle", std::nullopt, 1.f, {debug}},
        {"Show",
         AnimationClip{"NoticeShow", 0.5f, false, {}},
         1.f,
         {std::make_shared<AnimationExitStateEventDispatcher>("ShowFinished")}},
        {"Hidden",
         AnimationClip{"NoticeHidden", 1.f, true, {}},
         1.f,
         {std::make_shared<AnimationEnterStateEventDispatcher>("Hidden")}},
    };
    // Show goes back to Idle without a condition once its clip has played through, and leaving it
    // is what sends ShowFinished.
    base.transitions = {
        {"", "Show", {{"Show", AnimatorCondition::Mode::If}}},
        {"", "Hidden", {{"Hide", AnimatorCondition::Mode::If}}},
        {"Show", "Idle", {}, true, 1.f},
    };
    controller->layers.push_back(std::move(base));
    return controller;
}

class NoticeInfo final : public Engine::Scene::Component, public IAnimatorDebugInfoProvider {
public:
    std::string DebugInfo() const override { return "notice 7"; }
};

class AnimatorAsyncProxyTest : public ::testing::Test {
protected:
    AnimatorAsyncProxyTest() {
        Engine::Scene::SceneManager::Instance().Reset();
        object = GameObject::Create("Notice");
        animator =
            object->AddComponent<Animator>(NoticeController(std::make_shared<DebugStateBehaviour>("idle")));
        proxy = object->AddComponent<AnimatorAsyncProxy>();
    }
    ~AnimatorAsyncProxyTest() override { Engine::Scene::SceneManager::Instance().Reset(); }

    // Declared first, so it exists before the constructor body creates the components and is
    // destroyed after the pointers below.
    Engine::Runtime::TestLoop loop;
    std::shared_ptr<GameObject> object;
    std::shared_ptr<Animator> animator;
    std::shared_ptr<AnimatorAsyncProxy> proxy;
};

TEST_F(AnimatorAsyncProxyTest, ATriggerFinishesWhenItsStateReportsTheEvent) {
    auto shown = proxy->SetTrigger("Show", "ShowFinished");
    // Five steps make 0.25 s, half of the clip, so Show is still running. The six steps that
    // follow bring the total to 0.55 s, past its end.
    loop.StepFrames(5, Frame);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Show");
    EXPECT_FALSE(shown.IsCompleted());
    loop.StepFrames(6, Frame);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_FALSE(proxy->IsWaiting("ShowFinished"));

    // Hidden reports on entry, not on exit, so a single step is enough. The trigger is passed as a
    // hash here, and by name above.
    auto hidden = proxy->SetTrigger(Animator::StringToHash("Hide"), "Hidden");
    loop.Step(Frame);
    EXPECT_TRUE(hidden.IsCompletedSuccessfully());
}

TEST_F(AnimatorAsyncProxyTest, ASecondRunCompletesTheFirst) {
    auto first = proxy->Wait("Landed");
    auto second = proxy->Wait("Landed");
    // A new wait for the same event name finishes the earlier task as a success, not as a
    // cancellation, so its caller carries on. Only the second task is left to receive the event.
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_FALSE(second.IsCompleted());
    proxy->TriggerEvent("Landed");
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    proxy->TriggerEvent("Landed");  // nobody waits: nothing happens
    EXPECT_FALSE(proxy->IsWaiting("Landed"));
}

TEST_F(AnimatorAsyncProxyTest, DisablingCancelsRunButNotWaitEvent) {
    auto run = proxy->Wait("A");
    auto waiting = proxy->WaitEvent("B");
    proxy->SetEnabled(false);
    // Wait is bound to the proxy being enabled and WaitEvent is not: B stays pending through the
    // disabling and can still be completed while the proxy is off.
    EXPECT_TRUE(run.IsCanceled());
    EXPECT_FALSE(waiting.IsCompleted());
    proxy->TriggerEvent("B");
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());

    // Enabled again with a fresh disable cancellation.
    proxy->SetEnabled(true);
    auto again = proxy->Wait("A");
    EXPECT_FALSE(again.IsCompleted());
    proxy->TriggerEvent("A");
    EXPECT_TRUE(again.IsCompletedSuccessfully());
}

TEST_F(AnimatorAsyncProxyTest, AMissingTriggerCompletesAtOnceAndSetsNothing) {
    EXPECT_FALSE(proxy->HasTrigger("Bounce"));
    EXPECT_FALSE(proxy->HasTrigger("Open"));  // a bool, not a trigger
    EXPECT_TRUE(proxy->HasTrigger("Show"));
    auto task = proxy->SetTrigger("Bounce", "ShowFinished");
    // The controller has no Bounce trigger, so ShowFinished might not come at all; the task is
    // therefore already complete on return and no wait stays registered.
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(proxy->IsWaiting("ShowFinished"));
}

TEST_F(AnimatorAsyncProxyTest, AnInactiveAnimatorCompletesAtOnceWithoutTheInstruction) {
    object->SetActive(false);
    bool ran = false;
    auto task = proxy->Run("X", [&](Animator&) { ran = true; });
    // With the object inactive, Run skips the instruction and returns a finished task, so callers
    // are not left waiting for an event from an animator that does not advance.
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(ran);
    EXPECT_FALSE(proxy->IsWaiting("X"));
}

TEST_F(AnimatorAsyncProxyTest, ACallerCancellationLeavesTheSourceForTheNextRun) {
    Engine::Tasks::CancellationTokenSource cancel;
    auto first = proxy->SetBool("Open", true, "Opened", cancel.Token());
    EXPECT_TRUE(animator->GetBool("Open"));
    cancel.Cancel();
    EXPECT_TRUE(first.IsCanceled());
    // The token cancels the caller's task alone. The wait for Opened stays registered, and the
    // next run with that name must still start pending and complete normally.
    EXPECT_TRUE(proxy->IsWaiting("Opened"));

    auto second = proxy->SetInteger("Open", 0, "Opened");
    EXPECT_FALSE(second.IsCompleted());
    // The enter-event handler completes the same waits that TriggerEvent does.
    proxy->OnAnimationEnterState("Opened");
    EXPECT_TRUE(second.IsCompletedSuccessfully());

    Engine::Tasks::CancellationTokenSource stop;
    auto waiting = proxy->WaitEvent("Never", stop.Token());
    stop.Cancel();
    EXPECT_TRUE(waiting.IsCanceled());
}

TEST_F(AnimatorAsyncProxyTest, PlayRestartsTheStateFromItsStart) {
    animator->Play("Hidden");
    // Four steps make 0.2 s of a 1 s clip, which puts the normalized time well above the 0.1
    // checked next.
    loop.StepFrames(4, Frame);
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.1f);
    auto played = proxy->Play("Hidden", "Hidden", 0);
    // A zero-length update processes the restart without advancing time, so the normalized time
    // stays near 0. Entering Hidden again also sends the event that completes the task.
    animator->Update(0.f);
    EXPECT_LT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1e-4f);
    EXPECT_TRUE(played.IsCompletedSuccessfully());
}

TEST_F(AnimatorAsyncProxyTest, ClipLengthsAndRebinding) {
    animator->Play("Show");
    EXPECT_FLOAT_EQ(AnimatorExtension::GetClipLength(*animator, 0, 0), 0.5f);
    EXPECT_EQ(AnimatorExtension::GetClipTimespan(*animator, 0, 0), std::chrono::milliseconds(500));
    // Show holds a single clip and the controller a single layer, so clip index 1, clip index -1
    // and layer 3 are all out of range.
    EXPECT_THROW(AnimatorExtension::GetClipLength(*animator, 0, 1), std::out_of_range);
    EXPECT_THROW(AnimatorExtension::GetClipLength(*animator, 0, -1), std::out_of_range);
    EXPECT_THROW(AnimatorExtension::GetClipLength(*animator, 3, 0), std::out_of_range);

    AnimatorExtension::RebindAndReset(*animator);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Idle");

    // On an active object the rebind ends in the default state, as checked above; on an inactive
    // one the animator stays uninitialized.
    object->SetActive(false);
    AnimatorExtension::RebindAndReset(*animator);
    EXPECT_FALSE(animator->IsInitialized());  // only rebound
}

TEST_F(AnimatorAsyncProxyTest, TheDebugBehaviourLogsEntersAndExits) {
    object->AddComponent<NoticeInfo>();
    Engine::Log::LogCapture log;
    // The capture must exist before this update, which enters Idle. The second update consumes the
    // trigger and leaves Idle. Show has no debug behaviour, so its entry adds no third line.
    animator->Update(0.f);
    animator->SetTrigger("Show");
    animator->Update(0.f);
    auto lines = log.Texts(Engine::Log::Level::Info);
    ASSERT_EQ(lines.size(), 2u);
    // Only the start and end of each line are compared, which leaves the rest of the state's own
    // text open.
    EXPECT_TRUE(lines[0].starts_with("[DebugStateBehaviour]: Enter state Idle")) << lines[0];
    EXPECT_TRUE(lines[0].ends_with(" (idle) (notice 7)")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("[DebugStateBehaviour]: Exit state Idle")) << lines[1];
}

}  // namespace
}  // namespace CommonTests
