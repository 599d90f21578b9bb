/*
 * Follows a view and its model through four phases: show initiation, show completion, hide
 * initiation and hide completion. The model exposes a task for each phase, and the tests read the
 * outcome there because the view lets go of its model at the end. A completed hide disposes the
 * model, while a cancelled or failed run destroys it and cancels the phases not yet reached.
 * Errors thrown by a step go to the log and the phase task, not to the task returned by Show or
 * Hide. The last tests cover the canvas parts that a view sets up and the choice of camera by
 * layer.
 */
#include <gtest/gtest.h>

#include "Core/UI/Testing/UITesting.h"
#include "Engine/Render/Camera.h"

namespace {

using namespace UITesting;

// Copies the four task handles from the model at construction. The tests can do this after the
// view has dropped the model, since the fixture holds its own pointer to it.
struct Phases {
    Task<> showInitiation, showCompletion, hideInitiation, hideCompletion;
    explicit Phases(const Core::UI::UIModel& model)
        : showInitiation(model.ShowInitiation()),
          showCompletion(model.ShowCompletion()),
          hideInitiation(model.HideInitiation()),
          hideCompletion(model.HideCompletion()) {}
    // Returned in the order in which the phases run.
    std::vector<Task<>> All() const {
        return {showInitiation, showCompletion, hideInitiation, hideCompletion};
    }
};

class UIComponentTest : public ::testing::Test, public UIFixture {
protected:
    // The object is switched off before the view is added, so an active object later on proves
    // that Show activated it.
    std::shared_ptr<TestView> MakeView() {
        auto object = Engine::Scene::GameObject::CreateUI("View");
        object->SetActive(false);
        return object->AddComponent<TestView>();
    }
    // Shared with the test so that phases, token and disposal count stay readable once the view's
    // own pointer is null.
    std::shared_ptr<TestModel> model = std::make_shared<TestModel>("Views/Test");
};

TEST_F(UIComponentTest, AModelDestroyedBeforeTheShowCancelsEveryPhaseQuietly) {
    auto view = MakeView();
    ASSERT_TRUE(Finish(view->Initialize(model)));
    // Destroying the model cancels its token before the show begins. Show still finishes normally,
    // but it runs no step, leaves the object inactive and logs nothing.
    model->Destroy();
    ASSERT_TRUE(Finish(view->Show()));
    for (auto& phase : Phases(*model).All()) EXPECT_TRUE(phase.IsCanceled());
    EXPECT_TRUE(NothingLogged());
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(view->steps.empty());
}

TEST_F(UIComponentTest, HideWithoutAModelWarnsAndRunsNoStep) {
    auto view = MakeView();
    ASSERT_TRUE(Finish(view->Hide()));
    // Compares the whole list, so a second warning would fail the test as well.
    EXPECT_EQ(log.Texts(Engine::Log::Level::Warning), std::vector<std::string>{"Model is null"});
    EXPECT_TRUE(view->steps.empty());
}

TEST_F(UIComponentTest, ACompletedHideSucceedsEveryPhaseDisposesTheModelAndFreesTheView) {
    auto view = MakeView();
    ASSERT_TRUE(Finish(view->Initialize(model)));
    ASSERT_TRUE(Finish(view->Show()));
    EXPECT_TRUE(view->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(Finish(view->Hide()));
    for (auto& phase : Phases(*model).All()) EXPECT_TRUE(phase.IsCompletedSuccessfully());
    // Dispose and Destroy both leave the source null; the token tells them apart. After a
    // completed hide it is not cancelled, after Destroy it is.
    EXPECT_EQ(model->CancellationSource(), nullptr);
    EXPECT_EQ(model->disposals, 1);
    EXPECT_FALSE(model->CancellationToken().IsCancellationRequested()) << "disposed, not destroyed";
    EXPECT_EQ(view->Model(), nullptr);
    EXPECT_FALSE(view->IsShowing());
    EXPECT_FALSE(view->IsHiding());
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf());
    EXPECT_EQ(view->steps, (std::vector<std::string>{"ShowInitiation", "ShowCompletion", "HideInitiation",
                                                     "HideCompletion"}));
    EXPECT_TRUE(NothingLogged());
}

TEST_F(UIComponentTest, AHideDuringTheShowCancelsItsCompletionAndStillDisposesTheModel) {
    auto view = MakeView();
    // Holds the show in its completion step: initiation has succeeded by then, and the show is
    // still pending after two frames.
    view->holdShow = true;
    ASSERT_TRUE(Finish(view->Initialize(model)));
    auto show = view->Show();
    loop.StepFrames(2);
    EXPECT_FALSE(show.IsCompleted());
    // The hide cancels the held step instead of waiting for it, then runs its own two phases in
    // full. Both tasks must finish, and the model is disposed once although two operations were
    // using it.
    auto hide = view->Hide();
    ASSERT_TRUE(Finish(show));
    ASSERT_TRUE(Finish(hide));
    Phases phases(*model);
    EXPECT_TRUE(phases.showInitiation.IsCompletedSuccessfully());
    EXPECT_TRUE(phases.showCompletion.IsCanceled());
    EXPECT_TRUE(phases.hideInitiation.IsCompletedSuccessfully());
    EXPECT_TRUE(phases.hideCompletion.IsCompletedSuccessfully());
    EXPECT_EQ(model->disposals, 1);
    EXPECT_EQ(std::count(view->steps.begin(), view->steps.end(), "HideCompletion"), 1);
    EXPECT_TRUE(NothingLogged());
}

TEST_F(UIComponentTest, AShowDuringTheHideCancelsItAndDestroysTheModel) {
    auto view = MakeView();
    // Holds the hide after its initiation, so that the calls below meet a hide still in progress.
    view->holdHide = true;
    ASSERT_TRUE(Finish(view->Initialize(model)));
    ASSERT_TRUE(Finish(view->Show()));
    auto hide = view->Hide();
    loop.StepFrames(2);
    EXPECT_TRUE(view->IsHiding());
    // Joins nothing and starts nothing: the task is complete without a frame being run, and
    // HideInitiation is counted once at the end.
    auto second = view->Hide();
    EXPECT_TRUE(second.IsCompleted()) << "a second hide returns at once";
    // Cancels the held hide. That destroys the model, so the view ends up without one, and the
    // phase that had already succeeded keeps its result.
    auto show = view->Show();
    ASSERT_TRUE(Finish(hide));
    ASSERT_TRUE(Finish(show));
    Phases phases(*model);
    EXPECT_TRUE(phases.hideInitiation.IsCompletedSuccessfully());
    EXPECT_TRUE(phases.hideCompletion.IsCanceled());
    EXPECT_TRUE(model->CancellationToken().IsCancellationRequested())
        << "a cancelled hide destroys its model";
    EXPECT_EQ(view->Model(), nullptr);
    EXPECT_FALSE(view->IsHiding());
    EXPECT_EQ(std::count(view->steps.begin(), view->steps.end(), "HideInitiation"), 1);
}

TEST_F(UIComponentTest, AFailingShowStepFailsItsPhaseDestroysTheModelAndLogs) {
    auto view = MakeView();
    // The failure strikes in the completion step. The initiation stays successful, the completion
    // is faulted, and both hide phases are cancelled because the model is destroyed.
    view->failShow = true;
    ASSERT_TRUE(Finish(view->Initialize(model)));
    auto show = view->Show();
    ASSERT_TRUE(Finish(show));
    // Callers cannot learn of the failure from this task; they have to look at the model's phase
    // or the log.
    EXPECT_TRUE(show.IsCompletedSuccessfully()) << "the show itself never fails";
    Phases phases(*model);
    EXPECT_TRUE(phases.showInitiation.IsCompletedSuccessfully());
    EXPECT_TRUE(phases.showCompletion.IsFaulted());
    EXPECT_TRUE(phases.hideInitiation.IsCanceled());
    EXPECT_TRUE(phases.hideCompletion.IsCanceled());
    EXPECT_EQ(view->Model(), nullptr);
    EXPECT_TRUE(log.Contains("show step broke"));
}

TEST_F(UIComponentTest, AModelOfAnotherTypeIsDestroyedAndLeavesTheViewFree) {
    auto view = MakeView();
    // A model type that the view does not accept. Initialize completes normally, logs one error,
    // destroys the model and leaves the view with none, so the first phase is already cancelled.
    auto other = std::make_shared<OtherModel>("Views/Test");
    auto done = view->Initialize(other);
    ASSERT_TRUE(Finish(done));
    EXPECT_TRUE(done.IsCompletedSuccessfully());
    EXPECT_EQ(view->Model(), nullptr);
    EXPECT_TRUE(other->ShowInitiation().IsCanceled());
    EXPECT_EQ(log.Texts(Engine::Log::Level::Error).size(), 1u);
}

// Each Destroy runs the disposal again, hence the count of 2, so a model's disposal code has to
// tolerate a repeated call. The token stays cancelled even though the source is gone after the
// first call.
TEST_F(UIComponentTest, ASecondDestroyCancelsNothingAndDisposesAgain) {
    model->Destroy();
    model->Destroy();
    EXPECT_EQ(model->disposals, 2);
    EXPECT_EQ(model->CancellationSource(), nullptr);
    EXPECT_TRUE(model->CancellationToken().IsCancellationRequested());
}

TEST_F(UIComponentTest, DestroyingTheViewWhileItShowsCancelsThePhasesAndTouchesNothing) {
    auto view = MakeView();
    view->holdShow = true;
    ASSERT_TRUE(Finish(view->Initialize(model)));
    auto show = view->Show();
    std::weak_ptr<Engine::Scene::GameObject> object = view->GetGameObject();
    // The show is still held when its object is destroyed. The test gives up its own view pointer
    // next, so the pending show has to end without relying on the caller to keep the view alive.
    Engine::Scene::Destroy(view->GetGameObject());
    view.reset();
    ASSERT_TRUE(Finish(show));
    loop.StepFrames(2);
    // Either outcome is accepted: the object has been freed, or something still holds the pointer
    // but the object counts as destroyed.
    EXPECT_TRUE(object.expired() || !Engine::Scene::IsAlive(object.lock()));
    Phases phases(*model);
    EXPECT_TRUE(phases.showInitiation.IsCompletedSuccessfully());
    EXPECT_TRUE(phases.showCompletion.IsCanceled());
    EXPECT_TRUE(phases.hideCompletion.IsCanceled());
    EXPECT_TRUE(NothingLogged());
}

// A model-less view whose show step destroys its own object ends the show without touching it.
class SelfDestroyingView final : public Core::UI::UIComponent<> {
public:
    // Shows whether the second step still runs after the first one has destroyed the object.
    int completions = 0;

protected:
    Task<> ShowInitiation(CancellationToken) override {
        Engine::Scene::Destroy(GetGameObject());
        return Engine::Tasks::CompletedTask();
    }
    Task<> ShowCompletion(CancellationToken) override {
        ++completions;
        return Engine::Tasks::CompletedTask();
    }
};
// The step is not a coroutine, so the exception leaves the call directly and no faulted task is
// ever returned; the component has to catch that case too.
class FailingView final : public Core::UI::UIComponent<> {
protected:
    Task<> HideInitiation(CancellationToken) override { throw std::runtime_error("hide step broke"); }
};

TEST_F(UIComponentTest, AViewWithoutModelTouchesItsObjectOnlyWhileItExistsAndNeverFails) {
    auto object = Engine::Scene::GameObject::CreateUI("Bare");
    object->SetActive(false);
    auto view = object->AddComponent<SelfDestroyingView>();
    ASSERT_TRUE(Finish(view->Show()));
    // The local pointer keeps the destroyed object readable for this check. The show still goes on
    // to its completion step, as the count of 1 below confirms; what it skips is the activation.
    EXPECT_FALSE(object->ActiveSelf()) << "a destroyed object is not activated";
    EXPECT_EQ(view->completions, 1);

    auto failing = Engine::Scene::GameObject::CreateUI("Failing")->AddComponent<FailingView>();
    auto hide = failing->Hide();
    ASSERT_TRUE(Finish(hide));
    EXPECT_TRUE(hide.IsCompletedSuccessfully());
    EXPECT_TRUE(log.Contains("hide step broke"));
}

}  // namespace

