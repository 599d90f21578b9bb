/*
 * Drives the blocker count and the back-button stack of one container through a stepped loop and a
 * simulated Escape key. The fixture resets the shared scene manager, event system and input around
 * each test, then creates the container, which becomes the singleton instance that the static
 * calls act on. Results are read from the event system's enabled flag, the listeners' press
 * counters and captured log lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Scene/EventSystemContainer.h"
#include "Engine/Input/Input.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/EventSystem.h"

using Core::Common::EventSystemContainer;
using Engine::Scene::GameObject;

namespace CommonTests {

// A window that answers the back button.
class Window : public Engine::Scene::Component, public EventSystemContainer::IBackButtonListener {
public:
    void OnBackButton() override { ++presses; }
    int presses = 0;
};

// A listener that is no scene component.
class Prompt final : public EventSystemContainer::IBackButtonListener {
public:
    void OnBackButton() override { ++presses; }
    int presses = 0;
};

namespace {

class EventSystemContainerTest : public ::testing::Test {
protected:
    EventSystemContainerTest() {
        // These objects are shared by the whole process, so a blocker or key state left by one
        // test would otherwise reach the next.
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::UI::EventSystem::Current().Reset();
        auto& input = Engine::Input::Input::Instance();
        input.Reset();
        input.AttachToLoop();
        container = GameObject::Create("EventSystem")->AddComponent<EventSystemContainer>();
    }
    ~EventSystemContainerTest() override {
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Input::Input::Instance().Reset();
        Engine::UI::EventSystem::Current().Reset();
    }

    static bool InputEnabled() { return Engine::UI::EventSystem::Current().Enabled(); }

    std::shared_ptr<Window> AddWindow(const std::string& name) {
        auto window = GameObject::Create(name)->AddComponent<Window>();
        container->RegisterBackButtonListener(window);
        return window;
    }

    // One frame with the back key pressed, and one to release it.
    void PressBack() {
        auto& input = Engine::Input::Input::Instance();
        input.Enqueue(Engine::Input::InputEvent::KeyPress(Engine::Input::Key::Escape));
        loop.Step();
        input.Enqueue(Engine::Input::InputEvent::KeyRelease(Engine::Input::Key::Escape));
        loop.Step();
    }

    // Constructed before the constructor body runs, because the container subscribes to the main
    // loop as it wakes. Being declared first, it also outlives the container pointer.
    Engine::Runtime::TestLoop loop;
    std::shared_ptr<EventSystemContainer> container;
};

TEST_F(EventSystemContainerTest, BlockersSwitchTheUiOffUntilTheLastIsLowered) {
    ASSERT_EQ(EventSystemContainer::Instance(), container);
    EventSystemContainer::IncreaseBlockerCount("show");
    EventSystemContainer::IncreaseBlockerCount("load");
    // Blockers are counted, not matched by context: two increases and one decrease leave 1,
    // whichever text is passed.
    EventSystemContainer::DecreaseBlockerCount("show");
    EXPECT_EQ(container->Counter(), 1);
    EXPECT_FALSE(InputEnabled());

    // Something else switching the UI back on is undone at the end of the frame.
    Engine::UI::EventSystem::Current().SetEnabled(true);
    // The count is still 1, so the end-of-frame callback switches the event system off again.
    loop.Step();
    EXPECT_FALSE(InputEnabled());

    std::vector<bool> told;
    container->OnCounter.Add([&](bool enabled) { told.push_back(enabled); });
    EventSystemContainer::DecreaseBlockerCount("load");
    EXPECT_TRUE(InputEnabled());
    loop.Step();
    EXPECT_TRUE(InputEnabled());
    // The first true comes from the decrease, the second from the end of the stepped frame:
    // subscribers are called each time the state is applied, even if it has not changed.
    EXPECT_EQ(told, (std::vector<bool>{true, true}));
}

TEST_F(EventSystemContainerTest, ADecreaseAtZeroWarnsAndStaysAtZero) {
    Engine::Log::LogCapture log;
    EventSystemContainer::DecreaseBlockerCount(nullptr);
    EXPECT_EQ(container->Counter(), 0);
    EXPECT_TRUE(InputEnabled());
    // The warning carries the value before it is raised to 0: 0 - 1 gives -1 here, and 0 - 3 gives
    // -3 below.
    EXPECT_EQ(log.Texts(Engine::Log::Level::Warning),
              std::vector<std::string>{"[EventSystem] Blocker count < 0! (-1)"});
    EXPECT_TRUE(log.Texts(Engine::Log::Level::Info).empty());  // logging is off

    EventSystemContainer::DecreaseBlockerCount(3, "burst");
    EXPECT_TRUE(log.Contains("[EventSystem] Blocker count < 0! (-3)"));
    EXPECT_EQ(container->Counter(), 0);
}

TEST_F(EventSystemContainerTest, LoggedChangesNameTheirContext) {
    container->SetLogging(true);
    // This window is not registered as a listener; it serves only as a context, which is logged by
    // its type name.
    auto window = GameObject::Create("Shop")->AddComponent<Window>();
    Engine::Log::LogCapture log;
    EventSystemContainer::IncreaseBlockerCount(window);
    EventSystemContainer::IncreaseBlockerCount(2, "GameState");
    EventSystemContainer::IncreaseBlockerCount(typeid(Prompt));
    // Lowering by exactly the current count, 4 - 4, reaches 0 without the below-zero warning. A
    // null context is logged as the word null.
    EventSystemContainer::DecreaseBlockerCount(4, nullptr);
    EXPECT_EQ(log.Texts(Engine::Log::Level::Info),
              (std::vector<std::string>{"[EventSystem] Blocker count changed 0 -> 1 | CommonTests::Window",
                                        "[EventSystem] Blocker count changed 1 -> 3 | GameState",
                                        "[EventSystem] Blocker count changed 3 -> 4 | CommonTests::Prompt",
                                        "[EventSystem] Blocker count changed 4 -> 0 | null"}));
}

TEST_F(EventSystemContainerTest, ResetDropsTheWholeCountInOneChangeAndEmptiesTheStack) {
    container->SetLogging(true);
    AddWindow("A");
    AddWindow("B");
    EventSystemContainer::IncreaseBlockerCount(3, "x");
    // Created after the increase, so the 0 -> 3 line is not captured and only the reset's own line
    // is compared.
    Engine::Log::LogCapture log;
    EventSystemContainer::ResetBlockers("enter");
    EXPECT_EQ(log.Texts(Engine::Log::Level::Info),
              std::vector<std::string>{"[EventSystem] Blocker count changed 3 -> 0 | enter"});
    EXPECT_EQ(container->Counter(), 0);
    EXPECT_TRUE(InputEnabled());
    EXPECT_TRUE(container->Listeners().empty());

    AddWindow("C");
    EventSystemContainer::ResetBlockers("again");
    // With the count at 0 ResetBlockers does not call Change, so the one line is still that of the
    // first reset.
    EXPECT_EQ(log.Texts().size(), 1u);  // nothing to drop, only the stack
    EXPECT_TRUE(container->Listeners().empty());
}

TEST_F(EventSystemContainerTest, TheBackKeyReachesTheNewestListenerOnlyWhileNothingBlocks) {
    auto older = AddWindow("Older");
    auto newer = AddWindow("Newer");
    PressBack();
    EXPECT_EQ(newer->presses, 1);
    EXPECT_EQ(older->presses, 0);

    EventSystemContainer::IncreaseBlockerCount("anim");
    // At a count of 1 the press is discarded before the stack is looked at. It is not kept for
    // later either: the newer window still has one press after the blocker is gone.
    PressBack();
    EXPECT_EQ(newer->presses, 1);
    EXPECT_EQ(older->presses, 0);
    EventSystemContainer::DecreaseBlockerCount("anim");

    // A listener that is no component works as well.
    auto prompt = std::make_shared<Prompt>();
    container->RegisterBackButtonListener(prompt);
    // Prompt does not derive from Component, so the check for an active component does not apply
    // and it is called directly.
    PressBack();
    EXPECT_EQ(prompt->presses, 1);
    EXPECT_EQ(newer->presses, 1);
}

TEST_F(EventSystemContainerTest, AnInactiveTopListenerSwallowsTheBackKey) {
    auto older = AddWindow("Older");
    auto hidden = AddWindow("Hidden");
    hidden->GetGameObject()->SetActive(false);
    PressBack();
    EXPECT_EQ(hidden->presses, 0);
    EXPECT_EQ(older->presses, 0);
    // Swallowing a press leaves the stack as it is, so the hidden window keeps its place and can
    // answer again once active.
    EXPECT_EQ(container->Listeners().size(), 2u);

    // A destroyed listener is dropped and the next one answers.
    Engine::Scene::Destroy(hidden->GetGameObject());
    // A single press is enough: the loop pops the destroyed window and goes on to the older one
    // within the same call.
    PressBack();
    EXPECT_EQ(older->presses, 1);
    EXPECT_EQ(container->Listeners().size(), 1u);
}

TEST_F(EventSystemContainerTest, UnregisteringRemovesTheMostRecentOccurrence) {
    auto window = AddWindow("Twice");
    auto top = AddWindow("Top");
    container->RegisterBackButtonListener(window);
    // The stack is Twice, Top, Twice at this point. Searching from the back removes index 2, which
    // leaves Twice, Top; removing the first match would have left Top, Twice.
    container->UnregisterBackButtonListener(window);
    container->UnregisterBackButtonListener(nullptr);
    container->RegisterBackButtonListener(nullptr);
    ASSERT_EQ(container->Listeners().size(), 2u);
    EXPECT_EQ(container->Listeners()[0].get(), window.get());
    EXPECT_EQ(container->Listeners()[1].get(), top.get());
}

TEST_F(EventSystemContainerTest, ASecondContainerDestroysItselfAndWithoutOneNothingHappens) {
    auto copy = GameObject::Create("Copy");
    // The copy finds a live instance when it wakes and destroys its own object at once, without a
    // frame step. It returns before Initialize, so it adds no loop subscriptions of its own.
    copy->AddComponent<EventSystemContainer>();
    EXPECT_FALSE(Engine::Scene::IsAlive(copy));
    EXPECT_EQ(EventSystemContainer::Instance(), container);
    // No target was set on the container, so it falls back to the engine's current event system.
    EXPECT_EQ(&EventSystemContainer::EventSystem(), &Engine::UI::EventSystem::Current());

    Engine::Scene::Destroy(container->GetGameObject());
    loop.Step();
    // The fixture still holds a shared pointer to the container, so the weak slot can be locked;
    // the result is null because Instance also requires the component to be alive.
    EXPECT_EQ(EventSystemContainer::Instance(), nullptr);
    EventSystemContainer::IncreaseBlockerCount("ignored");
    EventSystemContainer::SetInputEnabled(false);
    // SetInputEnabled(false) returned early for lack of an instance, so the flag is still on.
    // EventSystem() has no reference to return in that case and throws instead.
    EXPECT_TRUE(InputEnabled());
    EXPECT_THROW(EventSystemContainer::EventSystem(), std::logic_error);
}

}  // namespace
}  // namespace CommonTests
