#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Runtime/TestLoop.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine::Tween;
using Engine::Runtime::TestLoop;

namespace {

constexpr float Frame = 0.1f;

class SequenceTest : public ::testing::Test {
protected:
    void TearDown() override { Tweens::Clear(); }

    std::shared_ptr<Tweener<float>> Linear(float& value, float to, float duration) {
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, to, duration)
            ->SetEase(Ease::Linear);
    }

    TestLoop loop;
};

}  // namespace

TEST_F(SequenceTest, AppendAndJoinEndAtTheSumOfTheirParts) {
    float x = 0.f, y = 0.f, z = 0.f;
    std::vector<std::string> calls;
    auto sequence = Tweens::NewSequence()
                        ->Append(Linear(x, 1.f, 1.f)->OnComplete([&] { calls.push_back("x"); }))
                        ->Join(Linear(y, 1.f, 0.5f)->OnComplete([&] { calls.push_back("y"); }))
                        ->Append(Linear(z, 1.f, 2.f)->OnComplete([&] { calls.push_back("z"); }))
                        ->OnComplete([&] { calls.push_back("sequence"); });
    EXPECT_FLOAT_EQ(sequence->Duration(), 3.f);
    EXPECT_EQ(sequence->ChildStart(1), 0.f);
    EXPECT_EQ(sequence->ChildStart(2), 1.f);

    loop.StepFrames(5, Frame);
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    EXPECT_EQ(y, 1.f);
    EXPECT_EQ(z, 0.f);
    loop.StepFrames(24, Frame);  // 2.9 s
    EXPECT_NEAR(z, 0.95f, 1e-4f);
    EXPECT_EQ(calls, (std::vector<std::string>{"y", "x"}));
    loop.Step(Frame);  // 3.0 s
    EXPECT_EQ(z, 1.f);
    EXPECT_EQ(calls, (std::vector<std::string>{"y", "x", "z", "sequence"}));
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceTest, InsertIntervalsAndCallbacksLayOutTheTimeline) {
    float a = 0.f, b = 0.f;
    std::vector<std::string> calls;
    auto sequence = Tweens::NewSequence()
                        ->AppendInterval(0.5f)
                        ->AppendCallback([&] { calls.push_back("after-interval"); })
                        ->Append(Linear(a, 1.f, 1.f))
                        ->Insert(0.2f, Linear(b, 1.f, 0.2f))
                        ->InsertCallback(1.f, [&] { calls.push_back("at-1"); })
                        ->PrependInterval(1.f);
    EXPECT_FLOAT_EQ(sequence->Duration(), 2.5f);
    loop.StepFrames(13, Frame);  // 1.3 s: b ran 1.2-1.4, the first callback is at 1.5
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    EXPECT_TRUE(calls.empty());
    loop.StepFrames(7, Frame);  // 2.0 s
    EXPECT_EQ(calls, (std::vector<std::string>{"after-interval", "at-1"}));
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_EQ(b, 1.f);
    loop.StepFrames(5, Frame);
    EXPECT_EQ(a, 1.f);
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceTest, ChainedTweensOfOneValueRewindInOrderOnRestartLoops) {
    float x = 0.f;
    int callbacks = 0;
    auto sequence = Tweens::NewSequence()
                        ->Append(Linear(x, 5.f, 1.f))
                        ->Append(Linear(x, 10.f, 1.f))  // starts where the first one ended
                        ->InsertCallback(0.f, [&] { ++callbacks; })
                        ->SetLoops(2);
    loop.StepFrames(15, Frame);
    EXPECT_NEAR(x, 7.5f, 1e-4f);
    loop.StepFrames(6, Frame);  // 2.1 s: second loop restarted from 0
    EXPECT_NEAR(x, 0.5f, 1e-4f);
    EXPECT_EQ(callbacks, 2);
    loop.StepFrames(19, Frame);
    EXPECT_EQ(x, 10.f);
    EXPECT_FALSE(sequence->IsActive());
}

TEST_F(SequenceTest, YoyoSequencesPlayBackAndEasesRemapTheTimeline) {
    float x = 0.f;
    auto yoyo = Tweens::NewSequence()->Append(Linear(x, 1.f, 1.f))->SetLoops(2, LoopType::Yoyo);
    loop.StepFrames(13, Frame);
    EXPECT_NEAR(x, 0.7f, 1e-4f);
    loop.StepFrames(7, Frame);
    EXPECT_EQ(x, 0.f);
    EXPECT_FALSE(yoyo->IsActive());

    float y = 0.f;
    Tweens::NewSequence()->Append(Linear(y, 1.f, 1.f))->SetEase(Ease::InQuad);
    loop.StepFrames(5, Frame);
    EXPECT_NEAR(y, 0.25f, 1e-4f);
}

TEST_F(SequenceTest, KillAndCompleteReachTheChildren) {
    float x = 0.f, y = 0.f;
    int childCompletions = 0, childKills = 0;
    auto killed = Tweens::NewSequence()
                      ->Append(Linear(x, 1.f, 1.f)->OnComplete([&] { ++childCompletions; })->OnKill([&] {
                          ++childKills;
                      }))
                      ->Append(Linear(y, 1.f, 1.f)->OnComplete([&] { ++childCompletions; }));
    loop.StepFrames(5, Frame);
    killed->Kill();
    EXPECT_EQ(childCompletions, 0);
    EXPECT_EQ(childKills, 1);
    EXPECT_NEAR(x, 0.5f, 1e-4f);

    float p = 0.f, q = 0.f;
    auto nested = Tweens::NewSequence()->Append(Linear(q, 2.f, 1.f));
    auto completed = Tweens::NewSequence()
                         ->Append(Linear(p, 1.f, 1.f)->OnComplete([&] { ++childCompletions; }))
                         ->Append(nested);
    loop.Step(Frame);
    completed->Complete();
    EXPECT_EQ(p, 1.f);
    EXPECT_EQ(q, 2.f);
    EXPECT_EQ(childCompletions, 1);
    EXPECT_TRUE(nested->IsComplete());
    EXPECT_FALSE(nested->IsActive());
}

TEST_F(SequenceTest, NestedTweensAreControlledOnlyByTheirSequence) {
    float x = 0.f;
    auto child = Linear(x, 1.f, 1.f)->SetTarget(&x);
    auto sequence = Tweens::NewSequence()->Append(child);
    EXPECT_TRUE(child->IsNested());
    EXPECT_FALSE(Tweens::IsTweening(&x));  // kill by target does not reach inside sequences
    child->Kill();
    EXPECT_TRUE(child->IsActive());
    loop.StepFrames(10, Frame);
    EXPECT_EQ(x, 1.f);
    EXPECT_FALSE(child->IsActive());
}

TEST_F(SequenceTest, RefusesTweensItCannotPlay) {
    float x = 0.f;
    auto sequence = Tweens::NewSequence();
    EXPECT_THROW(sequence->Append(nullptr), std::invalid_argument);
    EXPECT_THROW(sequence->Append(Linear(x, 1.f, 1.f)->SetLoops(-1)), std::invalid_argument);
    EXPECT_THROW(sequence->Append(sequence), std::invalid_argument);
    auto inner = Tweens::NewSequence();
    sequence->Append(inner);
    EXPECT_THROW(inner->Append(sequence), std::invalid_argument);
    auto started = Linear(x, 1.f, 1.f);
    loop.Step(Frame);
    EXPECT_THROW(Tweens::NewSequence()->Append(started), std::invalid_argument);
    EXPECT_THROW(sequence->AppendInterval(1.f), std::logic_error);  // already playing
}
