#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Core/UI/Base/UILifecycleWaits.h"
#include "Core/UI/Base/UIModel.h"
#include "Engine/Runtime/TestLoop.h"

namespace {

using Core::UI::UIModel;

// How a window ends decides what a flow waiting on it hears: hidden, never shown (the queue
// refused it, or no view was made: destroyed before its show began), or torn down after it
// showed, which passes the cancellation on.
TEST(UILifecycleWaitsTest, WaitHiddenTellsAClosedWindowFromOneThatNeverShowed) {
    enum class Heard { Hidden, NotShown, Canceled };
    struct Case {
        const char* name;
        std::function<void(UIModel&)> end;
        Heard heard;
    };
    const Case cases[] = {
        {"hidden",
         [](UIModel& model) {
             for (auto& phase : {model.ShowInitiationSource, model.ShowCompletionSource,
                                 model.HideInitiationSource, model.HideCompletionSource})
                 phase->TrySetResult();
         },
         Heard::Hidden},
        {"refused", [](UIModel& model) { model.Destroy(); }, Heard::NotShown},
        {"torn down after it showed",
         [](UIModel& model) {
             model.ShowInitiationSource->TrySetResult();
             model.Destroy();
         },
         Heard::Canceled},
    };
    Engine::Runtime::TestLoop loop;
    for (const auto& c : cases) {
        auto model = std::make_shared<UIModel>("Window");
        auto wait = Core::UI::WaitHidden(model);
        EXPECT_FALSE(wait.IsCompleted()) << c.name;
        c.end(*model);
        loop.StepFrames(1);
        ASSERT_TRUE(wait.IsCompleted()) << c.name;
        if (c.heard == Heard::Canceled) {
            EXPECT_TRUE(wait.IsCanceled()) << c.name;
            continue;
        }
        ASSERT_TRUE(wait.IsCompletedSuccessfully()) << c.name;
        EXPECT_EQ(wait.Result(), c.heard == Heard::Hidden) << c.name;
    }
    auto none = Core::UI::WaitHidden(nullptr);
    ASSERT_TRUE(none.IsCompletedSuccessfully());
    EXPECT_FALSE(none.Result());
}

}  // namespace
