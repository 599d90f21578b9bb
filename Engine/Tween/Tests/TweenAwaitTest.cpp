#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tween/Tweens.h"

using namespace Engine::Tween;
using Engine::Tasks::CancellationToken;
using Engine::Tasks::CancellationTokenSource;
using Engine::Tasks::Task;

namespace {

constexpr float Frame = 0.1f;

// Awaits the tween and notes how the wait ended.
Task<> Await(std::shared_ptr<Tween> tween, CancellationToken token, TweenCancelBehaviour onCancel,
             std::vector<std::string>* journal) {
    try {
        co_await tween->AwaitCompletion(token, onCancel);
        journal->push_back("awaited");
    } catch (const Engine::Tasks::OperationCanceledException&) {
        journal->push_back("canceled");
        throw;
    }
}

class TweenAwaitTest : public ::testing::Test {
protected:
    void TearDown() override { Tweens::Clear(); }

    std::shared_ptr<Tweener<float>> Linear(float& value, float to, float duration) {
        return Tweens::To([&value] { return value; }, [&value](float v) { value = v; }, to, duration)
            ->SetEase(Ease::Linear)
            ->OnComplete([this] { journal.push_back("complete"); });
    }

    Engine::Runtime::TestLoop loop;
    std::vector<std::string> journal;
};

}  // namespace

TEST_F(TweenAwaitTest, TheWaitEndsWhenTheTweenCompletesOrIsKilled) {
    float a = 0.f, b = 0.f;
    auto completing = Await(Linear(a, 1.f, 0.5f), {}, TweenCancelBehaviour::KillAndCancelAwait, &journal);
    auto killed = Linear(b, 1.f, 0.5f);
    auto waitingOnKilled = Await(killed, {}, TweenCancelBehaviour::KillAndCancelAwait, &journal);
    loop.StepFrames(2, Frame);
    killed->Kill();
    EXPECT_EQ(journal, std::vector<std::string>{"awaited"});
    EXPECT_TRUE(waitingOnKilled.IsCompletedSuccessfully());
    loop.StepFrames(3, Frame);
    EXPECT_EQ(journal, (std::vector<std::string>{"awaited", "complete", "awaited"}));
    EXPECT_TRUE(completing.IsCompletedSuccessfully());

    // An ended tween is awaited at once.
    auto late = Await(killed, {}, TweenCancelBehaviour::KillAndCancelAwait, &journal);
    EXPECT_TRUE(late.IsCompletedSuccessfully());
}

TEST_F(TweenAwaitTest, CancellationActsAsAsked) {
    struct Case {
        TweenCancelBehaviour onCancel;
        bool waitCanceled;
        bool completes;
        bool keepsPlaying;
        float valueAfter;
    };
    const Case cases[] = {
        {TweenCancelBehaviour::KillAndCancelAwait, true, false, false, 0.2f},
        {TweenCancelBehaviour::Kill, false, false, false, 0.2f},
        {TweenCancelBehaviour::CompleteAndCancelAwait, true, true, false, 1.f},
        {TweenCancelBehaviour::Complete, false, true, false, 1.f},
        {TweenCancelBehaviour::CancelAwait, true, false, true, 0.2f},
    };
    for (const auto& c : cases) {
        journal.clear();
        float value = 0.f;
        CancellationTokenSource cts;
        auto tween = Linear(value, 1.f, 1.f);
        auto wait = Await(tween, cts.Token(), c.onCancel, &journal);
        loop.StepFrames(2, Frame);
        cts.Cancel();
        EXPECT_EQ(wait.IsCanceled(), c.waitCanceled) << static_cast<int>(c.onCancel);
        EXPECT_EQ(wait.IsCompletedSuccessfully(), !c.waitCanceled) << static_cast<int>(c.onCancel);
        EXPECT_NEAR(value, c.valueAfter, 1e-4f);
        EXPECT_EQ(tween->IsActive(), c.keepsPlaying);
        bool completed = !journal.empty() && journal.front() == "complete";
        EXPECT_EQ(completed, c.completes) << static_cast<int>(c.onCancel);
        Tweens::Clear();
    }
}

TEST_F(TweenAwaitTest, AnAlreadyCanceledTokenKillsAtOnce) {
    float value = 0.f;
    CancellationTokenSource cts;
    cts.Cancel();
    auto tween = Linear(value, 1.f, 1.f);
    auto wait = Await(tween, cts.Token(), TweenCancelBehaviour::KillAndCancelAwait, &journal);
    EXPECT_TRUE(wait.IsCanceled());
    EXPECT_FALSE(tween->IsActive());
    loop.StepFrames(3, Frame);
    EXPECT_EQ(value, 0.f);
    EXPECT_EQ(journal, std::vector<std::string>{"canceled"});
}

TEST_F(TweenAwaitTest, ASequenceIsAwaitedAsOneAndClearReleasesWaiters) {
    float a = 0.f, b = 0.f;
    auto sequence = Tweens::NewSequence()->Append(Linear(a, 1.f, 0.3f))->Append(Linear(b, 1.f, 0.3f));
    auto wait = Await(sequence, {}, TweenCancelBehaviour::KillAndCancelAwait, &journal);
    loop.StepFrames(5, Frame);
    EXPECT_FALSE(wait.IsCompleted());
    loop.Step(Frame);
    EXPECT_TRUE(wait.IsCompletedSuccessfully());

    float c = 0.f;
    auto cleared = Await(Linear(c, 1.f, 1.f), {}, TweenCancelBehaviour::KillAndCancelAwait, &journal);
    Tweens::Clear();
    EXPECT_TRUE(cleared.IsCompletedSuccessfully());
}

namespace {

Task<> StartTogether(std::shared_ptr<Tween> tween, std::vector<std::string>* journal) {
    auto delay = [](std::vector<std::string>* notes) -> Task<> {
        co_await Engine::Tasks::Delay(0.5, {});
        notes->push_back("delay");
    }(journal);
    co_await tween->AwaitCompletion();
    journal->push_back("tween");
    co_await delay;
}

}  // namespace

TEST_F(TweenAwaitTest, ATweenMadeDuringAFrameEndsInTheFrameOfADelayStartedWithIt) {
    float value = 0.f;
    Task<> both;
    auto starter = loop.Loop().Subscribe(Engine::Runtime::Phase::Tick, [&] {
        if (Engine::Runtime::Time::FrameCount() == 2)
            both = StartTogether(Linear(value, 1.f, 0.5f), &journal);
    });
    loop.StepFrames(6, Frame);  // frames 3..6 count: 0.4 s
    EXPECT_NEAR(value, 0.8f, 1e-4f);
    EXPECT_TRUE(journal.empty());
    loop.Step(Frame);
    EXPECT_EQ(journal, (std::vector<std::string>{"complete", "tween", "delay"}));
    EXPECT_TRUE(both.IsCompletedSuccessfully());
}
