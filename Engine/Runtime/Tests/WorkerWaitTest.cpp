/*
 * Tests the difference between waiting for a number of frames and waiting on the wall clock. A
 * worker thread is held back until the loop has ticked often enough, so a frame budget gives up on
 * it while a timed wait sees it finish.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/WorkerWait.h"

using namespace Engine::Runtime;

namespace {

// A worker that ends only once the loop has run more frames than the budget a frame-counted
// wait would give it: how a slow worker looks from an optimised build's fast frames.
class SlowWorker {
public:
    // Tick runs only when the loop is stepped, so it cannot touch the mutex or the counter before
    // the constructor has finished.
    explicit SlowWorker(TestLoop& loop, long frames)
        : _ticks(loop.Loop().Subscribe(Phase::Tick, [this] { Tick(); })), _frames(frames) {
        _thread = std::thread([this] {
            std::unique_lock lock(_mutex);
            _changed.wait(lock, [this] { return _seen >= _frames; });
            done = true;
        });
    }
    ~SlowWorker() {
        {
            std::lock_guard lock(_mutex);
            // Releases a worker that is still waiting when a test stops early; otherwise the join
            // below would block forever.
            _seen = _frames;
        }
        _changed.notify_all();
        // The thread uses the mutex and the condition variable, so it must end before the members
        // are destroyed.
        _thread.join();
    }
    SlowWorker(const SlowWorker&) = delete;
    SlowWorker& operator=(const SlowWorker&) = delete;

    // Written by the worker and read by the waiting test without the mutex, hence atomic.
    std::atomic<bool> done = false;

private:
    void Tick() {
        {
            std::lock_guard lock(_mutex);
            ++_seen;
        }
        _changed.notify_all();
    }

    Subscription _ticks;
    long _frames;
    long _seen = 0;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::thread _thread;
};

}  // namespace

TEST(WorkerWaitTest, AWaitOnAWorkerLastsAsManyFramesAsTheWorkerNeeds) {
    TestLoop loop;
    SlowWorker worker(loop, 20000);
    // The int picks the frame-counted overload: 10000 ticks fall short of the 20000 the worker
    // waits for.
    EXPECT_FALSE(loop.StepUntil([&] { return worker.done.load(); }, 10000)) << "a frame budget runs out";
    EXPECT_TRUE(loop.StepUntil([&] { return worker.done.load(); }));
    EXPECT_TRUE(RunFramesUntil([&] { return worker.done.load(); }, std::chrono::milliseconds(0)))
        << "what already holds needs no frame";
}

TEST(WorkerWaitTest, AQuietPeriodLastsBothItsFramesAndItsWallClockTime) {
    TestLoop loop;
    auto before = Time::FrameCount();
    auto start = std::chrono::steady_clock::now();
    loop.StepAtLeast(3, std::chrono::milliseconds(30));
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
    EXPECT_GE(Time::FrameCount() - before, 3);
    // Frames beyond the wall-clock time when asked for more.
    before = Time::FrameCount();
    // With no wall-clock time to fill, the frame count alone decides, so the number is exact here
    // and only a lower bound above.
    loop.StepAtLeast(500, std::chrono::milliseconds(0));
    EXPECT_EQ(Time::FrameCount() - before, 500);
}

TEST(WorkerWaitTest, AWaitThatNeverEndsStopsAtItsDeadline) {
    TestLoop loop;
    const auto before = Time::FrameCount();
    EXPECT_FALSE(loop.StepUntil([] { return false; }, std::chrono::milliseconds(20)));
    EXPECT_GT(Time::FrameCount(), before) << "frames ran meanwhile";
}
