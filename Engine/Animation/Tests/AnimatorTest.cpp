/*
 * Drives an Animator through a small view controller and checks its states, events, parameters and
 * resets. The fixture builds one animator on a scene object, collects its animation events by
 * name, and shares a journal that records state entries and exits in order. Tests either call
 * Update(0) to take pending changes without spending time, or step the test loop in fixed frames
 * so that clip times come out as simple fractions. Since nothing is initialized before the first
 * update, a test may request a state before the default one is ever entered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/StateMachineBehaviour.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Task.h"

using namespace Engine::Animation;
using Engine::Scene::GameObject;

namespace {

// Seconds per step. Five steps reach the Half event at 0.25 and ten reach the end of the 0.5 s
// Show clip.
constexpr float Frame = 0.05f;

// Notes state entries and exits as "enter:<state>" / "exit:<state>".
class Journal : public StateMachineBehaviour {
public:
    void OnStateEnter(Animator&, const AnimatorStateInfo& state, int) override {
        lines.push_back("enter:" + state.name);
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& state, int) override {
        lines.push_back("exit:" + state.name);
    }
    std::vector<std::string> lines;
};

// A view controller: Idle, a "Show" trigger into a 0.5 s Show clip with two events, back
// to Idle when it ends; a "Locked" bool into Locked and out again.
std::shared_ptr<AnimatorController> ViewController(const std::shared_ptr<Journal>& journal) {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "View";
    // Level defaults to 2, which satisfies the "greater than 1" condition below, so by default the
    // Locked bool alone decides that transition.
    controller->parameters = {{"Show", AnimatorParameterType::Trigger},
                              {"Hide", AnimatorParameterType::Trigger},
                              {"Locked", AnimatorParameterType::Bool},
                              {"Level", AnimatorParameterType::Int, 2.f}};
    AnimatorLayer base;
    base.name = "Base";
    base.defaultState = "Idle";
    // The same journal is attached to all four states, so its lines give one ordered history
    // across them. Idle has no clip.
    base.states = {
        {"Idle", std::nullopt, 1.f, {journal}},
        {"Show",
         AnimationClip{"ViewShow", 0.5f, false, {{0.25f, "Half"}, {0.5f, "ShowFinished"}}},
         1.f,
         {journal}},
        {"Hide", AnimationClip{"ViewHide", 0.2f, false, {}}, 1.f, {journal}},
        {"Locked", AnimationClip{"ViewLocked", 1.f, true, {{0.f, "Pulse"}}}, 1.f, {journal}},
    };
    // The first two name no source state. Show returns to Idle without a condition, at exit time
    // 1, the end of its clip. No transition starts from Hide by name, so Hide stays current after
    // its clip ends, which the disabling test relies on.
    base.transitions = {
        {"", "Show", {{"Show", AnimatorCondition::Mode::If}}},
        {"", "Hide", {{"Hide", AnimatorCondition::Mode::If}}},
        {"Show", "Idle", {}, true, 1.f},
        {"Idle",
         "Locked",
         {{"Locked", AnimatorCondition::Mode::If}, {"Level", AnimatorCondition::Mode::Greater, 1.f}}},
        {"Locked", "Idle", {{"Locked", AnimatorCondition::Mode::IfNot}}},
    };
    controller->layers.push_back(std::move(base));
    return controller;
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        // Has to come before the object is created, so that each test starts from a reset scene
        // manager.
        Engine::Scene::SceneManager::Instance().Reset();
        journal = std::make_shared<Journal>();
        object = GameObject::Create("view");
        animator = object->AddComponent<Animator>(ViewController(journal));
        animator->AnimationEventRaised.Add([this](const AnimationEventInfo& e) { events.push_back(e.name); });
    }
    void TearDown() override { Engine::Scene::SceneManager::Instance().Reset(); }

    std::string Current() const { return animator->GetCurrentAnimatorStateInfo(0).name; }

    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Journal> journal;
    std::shared_ptr<GameObject> object;
    std::shared_ptr<Animator> animator;
    std::vector<std::string> events;
};

// Takes the source by value, so the coroutine frame keeps it alive while suspended. notes is a
// bare pointer and must outlive the task.
Engine::Tasks::Task<> WaitForEvent(std::shared_ptr<Engine::Tasks::CompletionSource<>> source,
                                   std::vector<std::string>* notes) {
    co_await source->Task();
    notes->push_back("resumed");
}

}  // namespace

TEST_F(AnimatorTest, ATriggerPlaysItsStateWhoseEventsFireAtTheirClipTimes) {
    EXPECT_FALSE(animator->IsInitialized());
    // The first update initializes the animator and enters the default state; a zero step does so
    // without advancing time.
    animator->Update(0.f);
    EXPECT_TRUE(animator->IsInitialized());
    EXPECT_EQ(Current(), "Idle");

    animator->SetTrigger("Show");
    animator->Update(0.f);  // the transition is taken now
    auto state = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(state.IsName("Show"));
    EXPECT_EQ(state.length, 0.5f);
    EXPECT_EQ(state.shortNameHash, Animator::StringToHash("Show"));
    auto clips = animator->GetCurrentAnimatorClipInfo(0);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].clipName, "ViewShow");
    EXPECT_FALSE(animator->GetBool("Show"));  // consumed

    // 0.25 s of a 0.5 s clip gives a normalized time of 0.5.
    loop.StepFrames(5, Frame);  // 0.25 s
    EXPECT_EQ(events, std::vector<std::string>{"Half"});
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    // The event at the very end of the clip must still be raised although the state is left in the
    // same frame.
    loop.StepFrames(5, Frame);  // 0.5 s: the last event, then the exit-time transition
    EXPECT_EQ(events, (std::vector<std::string>{"Half", "ShowFinished"}));
    EXPECT_EQ(Current(), "Idle");
    // The old state's exit is noted before the new state's entry.
    EXPECT_EQ(journal->lines,
              (std::vector<std::string>{"enter:Idle", "exit:Idle", "enter:Show", "exit:Show", "enter:Idle"}));
}

TEST_F(AnimatorTest, AnAnimationEventCompletesAnAwaitingTask) {
    auto shown = std::make_shared<Engine::Tasks::CompletionSource<>>();
    animator->AnimationEventRaised.Add([shown](const AnimationEventInfo& e) {
        if (e.name == "ShowFinished") shown->TrySetResult();
    });
    std::vector<std::string> notes;
    auto task = WaitForEvent(shown, &notes);
    animator->SetTrigger("Show");
    // Nine steps make 0.45 s, short of the event at 0.5. The tenth reaches it, which requires the
    // very first step to take the trigger and already count its time in Show. The waiting
    // coroutine resumes within that same step.
    loop.StepFrames(9, Frame);
    EXPECT_FALSE(task.IsCompleted());
    loop.Step(Frame);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(notes, std::vector<std::string>{"resumed"});
}

TEST_F(AnimatorTest, PlayRestartsFromTheGivenTimeAndKeepsAPlayingStateByDefault) {
    // Requested before the first update, so Idle is never entered and the journal below begins
    // with Show.
    animator->Play("Show", 0, 0.f);
    loop.StepFrames(4, Frame);  // 0.2 s into Show
    animator->Play("Show");     // already playing: goes on
    animator->Update(0.f);
    // 0.2 s of 0.5 s is 0.4: the Play call without a time neither restarted the state nor added a
    // journal line.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-4f);
    animator->Play(Animator::StringToHash("Show"), 0, 0.f);  // restarts, entering again
    animator->Update(0.f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);
    EXPECT_EQ(journal->lines, (std::vector<std::string>{"enter:Show", "exit:Show", "enter:Show"}));
    // The time argument is normalized: 0.5 means 0.1 s into the 0.2 s Hide clip.
    animator->Play("Hide", -1, 0.5f);
    animator->Update(0.f);
    EXPECT_EQ(Current(), "Hide");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);

    Engine::Log::LogCapture capture;
    // An unknown state is logged and does not throw.
    animator->Play("Missing");
    EXPECT_TRUE(capture.Contains("[Animator] Play: state \"Missing\" could not be found"));
}

TEST_F(AnimatorTest, ParametersByNameOrHashDriveConditions) {
    EXPECT_EQ(animator->GetInteger("Level"), 2);
    EXPECT_TRUE(animator->HasParameter(Animator::StringToHash("Show"), AnimatorParameterType::Trigger));
    // The name exists but as a Bool, so the type has to match too.
    EXPECT_FALSE(animator->HasParameter(Animator::StringToHash("Locked"), AnimatorParameterType::Trigger));
    animator->SetTrigger("NotThere");  // ignored
    animator->SetBool(Animator::StringToHash("Locked"), true);
    animator->Update(0.f);
    EXPECT_EQ(Current(), "Locked");
    loop.StepFrames(50, Frame);  // a looping clip raises its event every loop, the first at entry
    // 50 steps make 2.5 s of a 1 s loop, so Pulse at clip time 0 is raised at 0, 1 and 2 s.
    EXPECT_EQ(std::count(events.begin(), events.end(), "Pulse"), 3);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 2.5f, 1e-3f);
    animator->SetBool("Locked", false);
    animator->Update(0.f);
    EXPECT_EQ(Current(), "Idle");
    // Both conditions must hold, so the bool alone no longer leads to Locked.
    animator->SetInteger("Level", 0);
    animator->SetBool("Locked", true);
    animator->Update(0.f);
    EXPECT_EQ(Current(), "Idle");  // Level 0 is not above 1

    // A trigger reset before the animator updates never fires.
    animator->SetTrigger("Show");
    animator->ResetTrigger("Show");
    animator->Update(0.f);
    EXPECT_EQ(Current(), "Idle");
}

TEST_F(AnimatorTest, RebindAndDisablingGoBackToDefaultsUnlessStateIsKept) {
    animator->SetInteger("Level", 7);
    animator->Play("Hide", 0, 0.f);
    animator->Update(0.f);
    // Drops the playing state as well as parameter values: Level goes from 7 back to its default
    // of 2.
    animator->Rebind();
    EXPECT_FALSE(animator->IsInitialized());
    animator->Update(0.f);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_EQ(animator->GetInteger("Level"), 2);

    animator->Play("Hide", 0, 0.f);
    loop.StepFrames(2, Frame);
    // Without the keep option, disabling has the same effect as a rebind, so the animator returns
    // in Idle and not in Hide.
    animator->SetEnabled(false);
    loop.StepFrames(4, Frame);  // disabled: no per-frame updates
    EXPECT_FALSE(animator->IsInitialized());
    animator->SetEnabled(true);
    loop.Step(Frame);
    EXPECT_EQ(Current(), "Idle");

    animator->SetKeepAnimatorStateOnDisable(true);
    animator->Play("Hide", 0, 0.f);
    loop.StepFrames(2, Frame);
    object->SetActive(false);
    loop.StepFrames(4, Frame);
    object->SetActive(true);
    EXPECT_EQ(Current(), "Hide");
    // Two steps before the pause make 0.1 s of 0.2 s. The four steps while inactive must not
    // count, or the time would be past the clip's end.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
}

TEST_F(AnimatorTest, TimeScaleFreezesNormalAnimatorsButNotUnscaledOnes) {
    auto other = GameObject::Create("unscaled");
    auto unscaled = other->AddComponent<Animator>(animator->Controller());
    unscaled->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
    for (auto* a : {animator.get(), unscaled.get()}) {
        // Keeps the "Locked is false" transition from leading straight back to Idle.
        a->SetBool("Locked", true);
        a->Play("Locked", 0, 0.f);
    }
    Engine::Runtime::Time::SetTimeScale(0.f);
    loop.StepFrames(4, Frame);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.f);
    // Four steps of 0.05 s make 0.2 of the 1 s clip, in real time only.
    EXPECT_NEAR(unscaled->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.2f, 1e-4f);
}

TEST_F(AnimatorTest, ControllerSwapStartsOver) {
    animator->Play("Hide", 0, 0.f);
    animator->Update(0.f);
    auto other = std::make_shared<AnimatorController>();
    other->parameters = {{"Go", AnimatorParameterType::Trigger}};
    AnimatorLayer layer;
    layer.name = "Base";
    // The layer names no default state, so the animator is expected to start in its only one.
    layer.states = {{"Only", AnimationClip{"OnlyClip", 2.f, true, {}}, 1.f, {}}};
    other->layers.push_back(layer);
    animator->SetController(other);
    EXPECT_FALSE(animator->IsInitialized());
    EXPECT_EQ(animator->ParameterCount(), 1);
    animator->Update(0.f);
    EXPECT_EQ(Current(), "Only");
    EXPECT_EQ(animator->GetCurrentAnimatorClipInfo(0)[0].length, 2.f);
    EXPECT_EQ(animator->GetLayerIndex("Base"), 0);

    // Without a controller, updates and queries still work: layer 0 reports no clips and there are
    // no layers.
    animator->SetController(nullptr);
    animator->Update(0.f);
    EXPECT_TRUE(animator->GetCurrentAnimatorClipInfo(0).empty());
    EXPECT_EQ(animator->LayerCount(), 0);
}
