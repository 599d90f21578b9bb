/*
 * Follows tutorial notices from request to disappearance through the tasks of their models, which
 * mark the start and end of showing and of hiding. Show fills the controller's single current
 * slot; ShowNext empties it, waits until the old notice has hidden and then shows the new one. The
 * tests wait on those tasks with Finish and check durations in engine time or in frame counts. The
 * last test tears the container down during such a wait.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "Core/Localization/LocalizationModule.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Game/Tutorial/UI/Tests/TutorialUITesting.h"
#include "Game/Tutorial/UI/TutorialNotice.h"
#include "Game/Tutorial/UI/TutorialNoticeController.h"
#include "Game/Tutorial/UI/TutorialNoticeModel.h"

namespace {

using Engine::Runtime::Time;
using Game::Tutorial::UI::TutorialNotice;
using Game::Tutorial::UI::TutorialNoticeController;
using Game::Tutorial::UI::TutorialNoticeModel;

class TutorialNoticeTest : public ::testing::Test, public TutorialUITesting::TutorialUIFixture {
protected:
    TutorialNoticeTest() { controller = container->Resolve<TutorialNoticeController>(); }

    static std::shared_ptr<TutorialNoticeModel> Notice(const char* key = "tutorial.notice.first") {
        return std::make_shared<TutorialNoticeModel>(key);
    }
    // Null when no view holds the model, so the tests wait for ShowInitiation before they ask for
    // one.
    std::shared_ptr<TutorialNotice> ViewOf(const std::shared_ptr<TutorialNoticeModel>& model) const {
        for (auto& view : Views<TutorialNotice>())
            if (view->Model() == model) return view;
        return nullptr;
    }
    // The frame after whose step the task had ended.
    template <class T>
    std::int64_t FrameOf(const Engine::Tasks::Task<T>& task, int frames = 600) {
        // -1 lies below any real frame number, so a check such as ASSERT_GT(hidden, 0) catches a
        // task that did not end in time.
        if (!Finish(task, frames)) return -1;
        return Time::FrameCount();
    }

    std::shared_ptr<TutorialNoticeController> controller;
};

TEST_F(TutorialNoticeTest, ANoticeSlidesInStaysUntilItsModelAsksAndSlidesOut) {
    auto model = Notice();
    controller->Show(model);
    ASSERT_TRUE(Finish(model->ShowInitiation()));
    auto view = ViewOf(model);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Locale()->Target()->GetText(), "Swipe to move");
    // Taken once the entrance has begun, so the 2.0 seconds below measure the slide alone; the
    // 0.05 leaves room for time that advances in whole frames.
    const double start = Time::TimeSinceStart();
    ASSERT_TRUE(Finish(model->ShowCompletion()));
    EXPECT_NEAR(Time::TimeSinceStart() - start, 2.0, 0.05);
    auto group = view->Group();
    EXPECT_NEAR(group->GetTransform()->LocalPosition().y, 0.f, 1e-3f);
    EXPECT_NEAR(group->Alpha(), 1.f, 1e-3f);

    loop.StepSeconds(5.0);
    EXPECT_FALSE(model->HideInitiation().IsCompleted()) << "a tutorial notice waits for its script";
    EXPECT_EQ(controller->Current(), model);

    model->Hide();
    const double asked = Time::TimeSinceStart();
    ASSERT_TRUE(Finish(model->HideCompletion()));
    EXPECT_TRUE(model->HideCompletion().IsCompletedSuccessfully());
    EXPECT_NEAR(Time::TimeSinceStart() - asked, 1.0, 0.05);
    // The notice rests at y 0 with alpha 1 and leaves to y 250 with alpha 0, so both values are
    // checked at each end.
    EXPECT_NEAR(group->GetTransform()->LocalPosition().y, 250.f, 1e-3f);
    EXPECT_NEAR(group->Alpha(), 0.f, 1e-3f);
    // The slot is checked one step after the hide ended, which lets the controller react to it.
    loop.Step();
    EXPECT_EQ(controller->Current(), nullptr);
    EXPECT_TRUE(NothingLogged());
}

TEST_F(TutorialNoticeTest, AHideAskedForDuringTheEntranceCutsItShort) {
    auto model = Notice();
    controller->Show(model);
    ASSERT_TRUE(Finish(model->ShowInitiation()));
    // Ten frames into the entrance, so Hide arrives while ShowCompletion is still pending.
    loop.StepFrames(10);
    model->Hide();
    ASSERT_TRUE(Finish(model->HideCompletion(), 120));
    EXPECT_TRUE(model->HideCompletion().IsCompletedSuccessfully());
    EXPECT_TRUE(NothingLogged());
}

TEST_F(TutorialNoticeTest, TwoShowsInARowShowOnlyTheFirst) {
    auto first = Notice();
    auto second = Notice("tutorial.notice.second");
    controller->Show(first);
    controller->Show(second);
    // The second model is not queued: its tasks are cancelled inside Show, before a frame passes.
    EXPECT_TRUE(AllCanceled(*second)) << "dropped at once";
    EXPECT_EQ(controller->Current(), first);
    ASSERT_TRUE(Finish(first->ShowCompletion()));
    EXPECT_EQ(Views<TutorialNotice>().size(), 1u);
    first->Hide();
    ASSERT_TRUE(Finish(first->HideCompletion()));
    // Lets the controller free its slot; a third Show that still met the first notice there would
    // be dropped like the second.
    loop.Step();

    auto third = Notice("tutorial.notice.second");
    controller->Show(third);
    ASSERT_TRUE(Finish(third->ShowInitiation()));
    EXPECT_TRUE(third->ShowInitiation().IsCompletedSuccessfully())
        << "the slot is free once the first is gone";
    EXPECT_EQ(ViewOf(third)->Locale()->Target()->GetText(), "Clean every cell");
}

TEST_F(TutorialNoticeTest, ShowNextShowsTheSecondOneFrameAfterTheFirstFinishedHiding) {
    auto first = Notice();
    controller->Show(first);
    ASSERT_TRUE(Finish(first->ShowCompletion()));
    auto second = Notice("tutorial.notice.second");
    auto shown = controller->ShowNext(second);
    // No frame has been stepped since the call, so ShowNext itself emptied the slot and started
    // the first notice's hide before it began to wait.
    EXPECT_EQ(controller->Current(), nullptr) << "taken away at once";
    EXPECT_TRUE(first->HideInitiation().IsCompletedSuccessfully());
    const auto hidden = FrameOf(first->HideCompletion());
    ASSERT_GT(hidden, 0);
    EXPECT_FALSE(second->ShowInitiation().IsCompleted()) << "not in the frame of the first one's hide";
    const auto started = FrameOf(second->ShowInitiation());
    // If the hide ended in frame 300, the new notice must start in frame 301, neither in the same
    // frame nor later.
    EXPECT_EQ(started, hidden + 1);
    ASSERT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_EQ(shown.Result(), second);
    // The first one's observation ends after the second became current; the second stays.
    loop.StepFrames(3);
    EXPECT_EQ(controller->Current(), second);
    EXPECT_TRUE(NothingLogged());
}

TEST_F(TutorialNoticeTest, ShowNextWithoutACurrentNoticeShowsAtOnce) {
    auto model = Notice();
    auto shown = controller->ShowNext(model);
    // With no hide to wait for, ShowNext finishes inside the call, before a frame is stepped.
    ASSERT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_EQ(controller->Current(), model);
    ASSERT_TRUE(Finish(model->ShowInitiation()));
    EXPECT_TRUE(model->ShowInitiation().IsCompletedSuccessfully());
}

TEST_F(TutorialNoticeTest, ANoticeHiddenThroughTheControllerEndsItsWatcherQuietly) {
    auto model = Notice();
    controller->Show(model);
    ASSERT_TRUE(Finish(model->ShowCompletion()));
    // Goes past the model's own Hide, so the request that HideTask stands for is never made and
    // the task can only end as cancelled.
    controller->Hide(model);
    ASSERT_TRUE(Finish(model->HideCompletion()));
    EXPECT_TRUE(model->HideTask().IsCanceled()) << "disposal cancels the request that never came";
    // A request that comes after the end must do nothing; the frames stepped next give a leftover
    // watcher the chance to log.
    model->Hide();
    loop.StepFrames(3);
    EXPECT_TRUE(NothingLogged());
}

// The controller's only owner is the container; a continuation of the first notice's hide
// tears it down while ShowNext waits on that hide.
TEST_F(TutorialNoticeTest, ShowNextSurvivesTheTeardownOfItsContainerWhileItWaits) {
    auto first = Notice();
    controller->Show(first);
    ASSERT_TRUE(Finish(first->ShowCompletion()));
    std::weak_ptr<TutorialNoticeController> watch = controller;
    // Leaves the container as the owner. The lock in the ShowNext call below is a temporary that
    // ends with its statement, so from then on the waiting call cannot count on the test to keep
    // the controller alive.
    controller.reset();
    auto second = Notice("tutorial.notice.second");
    auto shown = watch.lock()->ShowNext(second);
    // The container and the task are parameters and not captures: a coroutine copies its
    // parameters into its frame, while captures would die with this temporary lambda at the end of
    // the statement.
    auto teardown = [](std::shared_ptr<Engine::Container::Container> held,
                       Engine::Tasks::Task<> hidden) -> Engine::Tasks::Task<> {
        co_await hidden;
        held->Teardown();
    }(container, first->HideCompletion());
    ASSERT_TRUE(Finish(shown, 200));
    EXPECT_TRUE(teardown.IsCompleted());
    loop.StepFrames(3);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    // ShowNext still ends successfully; that its notice was never shown can be seen only from the
    // cancelled tasks of the model.
    EXPECT_TRUE(AllCanceled(*second)) << "no view after the teardown: dropped";
    EXPECT_TRUE(watch.expired());
}

}  // namespace
