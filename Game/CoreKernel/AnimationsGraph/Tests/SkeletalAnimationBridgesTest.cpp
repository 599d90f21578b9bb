/*
 * Checks how entering an animator state plays a list of skeletal tracks, and how such a list is
 * read from JSON. The fixture builds an animator with a skeleton on a child object. Tests call
 * OnStateEnter by hand and then, where time matters, update the skeleton directly. Event handlers
 * on the hierarchy are told of tracks as they are set or queued, not as they begin. The reading
 * test needs no scene and checks that a text is either read whole or refused with one warning.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Game/CoreKernel/AnimationsGraph/Animations/SkeletalAnimationBridges.h"

namespace {

using namespace Engine::Animation;
using Engine::Scene::GameObject;
using Game::CoreKernel::AnimationsGraph::Animations::ReadSkeletalGraphicStateHandler;
using Game::CoreKernel::AnimationsGraph::Animations::SkeletalAnimationTrackEntry;
using Game::CoreKernel::AnimationsGraph::Animations::SkeletalGraphicStateHandler;
using Game::CoreKernel::AnimationsGraph::Animations::SkeletalStateEventHandler;
using Game::CoreKernel::AnimationsGraph::Animations::TrackCallback;

class SkeletalAnimationBridgesTest : public ::testing::Test {
protected:
    // The skeleton sits on a child of the animator's object, so the handler has to look below the
    // animator to find it. The "Done" trigger is declared because the handler sets it by name. The
    // three animations last 0.5, 0.3 and 0.2 s, 1 s in all at normal speed.
    SkeletalAnimationBridgesTest() {
        Engine::Scene::SceneManager::Instance().Reset();
        auto controller = std::make_shared<AnimatorController>();
        controller->name = "Hand";
        controller->parameters = {{"Done", AnimatorParameterType::Trigger}};
        root = GameObject::Create("hand");
        animator = root->AddComponent<Animator>(controller);
        auto body = GameObject::Create("body");
        body->GetTransform()->SetParent(root->GetTransform());
        auto data = std::make_shared<SkeletonData>("hand");
        data->AddAnimation("start", 0.5f);
        data->AddAnimation("push", 0.3f);
        data->AddAnimation("end", 0.2f);
        skeleton = body->AddComponent<SkeletonAnimation>(data);
    }
    ~SkeletalAnimationBridgesTest() override { Engine::Scene::SceneManager::Instance().Reset(); }

    // Advances in steps of 0.05 s, so delays and track ends are crossed one after another instead
    // of in a single jump.
    void Play(float seconds) {
        for (float t = 0.f; t < seconds; t += 0.05f) skeleton->Update(0.05f);
    }

    std::shared_ptr<GameObject> root;
    std::shared_ptr<Animator> animator;
    std::shared_ptr<SkeletonAnimation> skeleton;
};

TEST_F(SkeletalAnimationBridgesTest, SetsTheFirstEntryQueuesTheRestAndTriggersAtTheLastEnd) {
    // Plays on track 1 at double speed, with "Done" set after the last entry. Each entry gives its
    // animation, delay and loop flag, then optionally a mix duration.
    SkeletalGraphicStateHandler handler(
        1, {{"start", 0.1f, false, 0.25f}, {"push", 0.2f, false}, {"end", 0.f, false, -1.f}}, 2.f, "Done");
    handler.OnStateEnter(*animator, AnimatorStateInfo{}, 0);

    auto first = skeleton->AnimationState().GetCurrent(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->ToString(), "start");
    EXPECT_FLOAT_EQ(first->Delay(), 0.1f);
    EXPECT_FLOAT_EQ(first->MixDuration(), 0.25f);
    EXPECT_FLOAT_EQ(first->TimeScale(), 2.f);
    // A mix of its own: the skeleton is not reset.
    EXPECT_EQ(skeleton->SetupPoseCount(), 0);
    // Entering the state only sets and queues the tracks; the trigger has to wait for the last one
    // to end.
    EXPECT_FALSE(animator->GetBool("Done"));

    std::vector<std::string> started;
    // Added after the state was entered, yet it still hears "start": the entry is held back by its
    // 0.1 s delay and has not begun.
    skeleton->AnimationState().Start.Add([&](TrackEntry& e) { started.push_back(e.ToString()); });
    // Ample time: at double speed the second of animation takes half as long, and the delays are
    // fractions of a second.
    Play(3.f);
    // The first entry waits out its delay, the others follow in order.
    EXPECT_EQ(started, (std::vector<std::string>{"start", "push", "end"}));
    EXPECT_TRUE(animator->GetBool("Done"));

    // The default mix resets the skeleton to its setup pose.
    SkeletalGraphicStateHandler plain(0, {{"push", 0.f, true}});
    plain.OnStateEnter(*animator, AnimatorStateInfo{}, 0);
    // The count was 0 after the first handler, so this one reset is the second handler's.
    EXPECT_EQ(skeleton->SetupPoseCount(), 1);
    EXPECT_TRUE(skeleton->AnimationState().GetCurrent(0)->Loop());
}

TEST_F(SkeletalAnimationBridgesTest, RandomStartLandsWithinTheAnimation) {
    // The random start is the fifth value, so the mix duration before it has to be written out.
    SkeletalGraphicStateHandler handler(0, {{"start", 0.f, true, -1.f, true}});
    handler.OnStateEnter(*animator, AnimatorStateInfo{}, 0);
    float time = skeleton->AnimationState().GetCurrent(0)->TrackTime();
    EXPECT_GE(time, 0.f);
    // The upper bound is the length of "start", 0.5 s. The start time is random, so only its range
    // can be checked.
    EXPECT_LE(time, 0.5f);
}

TEST_F(SkeletalAnimationBridgesTest, EventsFireWhenTheirTrackIsSetOrQueued) {
    auto onPush = std::make_shared<TrackCallback>("push");
    auto onStart = std::make_shared<TrackCallback>("start");
    std::vector<std::string> fired;
    onPush->OnStart().Add([&] { fired.push_back("push"); });
    onStart->OnStart().Add([&] { fired.push_back("start"); });
    // Must be in place before the state is entered, because the events fire during OnStateEnter.
    auto events = root->AddComponent<SkeletalStateEventHandler>(std::vector{onPush, onStart});

    // A second handler below, destroyed by the first one's event: it is not called.
    auto child = GameObject::Create("child");
    child->GetTransform()->SetParent(root->GetTransform());
    auto doomedCallback = std::make_shared<TrackCallback>("start");
    doomedCallback->OnStart().Add([&] { fired.push_back("doomed"); });
    child->AddComponent<SkeletalStateEventHandler>(std::vector{doomedCallback});
    // This second listener destroys the child while the start event is still being passed on. The
    // child's handler matches the same track, so if it were still called, "doomed" would show up
    // in the list.
    onStart->OnStart().Add([&] { Engine::Scene::DestroyImmediate(child); });

    // "push" has a delay of 1 s and the skeleton is never updated here, yet its event is expected.
    SkeletalGraphicStateHandler handler(0, {{"start", 0.f, false}, {"push", 1.f, false}});
    handler.OnStateEnter(*animator, AnimatorStateInfo{}, 0);
    // Both at once, before either track begins.
    EXPECT_EQ(fired, (std::vector<std::string>{"start", "push"}));
}

TEST_F(SkeletalAnimationBridgesTest, ARepeatedTrackNameFailsTheWakeUp) {
    Engine::Log::LogCapture log;
    // The failure ends up in the log and does not leave AddComponent; an escaping exception would
    // fail the test.
    root->AddComponent<SkeletalStateEventHandler>(
        std::vector{std::make_shared<TrackCallback>("push"), std::make_shared<TrackCallback>("push")});
    EXPECT_TRUE(log.Contains("An item with the same key has already been added. Key: push"));
}

TEST_F(SkeletalAnimationBridgesTest, AnAnimatorWithoutSkeletonFails) {
    auto lone = GameObject::Create("lone")->AddComponent<Animator>();
    SkeletalGraphicStateHandler handler(0, {{"start", 0.f, false}});
    // Here the exception does reach the caller, unlike the failed wake-up above.
    EXPECT_THROW(handler.OnStateEnter(*lone, AnimatorStateInfo{}, 0), std::runtime_error);
}

TEST(SkeletalTracksReadTest, ReadsCurrentAndFormerNamesAndRefusesWhatDoesNotRead) {
    Engine::Log::LogCapture log;
    // Current names start with an underscore, former ones do not, and both may be mixed in one
    // object. Where an entry has both, the current one wins, so the second track is "wave" and not
    // "ignored". Reading former names raises no warning.
    auto handler = ReadSkeletalGraphicStateHandler(
        R"({"_trackIndex": 2, "TimeScale": 1.5, "_onCompleteTrigger": "Done", "_tracks": [
              {"Animation": "idle", "Delay": 0.5, "Loop": true, "MixDuration": 0.2, "RandomizeStartTime": true},
              {"_animation": "wave", "_delay": 0, "_loop": false, "_mixDuration": -1, "_randomizeStartTime": false,
               "Animation": "ignored"}]})",
        "Anim/Hand");
    ASSERT_TRUE(handler);
    EXPECT_EQ(handler->TrackIndex(), 2);
    EXPECT_FLOAT_EQ(handler->TimeScale(), 1.5f);
    EXPECT_EQ(handler->OnCompleteTrigger(), "Done");
    ASSERT_EQ(handler->Tracks().size(), 2u);
    const SkeletalAnimationTrackEntry& idle = handler->Tracks()[0];
    EXPECT_EQ(idle.Animation(), "idle");
    EXPECT_FLOAT_EQ(idle.Delay(), 0.5f);
    EXPECT_TRUE(idle.Loop());
    EXPECT_FLOAT_EQ(idle.MixDuration(), 0.2f);
    EXPECT_TRUE(idle.RandomizeStartTime());
    EXPECT_EQ(handler->Tracks()[1].Animation(), "wave");
    EXPECT_TRUE(log.Texts(Engine::Log::Level::Warning).empty());

    // In order: a track without its random start field, a time scale given as text, no track list
    // at all, and an array where an object is expected. A missing field is refused, not filled
    // with a default.
    const char* broken[] = {
        R"({"_trackIndex": 0, "_timeScale": 1, "_onCompleteTrigger": "", "_tracks": [
              {"_animation": "idle", "_delay": 0, "_loop": true, "_mixDuration": -1}]})",
        R"({"_trackIndex": 0, "_timeScale": "fast", "_onCompleteTrigger": "", "_tracks": []})",
        R"({"_trackIndex": 0, "_timeScale": 1, "_onCompleteTrigger": ""})",
        R"([])",
    };
    for (const char* text : broken) {
        // Cleared for each text, so the count of one warning below belongs to this text alone.
        log.Clear();
        EXPECT_FALSE(ReadSkeletalGraphicStateHandler(text, "Anim/Hand")) << text;
        auto warnings = log.Texts(Engine::Log::Level::Warning);
        ASSERT_EQ(warnings.size(), 1u) << text;
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix test. The reason after the prefix is left open.
        EXPECT_EQ(warnings[0].rfind("[AnimationsGraph] Skeletal tracks of 'Anim/Hand' refused: ", 0), 0u)
            << warnings[0];
    }
}

}  // namespace