namespace {

using namespace UITesting;

// The canvas is added before the view, so the view finds it and must not add a second one. The
// canvas group and the raycaster are absent, and the view supplies them.
TEST(UIBaseTest, AViewTakesOrAddsItsCanvasGroupAndRayCaster) {
    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager::Instance().Reset();
    auto object = Engine::Scene::GameObject::CreateUI("View");
    auto own = object->AddComponent<Engine::UI::Canvas>();
    auto view = object->AddComponent<SingleView>();
    EXPECT_EQ(view->Canvas(), own) << "an existing canvas is kept";
    ASSERT_NE(view->CanvasGroup(), nullptr);
    ASSERT_NE(view->Raycaster(), nullptr);
    EXPECT_EQ(object->GetComponents<Engine::UI::Canvas>().size(), 1u);
    Engine::Scene::SceneManager::Instance().Reset();
}

// The parameter is the number of the layer that the canvas object is put on.
class UICanvasTest : public ::testing::TestWithParam<int> {};

TEST_P(UICanvasTest, TheGameplayLayerTakesTheGameplayCameraEveryOtherTheUICamera) {
    Engine::Runtime::TestLoop loop;
    auto& scenes = Engine::Scene::SceneManager::Instance();
    scenes.Reset();
    auto container = Engine::Container::Container::CreateRoot();
    auto uiCamera = Engine::Scene::GameObject::Create("UICamera")->AddComponent<Engine::Render::Camera>();
    auto gameplayCamera =
        Engine::Scene::GameObject::Create("GameplayCamera")->AddComponent<Engine::Render::Camera>();
    // Both cameras are bound under the same type, so the id is what tells them apart.
    container->Bind<Engine::Render::Camera>().WithId("CameraUI").FromInstance(uiCamera);
    container->Bind<Engine::Render::Camera>().WithId("CameraGameplay").FromInstance(gameplayCamera);
    auto object = Engine::Scene::GameObject::CreateUI("Canvas");
    // The layer must be set before the injection: the camera is already chosen when Inject
    // returns, with no frame in between.
    object->SetLayer(GetParam());
    auto canvas = object->AddComponent<Engine::UI::Canvas>();
    // Starts away from 0, so the later check proves that the component wrote the distance itself.
    canvas->SetPlaneDistance(100.f);
    container->Inject(object->AddComponent<Core::UI::UICanvas>());
    EXPECT_EQ(canvas->WorldCamera(), GetParam() == 3 ? gameplayCamera : uiCamera);
    EXPECT_FLOAT_EQ(canvas->PlaneDistance(), 0.f);
    scenes.Reset();
    container->Teardown();
}

// Layer 3 expects the gameplay camera; 5, 10 and 0 each expect the UI camera.
INSTANTIATE_TEST_SUITE_P(Layers, UICanvasTest, ::testing::Values(3, 5, 10, 0));

}  // namespace
