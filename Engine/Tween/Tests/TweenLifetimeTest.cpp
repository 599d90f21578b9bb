/*
 * Checks what happens when a tween is ended, or its target freed, from inside code that the tween
 * system is running. In the first test the completion callback of one tween ends a second one or
 * frees its target, once for each way in the enum. In the second a tween kills itself from its own
 * getter or link. Both drive time by hand through a TestLoop and then check that the weak handles
 * have expired.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Engine/Runtime/TestLoop.h"
#include "Engine/Tween/TweenShortcuts.h"
#include "Engine/Tween/Tweens.h"

// The manager is the only owner of the tweens here: the test keeps weak handles, so a tween
// or target freed too early shows up under the address sanitizer.
using namespace Engine::Tween;
using Engine::Runtime::TestLoop;

namespace {

constexpr float Frame = 0.1f;

// A duck-typed target for TweenShortcuts::Fade.
struct Panel {
    float alpha = 0.f;
    int writes = 0;
    float Alpha() const { return alpha; }
    void SetAlpha(float value) {
        alpha = value;
        ++writes;
    }
};

enum class NextEnd { FreeTarget, KillByTargetAndFree, KillAll, Clear };
struct NextCase {
    const char* name;
    NextEnd end;
};

class TweenLifetimeTest : public ::testing::TestWithParam<NextCase> {
protected:
    void TearDown() override { Tweens::Clear(); }
    TestLoop loop;
};

TEST_P(TweenLifetimeTest, ACallbackEndsTheNextTweenOrFreesItsTarget) {
    const NextCase& c = GetParam();
    auto panel = std::make_shared<Panel>();
    // The key is taken while the panel is alive, so killing by target in the callback doesn't need
    // the panel itself.
    const void* target = Tweens::TargetOf(panel.get());
    float first = 0.f;
    bool nextCompleted = false;
    std::weak_ptr<Tween> earlier, next;
    int writesAtEnd = -1;
    {
        // This tween lasts 2 frames and the fade 10, so the callback runs while the fade is still
        // under way.
        auto a = Tweens::To([&] { return first; }, [&](float v) { first = v; }, 1.f, 2 * Frame);
        auto b = TweenShortcuts::Fade(panel, 1.f, 10 * Frame)->OnComplete([&] { nextCompleted = true; });
        a->OnComplete([&, b = std::weak_ptr<Tween>(b)] {
            // Read before the switch and the reset below, as two of the four cases drop the panel
            // here.
            writesAtEnd = panel->writes;
            switch (c.end) {
                case NextEnd::FreeTarget:
                    break;
                case NextEnd::KillByTargetAndFree:
                    Tweens::Kill(target);
                    break;
                case NextEnd::KillAll:
                    Tweens::KillAll();
                    break;
                case NextEnd::Clear:
                    Tweens::Clear();
                    break;
            }
            if (c.end == NextEnd::FreeTarget || c.end == NextEnd::KillByTargetAndFree) panel.reset();
        });
        earlier = a;
        next = b;
    }
    // 1.2 s is longer than the 1.0 s fade, so a fade that survived would have completed and set
    // nextCompleted.
    loop.StepFrames(12, Frame);

    EXPECT_FLOAT_EQ(first, 1.f);
    EXPECT_FALSE(nextCompleted);
    EXPECT_TRUE(earlier.expired());
    EXPECT_TRUE(next.expired());
    if (panel) {
        EXPECT_EQ(panel->writes, writesAtEnd);  // nothing written after it ended
    }
    EXPECT_EQ(Tweens::Manager().ActiveCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    NextTweens, TweenLifetimeTest,
    ::testing::Values(NextCase{"TargetFreed", NextEnd::FreeTarget},
                      NextCase{"KilledByTargetAndTargetFreed", NextEnd::KillByTargetAndFree},
                      NextCase{"AllKilled", NextEnd::KillAll}, NextCase{"Cleared", NextEnd::Clear}),
    [](const ::testing::TestParamInfo<NextCase>& info) { return std::string(info.param.name); });

// The getter and the link run outside the tween's callbacks; either may end its own tween (the
// object it reads is gone) and then still read what it captured.
TEST(TweenSelfEndTest, AGetterOrALinkMayEndItsOwnTween) {
    for (bool throughLink : {false, true}) {
        SCOPED_TRACE(throughLink ? "link" : "getter");
        TestLoop loop;
        int owner = 0;
        auto label = std::make_shared<std::string>("still here");
        std::size_t seen = 0;
        int writes = 0;
        std::weak_ptr<Tween> watch;
        {
            // The closure shares ownership of the label. Once the test resets its own pointer, the
            // tween's copy of the closure is the last owner, so reading the size after Kill works
            // only if Kill leaves the running closure intact.
            auto endOwn = [label, &owner, &seen] {
                Tweens::Kill(&owner);
                seen = label->size();
            };
            std::function<float()> getter = [] { return 0.f; };
            if (!throughLink)
                getter = [endOwn] {
                    endOwn();
                    return 0.f;
                };
            auto tween = Tweens::To(
                             std::move(getter), [&](float) { ++writes; }, 1.f, 1.f)
                             ->SetTarget(&owner);
            if (throughLink)
                tween->SetLink([endOwn] {
                    endOwn();
                    return true;
                });
            watch = tween;
        }
        label.reset();
        loop.StepFrames(3, Frame);
        // Also proves that the closure ran: seen starts at 0 and becomes 10.
        EXPECT_EQ(seen, std::string("still here").size());
        // The kill comes before the first value is applied, so the setter is not reached.
        EXPECT_EQ(writes, 0);
        EXPECT_TRUE(watch.expired());
        // A plain TEST has no fixture to clear the shared manager between the two passes.
        Tweens::Clear();
    }
}

}  // namespace
