#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Sdk/MainThreadQueue.h"

using Engine::Runtime::TestLoop;
using Engine::Sdk::MainThreadQueue;

TEST(MainThreadQueueTest, WorkerPostsRunOnTheMainThreadInOrderAtTheNextTick) {
    TestLoop loop;
    MainThreadQueue queue;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i)
            queue.Post([&, i] {
                order.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
    });
    worker.join();
    EXPECT_TRUE(order.empty());  // nothing runs on the posting thread
    loop.Step();
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(MainThreadQueueTest, PostsMadeWhileDrainingWaitAndAFailureDoesNotStopTheRest) {
    TestLoop loop;
    MainThreadQueue queue;
    Engine::Log::LogCapture capture;
    int later = 0, after = 0;
    queue.Post([&] { queue.Post([&] { ++later; }); });
    queue.Post([] { throw std::runtime_error("boom"); });
    queue.Post([&] { ++after; });
    loop.Step();
    EXPECT_EQ(after, 1);
    EXPECT_EQ(later, 0);
    EXPECT_TRUE(capture.Contains("[Sdk] Callback failed: boom"));
    loop.Step();
    EXPECT_EQ(later, 1);
}
