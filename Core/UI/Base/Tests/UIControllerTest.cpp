/*
 * Drives a controller through test views, a pool and a task loop, and checks what a shown model
 * leaves behind. The fixture registers two view templates and resolves a recording controller; a
 * test then shows models, waits on their phase tasks with Finish or steps frames, and compares the
 * recorded hooks, the controller's pairs of model and view, and the number of views stored in the
 * pool. The endings covered include a plain hide, an unknown address, a destroyed model and a view
 * destroyed from inside a hook.
 */
#include <gtest/gtest.h>

#include "Core/Common/AssetReferences/AssetKey.h"
#include "Core/UI/Base/UIController.h"
#include "Core/UI/Testing/UITesting.h"
#include "Engine/Tasks/WhenAll.h"

namespace {

using namespace UITesting;

// Notes every hook with the view's class.
class TestController final : public Core::UI::UIController<TestModel> {
public:
    // One entry per call in call order, such as "ShowInitiation TestView", so a test can compare
    // the whole sequence.
    std::vector<std::string> hooks;
    std::function<void()> onShowCompletion;
    using UIController::Components;

protected:
    // typeid is taken on the dereferenced view, so the entry names the object's own class rather
    // than the type of the pointer.
    void Note(const char* hook, const ViewPtr& view) {
        hooks.push_back(std::string(hook) + " " + Core::Events::SimpleTypeName(typeid(*view)));
    }
    void ObserveInitiation(const ModelPtr&, const ViewPtr& view) override { Note("ObserveInitiation", view); }
    void ShowInitiation(const ModelPtr&, const ViewPtr& view) override { Note("ShowInitiation", view); }
    void ShowCompletion(const ModelPtr&, const ViewPtr& view) override {
        Note("ShowCompletion", view);
        // Calls a copy, so the callable stays alive even if it replaces or clears this member
        // while it runs.
        if (auto hook = onShowCompletion) hook();
    }
    void HideInitiation(const ModelPtr&, const ViewPtr& view) override { Note("HideInitiation", view); }
    void HideCompletion(const ModelPtr&, const ViewPtr& view) override { Note("HideCompletion", view); }
    void ObserveCompletion(const ModelPtr&, const ViewPtr& view) override { Note("ObserveCompletion", view); }
};

class UIControllerTest : public ::testing::Test, public UIFixture {
protected:
    UIControllerTest() {
        RegisterView<TestView>("Views/Test");
        RegisterView<SecondView>("Views/Second");
        container->Bind<TestController>().AsSingle();
        controller = container->Resolve<TestController>();
    }
    // Counts the views lying idle under an address. An address without a pool also gives 0, so 0
    // alone does not tell whether a view was ever spawned.
    std::size_t Stored(const std::string& address) {
        auto keyPool = pool->Pool().Find(Core::Common::AssetKey(address));
        return keyPool ? keyPool->StoredCount() : 0;
    }
    // An index past the last pair throws from at(); a view of an unrelated class gives null.
    std::shared_ptr<TestView> ViewOf(std::size_t index) {
        return std::dynamic_pointer_cast<TestView>(controller->Components().at(index).second);
    }
    std::shared_ptr<TestController> controller;
};

TEST_F(UIControllerTest, AShownModelRunsEveryHookInOrderAndItsViewGoesBackToThePool) {
    auto model = std::make_shared<TestModel>("Views/Test");
    auto lifecycle = controller->Show(model);
    EXPECT_EQ(lifecycle, model) << "the phases come back at once";
    ASSERT_TRUE(Finish(model->ShowCompletion()));
    EXPECT_TRUE(controller->IsShowCompleted("TestView"));
    EXPECT_FALSE(controller->IsShowCompleted("SecondView"));
    controller->Hide(model);
    auto hidden = lifecycle->HideCompletion();
    ASSERT_TRUE(Finish(hidden));
    EXPECT_TRUE(hidden.IsCompletedSuccessfully());
    // The observation hooks enclose the four phases: ObserveInitiation comes before the first and
    // ObserveCompletion after the last.
    EXPECT_EQ(controller->hooks,
              (std::vector<std::string>{"ObserveInitiation TestView", "ShowInitiation TestView",
                                        "ShowCompletion TestView", "HideInitiation TestView",
                                        "HideCompletion TestView", "ObserveCompletion TestView"}));
    EXPECT_TRUE(controller->Components().empty());
    EXPECT_FALSE(controller->IsShowCompleted("TestView")) << "its observation has ended";
    EXPECT_EQ(Stored("Views/Test"), 1u) << "the view was released, not only deactivated";
    controller->Hide(model);  // no longer observed: nothing happens
    EXPECT_TRUE(NothingLogged());
}

TEST_F(UIControllerTest, AnUnknownViewAddressCancelsThePhasesAndRunsNoHook) {
    auto model = std::make_shared<TestModel>("Views/Unknown");
    controller->Show(model);
    // The last phase is enough to wait for. Finish must hold for a cancelled task too, so it tells
    // that the task ended, not how.
    ASSERT_TRUE(Finish(model->HideCompletion()));
    for (auto phase :
         {model->ShowInitiation(), model->ShowCompletion(), model->HideInitiation(), model->HideCompletion()})
        EXPECT_TRUE(phase.IsCanceled());
    EXPECT_TRUE(controller->hooks.empty());
    EXPECT_TRUE(controller->Components().empty());
}

TEST_F(UIControllerTest, HideOfAViewTypeHidesTheLaterOfTwoViews) {
    auto earlier = std::make_shared<TestModel>("Views/Test");
    auto later = std::make_shared<TestModel>("Views/Test");
    auto other = std::make_shared<TestModel>("Views/Second");
    controller->Show(earlier);
    controller->Show(later);
    controller->Show(other);
    ASSERT_TRUE(Finish(Engine::Tasks::WhenAll(
        std::vector<Task<>>{earlier->ShowCompletion(), later->ShowCompletion(), other->ShowCompletion()})));
    // Two shown views match the type, and one call hides just the later. Of three pairs two
    // remain.
    controller->Hide<TestView>();
    ASSERT_TRUE(Finish(later->HideCompletion()));
    EXPECT_TRUE(later->HideCompletion().IsCompletedSuccessfully());
    EXPECT_FALSE(earlier->HideInitiation().IsCompleted());
    EXPECT_FALSE(other->HideInitiation().IsCompleted()) << "a derived class is not the exact type";
    EXPECT_EQ(controller->Components().size(), 2u);
}

TEST_F(UIControllerTest, AModelDestroyedWhileShownEndsItsObservationAndReleasesTheView) {
    auto model = std::make_shared<TestModel>("Views/Test");
    controller->Show(model);
    ASSERT_TRUE(Finish(model->ShowCompletion()));
    model->Destroy();
    loop.StepFrames(2);
    // HideInitiation was still open when the model was destroyed, so it ends cancelled.
    EXPECT_TRUE(model->HideInitiation().IsCanceled());
    EXPECT_EQ(controller->hooks.back(), "ObserveCompletion TestView");
    EXPECT_TRUE(controller->Components().empty());
    EXPECT_EQ(Stored("Views/Test"), 1u);
}

TEST_F(UIControllerTest, ClearForgetsThePairsButTheirObservationsStillEnd) {
    auto model = std::make_shared<TestModel>("Views/Test");
    controller->Show(model);
    ASSERT_TRUE(Finish(model->ShowCompletion()));
    // Fetched before Clear, which drops the pair that ViewOf looks up.
    auto view = ViewOf(0);
    controller->Clear();
    EXPECT_FALSE(controller->IsShowCompleted("TestView"));
    // With the pair gone the type matches nothing. The frames give a wrongly started hide time to
    // show up.
    controller->Hide<TestView>();
    loop.StepFrames(2);
    EXPECT_FALSE(model->HideInitiation().IsCompleted());
    // Hiding the view directly still ends the observation started by Show, which runs the last
    // hook and returns the view to the pool.
    ASSERT_TRUE(Finish(view->Hide()));
    EXPECT_EQ(controller->hooks.back(), "ObserveCompletion TestView");
    EXPECT_EQ(Stored("Views/Test"), 1u);
}

TEST_F(UIControllerTest, AHookDestroyingANeighbourViewLeavesEveryObservationSound) {
    auto neighbour = std::make_shared<TestModel>("Views/Second");
    controller->Show(neighbour);
    ASSERT_TRUE(Finish(neighbour->ShowCompletion()));
    // From here the views are held only by the controller, the pool and the scene.
    std::weak_ptr<Core::Interface::UI::IUIComponent> weakNeighbour = controller->Components().at(0).second;
    // The capture is weak so that the stored hook does not itself keep the neighbour alive. It
    // runs inside the controller's ShowCompletion for the new view, so a pair loses its view while
    // another is being handled.
    controller->onShowCompletion = [weakNeighbour] {
        auto view = std::dynamic_pointer_cast<Engine::Scene::Component>(weakNeighbour.lock());
        if (view) Engine::Scene::Destroy(view->GetGameObject());
    };
    auto model = std::make_shared<TestModel>("Views/Test");
    controller->Show(model);
    ASSERT_TRUE(Finish(model->ShowCompletion()));
    loop.StepFrames(3);
    EXPECT_TRUE(neighbour->HideCompletion().IsCanceled());
    ASSERT_EQ(controller->Components().size(), 1u);
    EXPECT_EQ(controller->Components().front().first, model);
    EXPECT_EQ(Stored("Views/Second"), 0u) << "a destroyed view is not kept";
    controller->onShowCompletion = {};
    controller->Hide(model);
    ASSERT_TRUE(Finish(model->HideCompletion()));
    EXPECT_TRUE(model->HideCompletion().IsCompletedSuccessfully());
    EXPECT_EQ(Stored("Views/Test"), 1u);
}

}  // namespace
