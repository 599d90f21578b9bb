/*
 * Plays skeleton animations in fixed 0.1 s frames and checks when track entries start, complete,
 * get interrupted and end. The fixture writes the state's signals into a journal as
 * "kind:animation" strings, so a test compares the order of events as well as their timing. The
 * loop moves time on, so at normal scale the frame count times 0.1 gives the seconds played.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"

using namespace Engine::Animation;
using Engine::Scene::GameObject;

namespace {

constexpr float Frame = 0.1f;

class SkeletonAnimationTest : public ::testing::Test {
protected:
    SkeletonAnimationTest() {
        Engine::Scene::SceneManager::Instance().Reset();
        auto data = std::make_shared<SkeletonData>("hand");
        data->AddAnimation("start", 0.5f);
        data->AddAnimation("push", 0.3f);
        data->AddAnimation("end", 0.2f);
        object = GameObject::Create("hand");
        skeleton = object->AddComponent<SkeletonAnimation>(data);
        auto& state = skeleton->AnimationState();
        // The kind is bound here and the name is read from the entry, so "end:start" is the End
        // signal of the animation "start", and "start:end" the reverse.
        auto note = [this](const char* kind) {
            return [this, kind](TrackEntry& entry) {
                journal.push_back(std::string(kind) + ":" + entry.ToString());
            };
        };
        state.Start.Add(note("start"));
        state.Complete.Add(note("complete"));
        state.Interrupt.Add(note("interrupt"));
        state.End.Add(note("end"));
    }
    void TearDown() override { Engine::Scene::SceneManager::Instance().Reset(); }

    Engine::Runtime::TestLoop loop;
    std::shared_ptr<GameObject> object;
    std::shared_ptr<SkeletonAnimation> skeleton;
    std::vector<std::string> journal;
};

}  // namespace

TEST_F(SkeletonAnimationTest, CompletesAfterItsDurationThenTheQueuedAnimationTakesOver) {
    EXPECT_EQ(skeleton->AnimationDuration("start"), 0.5f);
    auto start = skeleton->SetAnimation(0, "start", false);
    auto push = skeleton->AddAnimation(0, "push", true, 0.f);
    EXPECT_EQ(push->Delay(), 0.5f);  // after the whole of "start"
    int ownCompletions = 0;
    start->Complete.Add([&](TrackEntry&) { ++ownCompletions; });

    loop.StepFrames(4, Frame);
    EXPECT_EQ(journal, std::vector<std::string>{"start:start"});
    EXPECT_FALSE(start->IsComplete());
    loop.Step(Frame);  // 0.5 s
    EXPECT_EQ(ownCompletions, 1);
    // The completion, the end and the start of the queued entry all land in the same frame, in
    // this order.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"start:start", "complete:start", "end:start", "start:push"}));
    EXPECT_EQ(skeleton->AnimationState().GetCurrent(0), push);

    loop.StepFrames(6, Frame);  // push loops every 0.3 s
    // Six frames give 0.6 s, two rounds of 0.3 s; the track time below runs on across loops
    // instead of wrapping.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "complete:push"), 2);
    EXPECT_NEAR(push->TrackTime(), 0.6f, 1e-4f);
    EXPECT_TRUE(push->IsCurrent());
}

TEST_F(SkeletonAnimationTest, SetAnimationInterruptsAndDropsTheQueue) {
    auto first = skeleton->SetAnimation(0, "push", true);
    auto queued = skeleton->AddAnimation(0, "end", false, 2.f);
    loop.StepFrames(2, Frame);
    skeleton->SetAnimation(0, "end", false);
    EXPECT_TRUE(first->IsEnded());
    // The queued entry counts as ended although it never played, yet the journal below holds no
    // signal for it.
    EXPECT_TRUE(queued->IsEnded());
    loop.StepFrames(2, Frame);
    // Only 0.2 s of the 0.3 s "push" has played, so it is interrupted without a completion.
    EXPECT_EQ(journal, (std::vector<std::string>{"start:push", "interrupt:push", "end:push", "start:end",
                                                 "complete:end"}));
    EXPECT_THROW(skeleton->SetAnimation(0, "wave", false), std::invalid_argument);
}

TEST_F(SkeletonAnimationTest, DelaysTimeScalesAndTrackTime) {
    // An empty track: waits 0.2 s of the entry's own (here doubled) time.
    auto entry = skeleton->AddAnimation(1, "start", false, 0.2f);
    entry->SetTimeScale(2.f);
    loop.Step(Frame);
    EXPECT_EQ(entry->TrackTime(), 0.f);
    loop.StepFrames(2, Frame);
    // The first frame's 0.1 s counts double and uses up the 0.2 s delay, so two more frames give 2
    // x 0.2 = 0.4 s.
    EXPECT_NEAR(entry->TrackTime(), 0.4f, 1e-4f);
    skeleton->SetTimeScale(0.5f);
    loop.Step(Frame);
    // Both scales multiply: 0.1 x 0.5 x 2 adds 0.1 s and reaches the 0.5 s duration.
    EXPECT_NEAR(entry->TrackTime(), 0.5f, 1e-4f);
    EXPECT_TRUE(entry->IsComplete());

    auto looping = skeleton->SetAnimation(0, "push", true);
    looping->SetTrackTime(0.25f);
    EXPECT_NEAR(looping->AnimationTime(), 0.25f, 1e-5f);
    skeleton->SetEnabled(false);
    loop.StepFrames(5, Frame);
    EXPECT_NEAR(looping->TrackTime(), 0.25f, 1e-5f);
    skeleton->SetToSetupPose();
    EXPECT_EQ(skeleton->SetupPoseCount(), 1);
}
