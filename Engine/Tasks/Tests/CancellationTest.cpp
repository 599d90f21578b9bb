/*
 * Checks cancellation without a frame loop: callbacks run inside Cancel itself, so a test can
 * register, cancel and compare at once. The cases cover the order and removal of callbacks, errors
 * thrown by them, links between sources, disposal, and the token that cannot be cancelled.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Log/LogCapture.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/OperationCanceledException.h"

using namespace Engine::Tasks;

TEST(CancellationTest, CancelRunsCallbacksOnceLatestFirst) {
    CancellationTokenSource cts;
    std::vector<std::string> calls;
    auto token = cts.Token();
    // The returned registration is dropped at once, yet the callback stays registered; only an
    // explicit Dispose removes it.
    token.Register([&] { calls.push_back("first"); });
    CancellationTokenRegistration disposed = token.Register([&] { calls.push_back("disposed"); });
    token.Register([&] { calls.push_back("last"); });
    disposed.Dispose();
    EXPECT_FALSE(token.IsCancellationRequested());
    cts.Cancel();
    // A second cancel must not run the callbacks again, or the list below would hold four entries.
    cts.Cancel();
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_EQ(calls, (std::vector<std::string>{"last", "first"}));
    // Registering on a cancelled token runs the callback at once.
    token.Register([&] { calls.push_back("late"); });
    EXPECT_EQ(calls.back(), "late");
}

TEST(CancellationTest, ACallbackCanDisposeOneThatHasNotRunYet) {
    CancellationTokenSource cts;
    std::vector<std::string> calls;
    CancellationTokenRegistration earlier = cts.Token().Register([&] { calls.push_back("earlier"); });
    // Registered last, so it runs first, while "earlier" still waits for its turn in the same
    // Cancel. Disposing it at that moment must still keep it from running.
    cts.Token().Register([&] {
        calls.push_back("later");
        earlier.Dispose();
    });
    cts.Cancel();
    EXPECT_EQ(calls, std::vector<std::string>{"later"});
}

TEST(CancellationTest, AFailingCallbackIsLoggedAndTheOthersStillRun) {
    Engine::Log::LogCapture log;
    CancellationTokenSource cts;
    int ran = 0;
    // Registered first, so it runs after the callback that throws; a count of 1 shows that the
    // error did not end the pass.
    cts.Token().Register([&] { ++ran; });
    cts.Token().Register([] { throw std::runtime_error("callback"); });
    cts.Cancel();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"[Tasks] Cancellation callback failed: callback"});
}

TEST(CancellationTest, LinkedSourcesFollowAnyParentButNotTheOtherWay) {
    struct Case {
        const char* name;
        int cancel;  // 0 first parent, 1 second parent, 2 the linked source itself
    };
    for (const Case& c : {Case{"first", 0}, Case{"second", 1}, Case{"self", 2}}) {
        SCOPED_TRACE(c.name);
        CancellationTokenSource a, b;
        auto linked = CancellationTokenSource::CreateLinkedTokenSource(a.Token(), b.Token());
        bool callback = false;
        linked->Token().Register([&] { callback = true; });
        (c.cancel == 0 ? a : c.cancel == 1 ? b : *linked).Cancel();
        EXPECT_TRUE(linked->IsCancellationRequested());
        EXPECT_TRUE(callback);
        // Cancelling passes from parent to linked source only: with cancel = 1, b and the linked
        // source are cancelled and a is not; with cancel = 2, neither parent is.
        EXPECT_EQ(a.IsCancellationRequested(), c.cancel == 0);
        EXPECT_EQ(b.IsCancellationRequested(), c.cancel == 1);
    }
    // Linking to a parent that is already cancelled gives a source that is cancelled from the
    // start, and the None token beside it does not prevent that.
    CancellationTokenSource cancelled;
    cancelled.Cancel();
    EXPECT_TRUE(CancellationTokenSource::CreateLinkedTokenSource(CancellationToken::None(), cancelled.Token())
                    ->IsCancellationRequested());
}

TEST(CancellationTest, DisposeUnlinksAndDropsCallbacks) {
    CancellationTokenSource parent;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(parent.Token(), {});
    auto token = linked->Token();
    bool callback = false;
    token.Register([&] { callback = true; });
    linked->Dispose();
    EXPECT_TRUE(linked->IsDisposed());
    // Dispose has cut the link, so this no longer reaches the linked source.
    parent.Cancel();
    linked->Cancel();  // ignored after Dispose
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_FALSE(callback);
    // A dropped linked source is not kept alive by its parent, and cancelling is still safe.
    CancellationTokenSource other;
    // The returned pointer is a temporary and the only owner, so the linked source is freed at the
    // end of this statement.
    std::weak_ptr<CancellationTokenSource> weak =
        CancellationTokenSource::CreateLinkedTokenSource(other.Token(), {});
    EXPECT_TRUE(weak.expired());
    other.Cancel();
}

TEST(CancellationTest, NoneIsNeverCancelledAndThrowIfGivesTheCancellationError) {
    CancellationToken none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    // No source stands behind this token to run a callback, so the registration comes back empty.
    EXPECT_TRUE(none.Register([] {}).IsEmpty());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    CancellationTokenSource cts;
    cts.Cancel();
    try {
        cts.Token().ThrowIfCancellationRequested();
        FAIL() << "no throw";
    } catch (const OperationCanceledException& error) {
        EXPECT_STREQ(error.what(), "The operation was canceled.");
        // The error carries the token that raised it, so a handler can tell which source was
        // cancelled.
        EXPECT_TRUE(error.Token() == cts.Token());
    }
    static_assert(std::is_base_of_v<std::exception, OperationCanceledException>);
}
