/*
 * Exercises visibility rules kept per element id: a catch sets a rule and returns a handle, a
 * reveal turns the rule to visible, and disposing the handle removes it and shows the elements
 * again. Most tests build components under the fixture's canvas and read the active flag of their
 * game objects. The last one uses callback elements and a manager of its own, so that it controls
 * the owners and can release them in the middle of a call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/UI/Testing/UITesting.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Tutorial/UI/ITutorialDisplayElement.h"
#include "Game/Tutorial/UI/TutorialDisplayElement.h"
#include "Game/Tutorial/UI/TutorialDisplayManager.h"
#include "Game/Tutorial/UI/TutorialUIInstaller.h"

namespace {

using Game::Tutorial::UI::ITutorialDisplayElement;
using Game::Tutorial::UI::TutorialDisplayElement;
using Game::Tutorial::UI::TutorialDisplayManager;

class TutorialDisplayManagerTest : public ::testing::Test, public UITesting::UIFixture {
protected:
    TutorialDisplayManagerTest() {
        container->Install<Game::Tutorial::UI::TutorialUIInstaller>();
        display = container->Resolve<TutorialDisplayManager>();
    }

    // An element on its own object, injected as a spawned view's parts are.
    std::shared_ptr<TutorialDisplayElement> Element(const std::string& id, const std::string& name) {
        auto object = Engine::Scene::GameObject::CreateUI(name, canvas->GetGameObject());
        auto element = object->AddComponent<TutorialDisplayElement>();
        // Set before the injection, since injecting registers the element and a rule already held
        // for its id applies at that moment.
        element->SetId(id);
        container->Inject(element);
        return element;
    }
    static bool Shown(const std::shared_ptr<TutorialDisplayElement>& element) {
        return element->GetGameObject()->ActiveSelf();
    }

    std::shared_ptr<TutorialDisplayManager> display;
};

TEST_F(TutorialDisplayManagerTest, ACatchHidesItsElementsRevealShowsThemAndTheHandleReleasesTheRule) {
    auto panel = Element("tricks_panel", "Panel");
    auto secondPanel = Element("tricks_panel", "SecondPanel");
    auto goals = Element("tutorial_goals", "Goals");
    // One id covers both panels: elements may share an id and then follow the same rule.
    auto held = display->CatchElements({"tricks_panel"}, false);
    EXPECT_FALSE(Shown(panel));
    EXPECT_FALSE(Shown(secondPanel));
    EXPECT_TRUE(Shown(goals)) << "not caught";

    display->RevealElement("tutorial_goals");
    EXPECT_FALSE(display->Rule("tutorial_goals")) << "an id without a rule is ignored";
    display->RevealElement("tricks_panel");
    EXPECT_TRUE(Shown(panel));
    EXPECT_TRUE(Shown(secondPanel));
    // Revealing turns the rule to true instead of removing it; the rule goes when a handle is
    // disposed.
    EXPECT_EQ(display->Rule("tricks_panel"), true);

    auto again = display->CatchElements({"tricks_panel", "tutorial_goals"}, false);
    EXPECT_FALSE(Shown(panel)) << "a later catch overwrites the rule";
    EXPECT_FALSE(Shown(goals));
    // Drops the rules of both ids although the older handle also covers tricks_panel: no earlier
    // state is restored, the elements are simply shown.
    again.Dispose();
    EXPECT_TRUE(Shown(panel));
    EXPECT_TRUE(Shown(goals));
    EXPECT_FALSE(display->Rule("tricks_panel"));
    // The older handle finds its rule already gone, and disposing it must leave the panel as it
    // is.
    held.Dispose();
    EXPECT_TRUE(Shown(panel));
}

TEST_F(TutorialDisplayManagerTest, AnElementRegisteredWhileCaughtFollowsTheRuleAtOnce) {
    auto held = display->CatchElements({"level_timer"}, false);
    // The rule exists before the element does, so the injection inside Element is what hides it.
    auto timer = Element("level_timer", "Timer");
    EXPECT_FALSE(Shown(timer)) << "hidden as it registers";
    display->RevealElement("level_timer");
    EXPECT_TRUE(Shown(timer));
    display->CatchElements({"level_timer"}, false).Dispose();
    EXPECT_TRUE(Shown(timer));
    EXPECT_FALSE(display->Rule("level_timer")) << "disposing forgets the rule";
    auto late = Element("level_timer", "LateTimer");
    EXPECT_TRUE(Shown(late));

    auto kept = display->CatchElements({"level_goal"}, true);
    auto goal = Element("level_goal", "Goal");
    EXPECT_TRUE(Shown(goal)) << "kept visible";
}

TEST_F(TutorialDisplayManagerTest, ASecondRegistrationOfAnElementFails) {
    auto panel = Element("tricks_panel", "Panel");
    try {
        // Element has already registered the panel by injecting it, so this direct call is the
        // second registration.
        display->RegisterElement(panel);
        FAIL() << "registered twice";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(),
                     "[TutorialDisplayManager] Element is already registered (Panel "
                     "(Game::Tutorial::UI::TutorialDisplayElement))");
    }
    // The refused call must not leave a second entry behind.
    EXPECT_EQ(display->Elements().size(), 1u);
}

// The UI pool injects a reused view's components on every spawn.
TEST_F(TutorialDisplayManagerTest, AnElementInjectedAgainStaysRegisteredOnceAndLeavesWhenDestroyed) {
    auto panel = Element("tricks_panel", "Panel");
    // Unlike a direct RegisterElement call, a repeated injection accepts an element that is
    // already registered.
    EXPECT_NO_THROW(container->Inject(panel));
    EXPECT_EQ(display->Elements().size(), 1u);
    auto held = display->CatchElements({"tricks_panel"}, false);
    EXPECT_FALSE(Shown(panel));

    Engine::Scene::Destroy(panel->GetGameObject());
    loop.Step();
    EXPECT_TRUE(display->Elements().empty());
}

// A plain element whose SetVisible runs a callback.
class CallbackElement final : public ITutorialDisplayElement {
public:
    explicit CallbackElement(std::string id) : _id(std::move(id)) {}
    const std::string& Id() const override { return _id; }
    void SetVisible(bool visible) override {
        // Recorded before the callback runs, so the call is on the list whatever the callback
        // releases.
        told.push_back(visible);
        // A copy: the callback may clear itself.
        if (auto callback = onSetVisible) callback();
    }
    std::string ToString() const override { return _id; }

    std::vector<bool> told;
    std::function<void()> onSetVisible;

private:
    std::string _id;
};

// The manager's only owner is the test: the first element's SetVisible drops it and
// unregisters the neighbour, which must then not be told.
TEST_F(TutorialDisplayManagerTest, AnElementMayDropTheManagerAndUnregisterItsNeighbourWhileItIsTold) {
    auto manager = std::make_shared<TutorialDisplayManager>();
    std::weak_ptr<TutorialDisplayManager> watch = manager;
    auto first = std::make_shared<CallbackElement>("panel");
    auto neighbour = std::make_shared<CallbackElement>("panel");
    std::weak_ptr<CallbackElement> neighbourWatch = neighbour;
    manager->RegisterElement(first);
    manager->RegisterElement(neighbour);
    first->onSetVisible = [&] {
        // Cleared first so that the later SetVisible(true), which comes from disposing the handle,
        // runs no callback. The lambda now running is the copy held by SetVisible, so emptying the
        // member does not destroy it.
        first->onSetVisible = nullptr;
        // The locked pointers are temporaries: they keep both objects alive for the unregister
        // call and are gone before the resets below.
        if (auto held = watch.lock()) held->UnregisterElement(neighbourWatch.lock());
        neighbour.reset();
        manager.reset();
    };
    // The rule is applied before the handle exists, so the test's pointer is the only owner.
    auto held = manager->CatchElements({"panel"}, false);
    // Told exactly once, with false: dropping the test's pointer to the manager neither repeats
    // nor undoes the catch.
    EXPECT_EQ(first->told, std::vector<bool>{false});
    EXPECT_TRUE(neighbourWatch.expired()) << "unregistered, so never told and released";
    ASSERT_FALSE(watch.expired()) << "the handle keeps the manager";
    held.Dispose();
    // The false came from the catch and the true from Dispose, which also gives up the last
    // reference to the manager.
    EXPECT_EQ(first->told, (std::vector<bool>{false, true}));
    EXPECT_TRUE(watch.expired());
}

}  // namespace
