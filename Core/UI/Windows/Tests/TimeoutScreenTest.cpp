/*
 * Drives TimeoutScreen against real time steps, first as a bare view placed under the canvas, then
 * as a window opened by the window manager. The tests on the bare view await the model's phase
 * tasks and step the loop by seconds to land just before or just after the limit. The rules they
 * pin down are that input counts only after the limit, that an abort cancels the operation's token
 * while a normal finish does not, and that no wait keeps the model alive. The view and its abort
 * element are shared through the fixture, which the Show helper fills.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Core/UI/Testing/UITesting.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Core/UI/Windows/TimeoutScreen.h"
#include "Core/UI/Windows/TimeoutScreenModel.h"
#include "Core/UI/Windows/TimeoutScreenTemplates.h"
#include "Core/UI/Windows/UIVeil.h"

namespace {

using Core::UI::TimeoutScreen;
using Core::UI::TimeoutScreenModel;
using Engine::Scene::GameObject;

class TimeoutScreenTest : public ::testing::Test, public UITesting::UIFixture {
protected:
    TimeoutScreenTest() { Core::UI::TimeoutScreenTemplates::Register(); }

    // The template under the canvas, bound to a model and shown.
    std::shared_ptr<TimeoutScreenModel> Show(int timeout) {
        // Both texts get a key, because OnInitialize skips a label whose text is not valid.
        auto model = std::make_shared<TimeoutScreenModel>(timeout);
        model->AwaitText = {"timeout.await"};
        model->AbortText = {"timeout.abort"};
        // The callback switches the tree off, so the screen is not visible before Show is called
        // on it.
        auto root = Engine::Scene::TemplateRegistry::Instance().Instantiate(
            TimeoutScreenModel::Address, canvas->GetGameObject(),
            [](const std::shared_ptr<GameObject>& tree) { tree->SetActive(false); });
        view = root->GetComponent<TimeoutScreen>();
        abort = root->FindChild("Slot/Panel/Abort");
        // Initialization resets the closable flag and starts the wait for the operation, so it has
        // to finish before the show begins. EXPECT is used because ASSERT cannot return from a
        // function with a result.
        EXPECT_TRUE(Finish(view->Initialize(model)));
        view->Show().Forget();
        return model;
    }

    std::shared_ptr<TimeoutScreen> view;
    std::shared_ptr<GameObject> abort;
};

TEST_F(TimeoutScreenTest, ZeroTimeoutOffersTheAbortAsSoonAsTheShowCompletes) {
    auto model = Show(0);
    ASSERT_TRUE(Finish(model->ShowCompletion()));
    // The limit is handled in a wait that starts after the base show completion. With a timeout of
    // 0 it skips the delay, so a step is enough.
    loop.Step();
    EXPECT_TRUE(view->Closable());
    EXPECT_TRUE(abort->ActiveSelf());
}

TEST_F(TimeoutScreenTest, BackIsIgnoredUntilTheTimeoutThenAbortsAndHides) {
    auto model = Show(2);
    auto lifecycle = model->Lifecycle();
    auto token = lifecycle->CancellationToken();
    ASSERT_TRUE(Finish(model->ShowCompletion()));
    // This press comes before the limit and must be dropped, not remembered: the token is still
    // clear a second later.
    view->OnBackButton();
    loop.StepSeconds(1.0);
    EXPECT_FALSE(view->Closable());
    EXPECT_FALSE(abort->ActiveSelf());
    EXPECT_FALSE(token.IsCancellationRequested());

    // 1.0 + 1.1 = 2.1 seconds, just past the limit of 2.
    loop.StepSeconds(1.1);
    ASSERT_TRUE(view->Closable());
    EXPECT_TRUE(abort->ActiveSelf());
    view->OnBackButton();
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(Finish(model->HideCompletion()));
    EXPECT_TRUE(model->HideCompletion().IsCompletedSuccessfully());
}

TEST_F(TimeoutScreenTest, DisposingTheLifecycleBeforeTheTimeoutHidesWithoutTheAbort) {
    auto model = Show(30);
    std::weak_ptr<TimeoutScreenModel> watch = model;
    auto lifecycle = model->Lifecycle();
    ASSERT_TRUE(Finish(model->ShowCompletion()));
    // The second call checks that disposing twice does no harm.
    lifecycle->Dispose();
    lifecycle->Dispose();
    ASSERT_TRUE(Finish(model->HideCompletion()));
    EXPECT_FALSE(abort->ActiveSelf());
    // Disposing means the operation finished, so its token must not report an abort.
    EXPECT_FALSE(lifecycle->CancellationToken().IsCancellationRequested());
    // With the test's own references gone, and the fixture still holding the view, a leftover
    // coroutine or the view itself would be what keeps the model alive.
    model.reset();
    lifecycle.reset();
    loop.StepFrames(2);
    EXPECT_TRUE(watch.expired()) << "nothing waits on the hidden screen's model";
}

TEST_F(TimeoutScreenTest, AScreenDestroyedWhileWaitingLeavesNoWaitBehind) {
    auto model = Show(30);
    std::weak_ptr<TimeoutScreenModel> watch = model;
    ASSERT_TRUE(Finish(model->ShowCompletion()));
    // The wait for the operation holds the model in its coroutine frame, so destroying the screen
    // must end that wait long before the 30 seconds are over.
    Engine::Scene::DestroyImmediate(view->GetGameObject());
    view.reset();
    abort.reset();
    model.reset();
    loop.StepFrames(2);
    EXPECT_TRUE(watch.expired());
}

// Shown as a window: the back key and the veil reach it through the window road.
class TimeoutWindowTest : public ::testing::Test, public WindowTesting::WindowFixture {
protected:
    TimeoutWindowTest() { Core::UI::TimeoutScreenTemplates::Register(); }

    std::shared_ptr<TimeoutScreen> View() const {
        auto views = Views<TimeoutScreen>();
        return views.empty() ? nullptr : views.front();
    }
};

TEST_F(TimeoutWindowTest, TheBackKeyAndTheVeilAbortOnlyOnceTheTimeoutHasPassed) {
    // Each pass needs its own model, since the phases and the token of the first are already used
    // up.
    for (bool byVeil : {false, true}) {
        SCOPED_TRACE(byVeil ? "veil" : "back key");
        auto model = std::make_shared<TimeoutScreenModel>(1);
        auto token = model->Lifecycle()->CancellationToken();
        windows->ShowInstant(model);
        ASSERT_TRUE(Finish(model->ShowCompletion()));
        auto view = View();
        ASSERT_NE(view, nullptr);
        auto press = [&] {
            if (byVeil)
                view->Veil()->OnClickHandler();
            else
                PressBack();
        };
        loop.StepSeconds(0.5);
        press();
        loop.StepFrames(2);
        EXPECT_FALSE(token.IsCancellationRequested()) << "not before the time limit";
        EXPECT_FALSE(model->HideInitiation().IsCompleted());
        // 0.5 + 0.6 = 1.1 seconds, past the limit of 1.
        loop.StepSeconds(0.6);
        ASSERT_TRUE(view->Closable());
        press();
        EXPECT_TRUE(token.IsCancellationRequested());
        ASSERT_TRUE(Finish(model->HideCompletion()));
        EXPECT_TRUE(model->HideCompletion().IsCompletedSuccessfully());
        EXPECT_TRUE(events->Listeners().empty()) << "the hidden screen leaves the back-button stack";
    }
}

}  // namespace
