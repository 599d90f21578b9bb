/*
 * Runs windows through their whole life, from preparation to hidden, and through the ways this can
 * be cut short. A test opens a window through the queue or directly, awaits the phase tasks on its
 * model, and then compares the journal of events, the number of input blockers and the back-button
 * listeners. Queued windows need the queue prepared and executed first, while instant ones do not
 * depend on it. The common rule is that a window which ends early must still release everyone who
 * waits: its open phases are cancelled, the queue goes on and the back key returns to whatever
 * lies below.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/UI/Hud/IWindowWidgets.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Engine/Scene/RectTransform.h"

namespace {

using namespace WindowTesting;
using Core::UI::WindowEvent;

// The journal is compared with this as a whole, so a missing, repeated or misplaced event fails.
// Windows that end early leave only the first entries.
const std::vector<std::string> FiveEvents{WindowEvent::SHOW_PREPARATION, WindowEvent::SHOW_INITIATION,
                                          WindowEvent::SHOW_COMPLETION, WindowEvent::HIDE_INITIATION,
                                          WindowEvent::HIDE_COMPLETION};

// Preparation has an event but is not among the tasks checked here, hence four phases against five
// events.
bool AllCanceled(const Core::UI::UIModel& model) {
    return model.ShowInitiation().IsCanceled() && model.ShowCompletion().IsCanceled() &&
           model.HideInitiation().IsCanceled() && model.HideCompletion().IsCanceled();
}

class WindowTest : public ::testing::Test, public WindowFixture {
protected:
    // Gives null once the window is gone or if it never opened, which callers check before using
    // the view.
    std::shared_ptr<PlainWindow> ViewOf(const std::shared_ptr<PlainModel>& model) const {
        for (auto& view : Views<PlainWindow>())
            if (view->Model() == model) return view;
        return nullptr;
    }
};

// Both roads announce the same five phases in order, and leave no input blocker behind.
class WindowRoadTest : public WindowTest, public ::testing::WithParamInterface<std::tuple<bool, bool>> {};

// The two flags choose the road (queued or instant) and the template (animated or not), so the
// body runs in four combinations with the same expectations.
TEST_P(WindowRoadTest, AWindowAnnouncesItsFivePhasesInOrderAndUnblocksInputAfterEachAnimation) {
    const auto [queued, animated] = GetParam();
    // Starts the queue, without which a queued window would only be stored. The instant road does
    // not need it.
    queue->Prepare();
    queue->Execute();
    auto model = std::make_shared<PlainModel>(animated ? PlainModel::AnimatedAddress : PlainModel::Address);
    if (queued)
        windows->Show(model);
    else
        windows->ShowInstant(model);
    ASSERT_TRUE(Finish(model->ShowInitiation()));
    if (animated) {
        // Checked only for the animated template, as it is the show animation that blocks input.
        EXPECT_GT(Blockers(), 0) << "blocked while the window comes in";
    }
    ASSERT_TRUE(Finish(model->ShowCompletion()));
    // The count is taken a step after completion, once the end of the show has been processed.
    loop.Step();
    EXPECT_EQ(Blockers(), 0);
    auto view = ViewOf(model);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->CanvasGroup()->Interactable()) << "interactive once shown";
    EXPECT_EQ(view->Root()->LocalScale().x, 1.f);
    EXPECT_EQ(view->Veil()->Image()->GetColor(), view->Veil()->Color()) << "the veil is tinted";
    windows->Hide(model);
    ASSERT_TRUE(Finish(model->HideCompletion()));
    // The same extra step is given to the hide before the journal, the blockers and the listeners
    // are examined.
    loop.Step();
    EXPECT_TRUE(model->HideCompletion().IsCompletedSuccessfully());
    EXPECT_EQ(journal->types, FiveEvents);
    ASSERT_EQ(journal->shown.size(), 1u);
    EXPECT_EQ(journal->shown.front(), model) << "the model binds by name";
    EXPECT_EQ(Blockers(), 0);
    EXPECT_TRUE(events->Listeners().empty()) << "left the back-button stack";
    EXPECT_TRUE(NothingLogged());
}

INSTANTIATE_TEST_SUITE_P(QueuedOrInstant, WindowRoadTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()));

TEST_F(WindowTest, ASecondQueuedWindowOpensOnlyAfterTheFirstHasHidden) {
    queue->Prepare();
    queue->Execute();
    auto first = std::make_shared<PlainModel>();
    auto second = std::make_shared<PlainModel>();
    // Both are queued before either has run, so the second has to wait for the first to hide, not
    // merely to be shown.
    windows->Show(first);
    windows->Show(second);
    ASSERT_TRUE(Finish(first->ShowCompletion()));
    // Thirty idle frames show that the second is held by the open window and is not just slow to
    // start.
    loop.StepFrames(30);
    EXPECT_FALSE(second->ShowInitiation().IsCompleted()) << "waits behind the first";
    windows->Hide(first);
    ASSERT_TRUE(Finish(second->ShowCompletion()));
    EXPECT_TRUE(first->HideCompletion().IsCompletedSuccessfully());
    EXPECT_TRUE(NothingLogged());
}

TEST_F(WindowTest, AWindowShownFromARunningQueuedActionOpensAtOnce) {
    queue->Prepare();
    queue->Execute();
    auto first = std::make_shared<PlainModel>();
    windows->Show(first);
    ASSERT_TRUE(Finish(first->ShowCompletion()));
    auto beside = std::make_shared<PlainModel>();
    // The first window's queued action is still running here, since it lasts until that window
    // hides. A window shown in this state does not line up behind it, unlike two windows queued
    // back to back.
    windows->Show(beside);
    ASSERT_TRUE(Finish(beside->ShowCompletion()));
    EXPECT_FALSE(first->HideInitiation().IsCompleted()) << "the running window is not interrupted";
}

TEST_F(WindowTest, AWindowShownDuringAStateChangeNeverShowsAndReleasesItsAwaiters) {
    // Prepared and then terminated, the queue refuses new actions, which is the state between two
    // game states.
    queue->Prepare();
    queue->Terminate();
    auto model = std::make_shared<PlainModel>();
    windows->Show(model);
    EXPECT_TRUE(log.Contains("[ActionQueue] Enqueue: ActionQueue is blocked!"));
    loop.StepFrames(5);
    // A phase left pending would hang its awaiters forever, so a refused window has to cancel all
    // four.
    EXPECT_TRUE(AllCanceled(*model)) << "whoever awaits the window is released";
    EXPECT_TRUE(Views<PlainWindow>().empty());
    EXPECT_TRUE(journal->types.empty());
}

TEST_F(WindowTest, AQueuedWindowTerminatedBeforeItRunsEndsItsPhasesCancelled) {
    auto model = std::make_shared<PlainModel>();
    windows->Show(model);  // stored: the queue has not been started
    // Taken before the queue ends, to show that a task somebody already holds is cancelled too.
    auto awaited = model->HideCompletion();
    queue->Terminate();
    loop.StepFrames(5);
    EXPECT_TRUE(awaited.IsCanceled());
    EXPECT_TRUE(AllCanceled(*model));
    EXPECT_TRUE(Views<PlainWindow>().empty());
}

TEST_F(WindowTest, AStateChangeWhileAQueuedWindowIsOpenDestroysItsModelWithoutHideEvents) {
    queue->Prepare();
    queue->Execute();
    auto model = std::make_shared<PlainModel>();
    windows->Show(model);
    ASSERT_TRUE(Finish(model->ShowCompletion()));
    queue->Terminate();
    loop.StepFrames(3);
    // The model is destroyed rather than hidden, so the hide phase ends cancelled and the journal
    // stops after the show.
    EXPECT_TRUE(model->HideCompletion().IsCanceled());
    EXPECT_EQ(journal->types,
              (std::vector<std::string>{WindowEvent::SHOW_PREPARATION, WindowEvent::SHOW_INITIATION,
                                        WindowEvent::SHOW_COMPLETION}));
}

TEST_F(WindowTest, AQueuedWindowHiddenDuringItsShowEndsEarlyButStillReleasesTheQueue) {
    queue->Prepare();
    queue->Execute();
    auto model = std::make_shared<PlainModel>(PlainModel::AnimatedAddress);
    windows->Show(model);
    ASSERT_TRUE(Finish(model->ShowInitiation()));
    // Asks for the hide between initiation and completion, while the show animation is still
    // running.
    windows->Hide(model);
    ASSERT_TRUE(Finish(model->HideCompletion()));
    // The hide succeeds although the show was cut off. Only the show completion is cancelled, so
    // code awaiting it must expect that.
    EXPECT_TRUE(model->HideCompletion().IsCompletedSuccessfully());
    EXPECT_TRUE(model->ShowCompletion().IsCanceled());
    loop.StepFrames(2);
    EXPECT_EQ(journal->types,
              (std::vector<std::string>{WindowEvent::SHOW_PREPARATION, WindowEvent::SHOW_INITIATION}));
    EXPECT_EQ(Blockers(), 0);
    // A fresh window is the proof that the queue was released: it could not open if the first
    // action were still running.
    auto next = std::make_shared<PlainModel>();
    windows->Show(next);
    ASSERT_TRUE(Finish(next->ShowCompletion())) << "the queue went on";
}

TEST_F(WindowTest, TheBackKeyIsIgnoredWhileAWindowAnimatesAndClosesTheLastShownWindow) {
    auto first = std::make_shared<PlainModel>(PlainModel::AnimatedAddress);
    windows->ShowInstant(first);
    ASSERT_TRUE(Finish(first->ShowInitiation()));
    PressBack();
    EXPECT_FALSE(first->HideInitiation().IsCompleted()) << "ignored during the show animation";
    ASSERT_TRUE(Finish(first->ShowCompletion()));
    // Lets the first show settle before another window is opened on top of it.
    loop.Step();
    auto second = std::make_shared<PlainModel>();
    windows->ShowInstant(second);
    ASSERT_TRUE(Finish(second->ShowCompletion()));
    loop.Step();
    // Both windows listen now, and one press must reach just the top one.
    PressBack();
    EXPECT_TRUE(second->HideInitiation().IsCompleted()) << "the window shown last";
    EXPECT_FALSE(first->HideInitiation().IsCompleted());
    ASSERT_TRUE(Finish(second->HideCompletion()));
    loop.Step();
    // With the second gone, the same key reaches the first.
    PressBack();
    ASSERT_TRUE(first->HideInitiation().IsCompleted());
    PressBack();  // during its hide animation: nothing more to deliver
    ASSERT_TRUE(Finish(first->HideCompletion()));
    EXPECT_TRUE(first->HideCompletion().IsCompletedSuccessfully());
    EXPECT_EQ(Blockers(), 0);
    EXPECT_TRUE(NothingLogged());
}

TEST_F(WindowTest, TheCloseControlAndALateVeilTapCloseTheWindowButAnEarlyTapDoesNot) {
    auto model = std::make_shared<PlainModel>();
    windows->ShowInstant(model);
    ASSERT_TRUE(Finish(model->ShowCompletion()));
    auto view = ViewOf(model);
    auto veilButton = view->Veil()->Button();
    // The veil's button is locked for a short time after it appears, so the tap that opened the
    // window cannot also close it. It is still locked after 0.2 seconds and open after 0.5 in
    // total.
    EXPECT_FALSE(veilButton->Interactable()) << "a tap just after the veil came is ignored";
    loop.StepSeconds(0.2);
    EXPECT_FALSE(veilButton->Interactable());
    loop.StepSeconds(0.3);
    EXPECT_TRUE(veilButton->Interactable());
    view->Veil()->OnClickHandler();
    EXPECT_TRUE(model->HideInitiation().IsCompleted());
    ASSERT_TRUE(Finish(model->HideCompletion()));

    auto again = std::make_shared<PlainModel>();
    windows->ShowInstant(again);
    ASSERT_TRUE(Finish(again->ShowCompletion()));
    // The close control has no such delay here and works as soon as the show is complete.
    ViewOf(again)->Close()->OnClickHandler();
    ASSERT_TRUE(Finish(again->HideCompletion()));
    EXPECT_TRUE(again->HideCompletion().IsCompletedSuccessfully());
}

TEST_F(WindowTest, AWindowPlaysItsSoundsAsItStartsToShowAndToHide) {
    auto sounds = std::make_shared<Sounds>();
    // Bound before the window is created, so that the window can find the audio manager.
    container->Bind<Core::Interface::Audio::IAudioManager>().FromInstance(sounds);
    // A bare template with a container and a window but no veil or close control, which also
    // checks that both are optional.
    Engine::Scene::TemplateRegistry::Instance().Register("Test/LoudWindow", [] {
        auto root = Engine::Scene::GameObject::CreateUI("Loud");
        root->AddComponent<Core::UI::UIContainer>();
        auto window = root->AddComponent<PlainWindow>();
        window->SetSounds(Core::Interface::Audio::AudioReference("whoosh-in"),
                          Core::Interface::Audio::AudioReference("whoosh-out"));
        return root;
    });
    auto model = std::make_shared<PlainModel>("Test/LoudWindow");
    windows->ShowInstant(model);
    ASSERT_TRUE(Finish(model->ShowCompletion()));
    // Compared right after the show, so a hide sound played too early would be caught.
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"whoosh-in"}));
    windows->Hide(model);
    ASSERT_TRUE(Finish(model->HideCompletion()));
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"whoosh-in", "whoosh-out"}));
    EXPECT_TRUE(model->HideCompletion().IsCompletedSuccessfully())
        << "a window without veil or close still works";
}

// Notes each call, and writes "null" for a missing view so that the order check fails instead of
// passing unnoticed.
class Widgets final : public Core::UI::IWindowWidgets {
public:
    void OnWindowObserved(const std::shared_ptr<Core::Interface::UI::IUIComponent>& view) override {
        calls.push_back(view ? "observed" : "null");
    }
    void OnWindowReleased(const std::shared_ptr<Core::Interface::UI::IUIComponent>& view) override {
        calls.push_back(view ? "released" : "null");
    }
    std::vector<std::string> calls;
};

TEST_F(WindowTest, TheWidgetHookSeesAWindowFromItsPreparationUntilItsObservationEnds) {
    auto widgets = std::make_shared<Widgets>();
    auto child = container->CreateSubContainer();
    child->Bind<Core::UI::IWindowWidgets>().FromInstance(widgets);
    // Injecting the manager again from the child container gives it the hook, which is bound only
    // there.
    child->Inject(windows);
    // The event goes into the same list as the hook calls, so one comparison proves that the hook
    // runs before the preparation is announced.
    journal->onEvent = [&](WindowEvent& event) {
        if (event.Type() == WindowEvent::SHOW_PREPARATION) widgets->calls.push_back("preparation");
    };
    auto model = std::make_shared<PlainModel>();
    windows->ShowInstant(model);
    ASSERT_TRUE(Finish(model->ShowCompletion()));
    // Ends the window without a hide; the release must come all the same.
    model->Destroy();
    loop.StepFrames(2);
    EXPECT_EQ(widgets->calls, (std::vector<std::string>{"observed", "preparation", "released"}));
}

// Stands under every window, as the HUD with its quit prompt does in the game.
class BaseListener final : public EventSystemContainer::IBackButtonListener {
public:
    void OnBackButton() override { ++presses; }
    int presses = 0;
};

// Joins the back-button stack, then its show fails.
class FailingWindow final : public Core::UI::Window<PlainModel> {
protected:
    // This is a plain function, not a coroutine, so the exception leaves the call itself instead
    // of being stored in a task.
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken) override {
        throw std::runtime_error("The show broke");
    }
};

// Destroys its own object on the back key, at once, from inside the key's delivery.
class SelfDestroyingWindow final : public Core::UI::Window<PlainModel> {
public:
    // The base handler is not called, so no hide is ever started. The object disappears while the
    // key is still being delivered to it.
    void OnBackButton() override { Engine::Scene::DestroyImmediate(GetGameObject()); }
};

// A way for a shown window to end without its hide completing.
struct Ending {
    // Becomes part of the test's name, so it must be unique and made of letters and digits only.
    const char* name;
    const char* address;
    // Runs once the window has joined the back-button stack; may drop the caller's model.
    std::function<void(WindowTest&, std::shared_ptr<PlainModel>&)> end;
};

// GoogleTest finds this by argument lookup and prints the name; otherwise it would dump the raw
// bytes of the struct.
void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

class WindowEndingTest : public WindowTest, public ::testing::WithParamInterface<Ending> {
protected:
    WindowEndingTest() {
        // Registered in the constructor, because the body opens the window by the address in its
        // parameter.
        RegisterWindow<FailingWindow>("Test/FailingWindow", false);
        RegisterWindow<SelfDestroyingWindow>("Test/SelfDestroyingWindow", false);
    }
};

TEST_P(WindowEndingTest, AWindowThatEndsWithoutItsHideLeavesTheBackKeyToTheListenerBelow) {
    auto base = std::make_shared<BaseListener>();
    // Joins first and so lies below the window in the stack.
    events->RegisterBackButtonListener(base);
    auto model = std::make_shared<PlainModel>(GetParam().address);
    // Weak, because an ending may drop the model and the test must not keep it alive.
    std::weak_ptr<PlainModel> watched = model;
    windows->ShowInstant(model);
    // The window has joined the stack by now, even the one whose show fails afterwards.
    ASSERT_TRUE(Finish(model->ShowInitiation()));
    GetParam().end(*this, model);
    loop.StepFrames(3);  // the observation ends and the view goes back to the pool
    // Either nobody holds the model any more or its hide was cancelled. A hide that completed
    // would mean the case did not test what it should.
    ASSERT_TRUE(watched.expired() || watched.lock()->HideCompletion().IsCanceled());
    EXPECT_EQ(events->Listeners(),
              (std::vector<std::shared_ptr<EventSystemContainer::IBackButtonListener>>{base}))
        << "the window left the back-button stack";
    PressBack();
    // Exactly one press: in the case that destroys itself on the back key, the earlier press must
    // not have fallen through to this listener.
    EXPECT_EQ(base->presses, 1) << "the back key reaches the listener below";
    EXPECT_EQ(Blockers(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, WindowEndingTest,
    ::testing::Values(Ending{"ShowFailsAfterJoining", "Test/FailingWindow",
                             [](WindowTest&, std::shared_ptr<PlainModel>&) {}},
                      Ending{"ModelDestroyedDuringTheShow", PlainModel::AnimatedAddress,
                             [](WindowTest&, std::shared_ptr<PlainModel>& model) { model->Destroy(); }},
                      Ending{"ModelDestroyedWhileOpen", PlainModel::Address,
                             [](WindowTest& test, std::shared_ptr<PlainModel>& model) {
                                 // A failed ASSERT leaves only this lambda; the test body goes on
                                 // after it.
                                 ASSERT_TRUE(test.Finish(model->ShowCompletion()));
                                 model->Destroy();
                             }},
                      // The view alone holds its model and destroys itself from the back-key delivery.
                      Ending{"DestroysItselfOnTheBackKey", "Test/SelfDestroyingWindow",
                             [](WindowTest& test, std::shared_ptr<PlainModel>& model) {
                                 ASSERT_TRUE(test.Finish(model->ShowCompletion()));
                                 // Drops the test's reference, so that the model goes away
                                 // together with the view.
                                 model.reset();
                                 test.loop.Step();
                                 test.PressBack();
                             }}),
    [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

// The manager is the only owner of its windows while a window's event handler destroys the
// other window's view.
TEST_F(WindowTest, AnEventHandlerThatDestroysAnotherWindowLeavesTheManagerSound) {
    auto first = std::make_shared<PlainModel>();
    auto second = std::make_shared<PlainModel>();
    windows->ShowInstant(first);
    ASSERT_TRUE(Finish(first->ShowCompletion()));
    // The handler compares through a weak pointer, as a strong one would keep the first model
    // alive and spoil the ownership under test.
    std::weak_ptr<PlainModel> weakFirst = first;
    journal->onEvent = [&](WindowEvent& event) {
        // Acts at one moment only, when the second window starts to show and the manager is in the
        // middle of its own work.
        if (event.Type() != WindowEvent::SHOW_INITIATION || event.Model() != second) return;
        for (auto& view : Views<PlainWindow>())
            if (view->Model() == weakFirst.lock()) Engine::Scene::Destroy(view->GetGameObject());
    };
    // Fetched while the model is still at hand, since the test gives up its reference on the next
    // line.
    auto awaited = first->HideCompletion();
    first.reset();
    windows->ShowInstant(second);
    ASSERT_TRUE(Finish(second->ShowCompletion()));
    loop.StepFrames(2);
    EXPECT_TRUE(awaited.IsCanceled()) << "the destroyed view destroyed its model";
    // The manager must still be able to hide the surviving window normally and leave no blocker.
    windows->Hide(second);
    ASSERT_TRUE(Finish(second->HideCompletion()));
    EXPECT_TRUE(second->HideCompletion().IsCompletedSuccessfully());
    loop.Step();
    EXPECT_EQ(Blockers(), 0);
}

}  // namespace
