/*
 * Runs notices end to end on a main loop that the tests step by hand. A test shows a model through
 * the controller, or through a queue action in the second fixture, then steps until one of the
 * model's phase tasks ends and checks how it ended. Checks made right after a call, with no step
 * between, pin down what must happen synchronously. The tests share the controller, whose one
 * current notice is the slot they compete for, and the view is looked up under the canvas.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/ActionQueue/ActionPriorityConfig.h"
#include "Core/ActionQueue/ActionQueue.h"
#include "Core/ActionQueue/ActionQueueInstaller.h"
#include "Core/ActionQueue/ActionQueueSettingsInstaller.h"
#include "Core/Events/ContainerContext.h"
#include "Core/Interface/GameState/IGameStateHolder.h"
#include "Core/Interface/GameState/InitState.h"
#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Notices/NoticeActionPriorities.h"
#include "Core/UI/Notices/NoticeController.h"
#include "Core/UI/Notices/NoticeDisplayAction.h"
#include "Core/UI/Notices/NoticeTemplates.h"
#include "Core/UI/Notices/TextNotice.h"
#include "Core/UI/Notices/TextNoticeModel.h"
#include "Core/UI/Testing/QueueTesting.h"
#include "Core/UI/Testing/StubTexts.h"
#include "Core/UI/Testing/UITesting.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"

namespace {

using namespace UITesting;
using Core::Interface::Localization::LocalizationParameter;
using Core::UI::NoticeController;
using Core::UI::TextNotice;
using Core::UI::TextNoticeModel;
using NoticeAction = Core::UI::NoticeDisplayAction<TextNoticeModel>;

// Holds only for a notice that was dropped before its first phase succeeded. One that had already
// appeared keeps a successful ShowInitiation, so tests that interrupt such a notice check its
// HideCompletion alone.
bool AllCanceled(const Core::UI::UIModel& model) {
    return model.ShowInitiation().IsCanceled() && model.ShowCompletion().IsCanceled() &&
           model.HideInitiation().IsCanceled() && model.HideCompletion().IsCanceled();
}

class NoticeTest : public ::testing::Test, public UIFixture {
protected:
    // The stub texts are bound before the controller is resolved, so whatever that resolve builds
    // can already find them.
    NoticeTest() {
        Core::UI::NoticeTemplates::Register();
        container->Bind<Core::Interface::Localization::ILocalizationManager>().FromInstance(texts);
        controller = container->Resolve<NoticeController>();
    }

    // Inactive objects are searched too, so a notice that has finished hiding is still found. The
    // result is null until a first view has been made.
    std::shared_ptr<TextNotice> View() const {
        auto views = canvas->GetGameObject()->GetComponentsInChildren<TextNotice>(true);
        return views.empty() ? nullptr : views.front();
    }
    static std::shared_ptr<TextNoticeModel> Notice(const char* key = "notice.soon") {
        return std::make_shared<TextNoticeModel>(key);
    }
    // The frame after whose step the task had ended.
    template <class T>
    std::int64_t FrameOf(const Task<T>& task, int frames = 600) {
        // A task that outlasts the frame budget gives -1. Two timeouts then differ by 0, so they
        // cannot pass for the one-frame gap that the ShowNext test expects.
        if (!Finish(task, frames)) return -1;
        return Engine::Runtime::Time::FrameCount();
    }

    std::shared_ptr<WindowTesting::StubTexts> texts =
        std::make_shared<WindowTesting::StubTexts>(WindowTesting::StubTexts::Table{
            {"notice.soon", "Coming soon!"}, {"notice.level", "Level {0} unlocked"}});
    std::shared_ptr<NoticeController> controller;
};

TEST_F(NoticeTest, ATextNoticeShowsItsLocalizedTextSlidesInAndOutAndLastsAboutThreeSeconds) {
    // The parameter 7 fills the {0} of the stub text, which gives "Level 7 unlocked".
    auto model = std::make_shared<TextNoticeModel>(
        Core::Interface::Localization::LocalizationText("notice.level", {LocalizationParameter(7)}));
    controller->Show(model);
    ASSERT_TRUE(Finish(model->ShowInitiation()));
    // The clock starts once ShowInitiation has ended, so the measured time is the 2 s entrance
    // plus the 1 s exit.
    const double start = Engine::Runtime::Time::TimeSinceStart();
    auto view = View();
    ASSERT_TRUE(view);
    view->SetShowYPosition(-100.f);
    EXPECT_EQ(view->Locale()->Target()->GetText(), "Level 7 unlocked");
    auto group = view->Group();
    float lowest = 0.f;
    // Starts far below the slide's range, so the first sample replaces it.
    float highest = -1000.f;
    // Doubles as the stop condition and the sampler: each call records the group's height, then
    // tells whether the entrance is over.
    auto watch = [&] {
        const float y = group->GetTransform()->LocalPosition().y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        return model->ShowCompletion().IsCompleted();
    };
    ASSERT_TRUE(loop.StepUntil(watch, 600));
    EXPECT_TRUE(model->ShowCompletion().IsCompletedSuccessfully());
    EXPECT_NEAR(group->GetTransform()->LocalPosition().y, 0.f, 1e-3f);
    EXPECT_NEAR(group->Alpha(), 1.f, 1e-3f);
    EXPECT_GT(highest, 0.f) << "out-back overshoots before it settles";
    // Nothing here asks for the hide: TextNotice starts it itself when SlideIn returns.
    ASSERT_TRUE(loop.StepUntil([&] { return model->HideCompletion().IsCompleted(); }, 600))
        << "the notice hides by itself";
    const double lasted = Engine::Runtime::Time::TimeSinceStart() - start;
    EXPECT_TRUE(model->HideCompletion().IsCompletedSuccessfully());
    EXPECT_NEAR(lasted, 3.0, 0.1);
    // 250 is SlidingNotice's default hide position, where the exit slide ends with the alpha at 0.
    EXPECT_NEAR(group->GetTransform()->LocalPosition().y, 250.f, 1e-3f);
    EXPECT_NEAR(group->Alpha(), 0.f, 1e-3f);
    // The view is switched off but still exists after the hide, which lets a later notice use it
    // again.
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
    EXPECT_EQ(controller->Current(), nullptr);
    EXPECT_TRUE(NothingLogged());
}

TEST_F(NoticeTest, ASecondNoticeWhileOneIsShownIsCancelledAndTheFirstRunsOn) {
    auto first = Notice();
    auto second = Notice("notice.level");
    controller->Show(first);
    ASSERT_TRUE(Finish(first->ShowInitiation()));
    controller->Show(second);
    // No frame is stepped between Show and this check, so the refusal has to happen inside the
    // call.
    EXPECT_TRUE(AllCanceled(*second)) << "dropped at once";
    EXPECT_EQ(controller->Current(), first);
    ASSERT_TRUE(Finish(first->HideCompletion()));
    EXPECT_TRUE(first->HideCompletion().IsCompletedSuccessfully());
    // The refused notice must not have written its own text into the view that the first one is
    // using.
    EXPECT_EQ(View()->Locale()->Target()->GetText(), "Coming soon!");
    EXPECT_TRUE(NothingLogged());

    auto third = Notice();
    controller->Show(third);
    ASSERT_TRUE(Finish(third->ShowInitiation()));
    EXPECT_TRUE(third->ShowInitiation().IsCompletedSuccessfully()) << "the slot is free after a hide";
}

TEST_F(NoticeTest, ShowNextHidesTheOldNoticeWaitsOneFrameThenShowsTheNewOne) {
    auto old = Notice();
    controller->Show(old);
    ASSERT_TRUE(Finish(old->ShowInitiation()));
    // Taken before ShowNext, so the time up to the old notice's HideCompletion is its 1 s exit
    // slide.
    const double asked = Engine::Runtime::Time::TimeSinceStart();
    auto next = Notice("notice.level");
    auto shown = controller->ShowNext(next);
    EXPECT_EQ(controller->Current(), nullptr) << "taken away at once";
    // The model's HideInitiation marks the start of the hide and has ended already, although the
    // view's slide has yet to run. HideCompletion is the phase that waits for the slide.
    EXPECT_TRUE(old->HideInitiation().IsCompletedSuccessfully());
    const auto hidden = FrameOf(old->HideCompletion());
    EXPECT_NEAR(Engine::Runtime::Time::TimeSinceStart() - asked, 1.0, 0.05) << "the old one hides in 1 s";
    EXPECT_FALSE(next->ShowInitiation().IsCompleted()) << "not in the frame of the old one's hide";
    const auto began = FrameOf(next->ShowInitiation());
    // If the old notice's hide ends in frame 100, the new one must begin in frame 101.
    EXPECT_EQ(began - hidden, 1);
    ASSERT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_EQ(shown.Result(), next);
    EXPECT_EQ(controller->Current(), next);
    ASSERT_TRUE(Finish(next->HideCompletion()));
    EXPECT_TRUE(next->HideCompletion().IsCompletedSuccessfully());
    EXPECT_TRUE(NothingLogged());
}

TEST_F(NoticeTest, ShowNextWithoutACurrentNoticeShowsAtOnce) {
    auto next = Notice();
    auto shown = controller->ShowNext(next);
    // With the slot empty there is no hide to wait for, so the task has ended before any frame is
    // stepped.
    ASSERT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_EQ(controller->Current(), next);
    ASSERT_TRUE(Finish(next->HideCompletion()));
    EXPECT_TRUE(next->HideCompletion().IsCompletedSuccessfully());
}

TEST_F(NoticeTest, APlainShowDuringShowNextsHideWinsAndTheWaitingNoticeIsDropped) {
    auto old = Notice();
    controller->Show(old);
    ASSERT_TRUE(Finish(old->ShowInitiation()));
    auto waiting = Notice();
    auto shown = controller->ShowNext(waiting);
    auto plain = Notice("notice.level");
    // ShowNext has already emptied the slot, so this call takes it while the old notice is still
    // sliding out. When ShowNext's wait is over it finds the slot taken and cancels its own
    // notice.
    controller->Show(plain);
    EXPECT_EQ(controller->Current(), plain);
    ASSERT_TRUE(Finish(shown));
    EXPECT_TRUE(AllCanceled(*waiting));
    ASSERT_TRUE(Finish(plain->HideCompletion()));
    EXPECT_TRUE(plain->HideCompletion().IsCompletedSuccessfully());
}

// A notice that never gets a view, or whose view goes with its scene, frees the slot.
TEST_F(NoticeTest, ANoticeThatEndsWithoutItsHideLeavesRoomForTheNext) {
    // Its address leads to no view, so the show fails and each of its phases ends cancelled.
    struct Unknown final : Core::UI::NoticeModel {
        Unknown() : NoticeModel("Notices/Missing") {}
    };
    auto unknown = std::make_shared<Unknown>();
    controller->Show(unknown);
    ASSERT_TRUE(Finish(unknown->HideCompletion()));
    EXPECT_TRUE(AllCanceled(*unknown));
    log.Clear();

    auto gone = Notice();
    controller->Show(gone);
    ASSERT_TRUE(Finish(gone->ShowInitiation()));
    EXPECT_TRUE(gone->ShowInitiation().IsCompletedSuccessfully()) << "the failed notice held no slot";
    // Destroys the view during its entrance, before the notice could start its own hide.
    Engine::Scene::Destroy(View()->GetGameObject());
    ASSERT_TRUE(Finish(gone->HideCompletion()));
    // Only the last phase is checked, because ShowInitiation had already succeeded when the view
    // went.
    EXPECT_TRUE(gone->HideCompletion().IsCanceled());
    loop.Step();

    auto after = Notice();
    controller->Show(after);
    ASSERT_TRUE(Finish(after->HideCompletion()));
    EXPECT_TRUE(after->HideCompletion().IsCompletedSuccessfully());
}

// The queue's configuration gives "NoticeRuntimeDisplay" a group; the queue injects actions
// through the current scene container.
class NoticeQueueTest : public NoticeTest {
protected:
    // The actions resolve what they need through the global container context, so it is pointed at
    // this container before a test enqueues anything.
    NoticeQueueTest() {
        UITesting::InstallActionQueue(*container, {"Notices", true}, 10,
                                      Core::UI::NoticeActionPriorities::NoticeRuntimeDisplay);
        container->ResolveRoots();
        queue = container->Resolve<Core::ActionQueue::ActionQueue>();
        // Stepping the loop now also runs the container's late tick. The lambda holds a raw
        // pointer to the fixture's container; lateTick belongs to the derived fixture, so it is
        // destroyed before the members of the bases.
        lateTick =
            loop.Loop().Subscribe(Engine::Runtime::Phase::LateTick, [c = container.get()] { c->LateTick(); });
        Core::Events::ContainerContext::Instance().Setup(*container);
    }
    // Returns the action so that a test can await its completion and reach the model, which has
    // been moved into it.
    std::shared_ptr<NoticeAction> Enqueue(std::shared_ptr<TextNoticeModel> model) {
        auto action = std::make_shared<NoticeAction>(std::move(model));
        queue->Enqueue(Core::UI::NoticeActionPriorities::NoticeRuntimeDisplay, action);
        return action;
    }

    std::shared_ptr<Core::ActionQueue::ActionQueue> queue;
    Engine::Runtime::Subscription lateTick;
};

TEST_F(NoticeQueueTest, AQueuedNoticeRunsUntilItHasHidden) {
    queue->Prepare();
    auto first = Enqueue(Notice());
    auto second = Enqueue(Notice("notice.level"));
    queue->Execute();
    // At this point the first notice has entered but is still sliding out, so its action is
    // unfinished and must hold the second one back.
    ASSERT_TRUE(Finish(first->Model()->ShowCompletion()));
    EXPECT_FALSE(second->Initiation().IsCompleted()) << "one notice at a time";
    ASSERT_TRUE(Finish(first->Completion()));
    EXPECT_TRUE(first->Model()->HideCompletion().IsCompletedSuccessfully());
    ASSERT_TRUE(Finish(second->Completion()));
    EXPECT_TRUE(second->Model()->HideCompletion().IsCompletedSuccessfully());
    EXPECT_FALSE(log.Contains("Action Priority is not defined"));
    EXPECT_TRUE(NothingLogged());
}

// However the queue drops an action it never ran, whoever awaits the notice is released.
TEST_F(NoticeQueueTest, ANoticeTerminatedBeforeItRunsEndsItsPhasesCancelled) {
    // One action is enqueued before Prepare and one after it, and Execute is not called, so
    // Terminate has to cancel both without either having run.
    auto blocked = Enqueue(Notice());
    queue->Prepare();
    auto waiting = Enqueue(Notice());
    queue->Terminate();
    for (auto& action : {blocked, waiting}) {
        EXPECT_TRUE(action->Completion().IsCanceled());
        EXPECT_TRUE(AllCanceled(*action->Model()));
    }
    EXPECT_EQ(View(), nullptr) << "never shown";
}

TEST_F(NoticeQueueTest, ARunningNoticeCancelledByAStateChangeIsDestroyed) {
    queue->Prepare();
    auto running = Enqueue(Notice());
    queue->Execute();
    ASSERT_TRUE(Finish(running->Model()->ShowInitiation()));
    // The task is fetched before Terminate, as a caller already waiting for the hide would have
    // it, and must still end.
    auto awaited = running->Model()->HideCompletion();
    queue->Terminate();
    ASSERT_TRUE(Finish(running->Completion()));
    EXPECT_TRUE(running->Completion().IsCanceled());
    EXPECT_TRUE(awaited.IsCanceled());
    EXPECT_EQ(controller->Current(), nullptr);
}

TEST_F(NoticeQueueTest, AQueuedNoticeDroppedForTheCurrentOneEndsCancelled) {
    auto current = Notice();
    // Shown directly, so the queue knows nothing of this notice and runs its action. The refusal
    // comes from the controller and has to reach the action as a cancellation, not as a normal
    // end.
    controller->Show(current);
    queue->Prepare();
    auto dropped = Enqueue(Notice("notice.level"));
    queue->Execute();
    ASSERT_TRUE(Finish(dropped->Completion()));
    EXPECT_TRUE(dropped->Completion().IsCanceled());
    EXPECT_TRUE(AllCanceled(*dropped->Model()));
    EXPECT_EQ(controller->Current(), current);
}

// Nothing but the controller (and its pool) holds the notices: code waiting for the next
// notice's entrance destroys the view the previous notice had, which the pool has handed on
// to the next one.
TEST_F(NoticeTest, AnEntranceCallbackThatDestroysThePooledViewWithTheControllerAsOnlyOwner) {
    auto first = Notice();
    controller->Show(first);
    ASSERT_TRUE(Finish(first->ShowInitiation()));
    // Weak handles let the test watch the view and the model without keeping either alive.
    std::weak_ptr<TextNotice> firstView = View();
    std::weak_ptr<TextNoticeModel> firstModel = first;
    first.reset();
    auto second = Notice("notice.level");
    // The task and the handle are parameters, not captures: parameters are copied into the
    // coroutine's frame, while captures would live in the lambda object. The destruction runs as a
    // continuation of the entrance.
    auto destroyer = [](Task<> entrance, std::weak_ptr<TextNotice> neighbour) -> Task<> {
        co_await entrance;
        if (auto view = neighbour.lock()) Engine::Scene::DestroyImmediate(view->GetGameObject());
    };
    auto destroyed = destroyer(second->ShowInitiation(), firstView);
    // Fetched before the next line moves the model away, after which second is null.
    auto secondHidden = second->HideCompletion();
    auto next = controller->ShowNext(std::move(second));
    ASSERT_TRUE(Finish(destroyed));
    ASSERT_TRUE(Finish(secondHidden)) << "the notice whose view went ends instead of hanging";
    EXPECT_TRUE(secondHidden.IsCanceled());
    ASSERT_TRUE(Finish(next));
    EXPECT_EQ(controller->Current(), nullptr) << "the slot is free";
    EXPECT_TRUE(firstModel.expired()) << "the finished notice's model is released";
    // The view may be freed altogether or still be referenced but destroyed; either outcome
    // passes.
    auto view = firstView.lock();
    EXPECT_FALSE(view && Engine::Scene::IsAlive(view));

    auto third = Notice();
    controller->Show(third);
    ASSERT_TRUE(Finish(third->ShowCompletion()));
    EXPECT_TRUE(third->ShowCompletion().IsCompletedSuccessfully()) << "the pool skips the destroyed view";
    EXPECT_TRUE(NothingLogged());
}

}  // namespace
