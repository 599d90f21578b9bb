/*
 * Drives the quit question from the back key through the manager to the window, and checks what
 * the player would notice: one window, a stopped clock, reported events and a quit request. The
 * fixture builds the container and a shown top-bar HUD, then each test steps the loop until
 * Shown() finds a window that has finished opening. Time scale, the main loop and the event log
 * are shared state, so the order of the checks matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/Interface/GameState/GameStateEvent.h"
#include "Core/Interface/GameState/IHUDManager.h"
#include "Core/UI/Hud/HUDManager.h"
#include "Core/UI/Hud/HUDTemplates.h"
#include "Core/UI/Hud/TopBarHUD.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Engine/Runtime/MainLoop.h"
#include "Engine/Runtime/Time.h"
#include "Game/Quit/QuitInstaller.h"
#include "Game/Quit/QuitManager.h"
#include "Game/Quit/QuitWindow.h"

namespace {

using namespace WindowTesting;
using Game::Quit::QuitWindow;

// The window road with the real top-bar HUD, whose back key reaches the quit manager as the
// game binds it.
class QuitManagerTest : public ::testing::Test, public WindowFixture {
protected:
    QuitManagerTest() {
        logged.Watch(qan);
        // Bound before any quit window is injected, because the window looks analytics up then and
        // logs nothing without it.
        container->Bind<Core::Analytics::QAN>().FromInstance(qan);
        container->Install<Game::Quit::QuitInstaller>();
        container->ResolveRoots();
        // The HUD's template must be registered before CreateHUD asks for it by address below.
        Core::UI::HUDTemplates::Register();
        hud = std::dynamic_pointer_cast<Core::UI::HUDManager>(
            container->Resolve<Core::Interface::GameState::IHUDManager>());
        EXPECT_TRUE(Finish(hud->CreateHUD<Core::UI::TopBarHUD>(Core::UI::TopBarHUD::Address)));
        EXPECT_TRUE(Finish(hud->Show()));
        manager = container->Resolve<Game::Quit::QuitManager>();
    }
    // Time scale is global, so a test that fails while the game is stopped must not leave 0 to the
    // next one.
    ~QuitManagerTest() override { Engine::Runtime::Time::SetTimeScale(1.f); }

    // Finds a view that is active, has a model and has completed its show; a window still opening
    // does not count. Returns null when there is none, which lets it serve as a wait condition.
    std::shared_ptr<QuitWindow> Shown() const {
        for (auto& view : Views<QuitWindow>())
            if (view->Owner().ActiveInHierarchy() && view->Model() &&
                view->Model()->ShowCompletion().IsCompleted())
                return view;
        return nullptr;
    }
    // Flattens each event to "name:value", for example "popup_open:TopBarHUD". It takes the first
    // parameter, so every logged event must carry at least one.
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& event : logged.Events())
            names.push_back(event.name + ":" + event.parameters.at(0).value);
        return names;
    }

    Core::Analytics::Testing::LoggedEvents logged;
    std::shared_ptr<Core::Analytics::QAN> qan = std::make_shared<Core::Analytics::QAN>();
    std::shared_ptr<Core::UI::HUDManager> hud;
    std::shared_ptr<Game::Quit::QuitManager> manager;
};

TEST_F(QuitManagerTest, TheBackKeyOnTheBareHUDOpensOneWindowThatStopsTheGameUntilItHides) {
    PressBack();
    // A second request before the window can take the key itself.
    EXPECT_TRUE(manager->Show("TopBarHUD").IsCompleted());
    std::shared_ptr<QuitWindow> window;
    // The predicate also stores the view it finds, so the window is set once the wait succeeds.
    // The limit of 600 steps turns a window that never opens into a failure.
    ASSERT_TRUE(loop.StepUntil([&] { return (window = Shown()) != nullptr; }, 600));
    // Two requests were made, yet one view exists: the second was refused with the warning checked
    // below.
    EXPECT_EQ(Views<QuitWindow>().size(), 1u);
    EXPECT_TRUE(log.Contains("[QuitManager] paused - TopBarHUD"));
    EXPECT_EQ(window->Model()->Source(), "TopBarHUD");
    // The time scale is read one step after the show completes, giving the manager's waiting task
    // a turn to set it.
    loop.Step();
    EXPECT_EQ(Engine::Runtime::Time::TimeScale(), 0.f) << "the game stands still while the question is up";
    EXPECT_EQ(Events(), (std::vector<std::string>{"popup_open:TopBarHUD"}));

    // "No": the game goes on as the hide starts.
    auto model = window->Model();
    // The model was taken first, so its hide tasks can still be followed after the window has
    // closed.
    window->Stay();
    ASSERT_TRUE(loop.StepUntil([&] { return model->HideInitiation().IsCompleted(); }, 600));
    loop.Step();
    EXPECT_EQ(Engine::Runtime::Time::TimeScale(), 1.f);
    ASSERT_TRUE(Finish(model->HideCompletion()));
    EXPECT_FALSE(manager->Locked());
    // Must be checked before the "Yes" part, which sets this flag on the shared main loop.
    EXPECT_FALSE(Engine::Runtime::MainLoop::Instance().QuitRequested());
    EXPECT_EQ(Events(), (std::vector<std::string>{"popup_open:TopBarHUD", "popup_hide:TopBarHUD"}));

    // "Yes" quits through the main loop, after its event.
    logged.ClearEvents();
    PressBack();
    // Waits for a freshly shown window and checks its source too, then replaces the pointer left
    // from the first round.
    ASSERT_TRUE(loop.StepUntil(
        [&] { return (window = Shown()) != nullptr && window->Model()->Source() == "TopBarHUD"; }, 600));
    window->Exit();
    // The log was cleared before this round and opening adds its own event, so the confirmation is
    // looked for at the end.
    EXPECT_EQ(Events().back(), "popup_close_game:TopBarHUD");
    EXPECT_TRUE(Engine::Runtime::MainLoop::Instance().QuitRequested());
}

// Runs the same refused request under three conditions, each entered and left on its own, then
// shows that the request succeeds once none holds.
TEST_F(QuitManagerTest, WhilePausedBlockedOrChangingStateNothingOpens) {
    struct Case {
        const char* name;
        std::function<void()> enter;
        std::function<void()> leave;
    };
    auto* system = events.get();
    const std::vector<Case> cases = {
        {"paused", [] { Engine::Runtime::Time::SetTimeScale(0.f); },
         [] { Engine::Runtime::Time::SetTimeScale(1.f); }},
        {"blocked", [system] { EventSystemContainer::IncreaseBlockerCount(system); },
         [system] { EventSystemContainer::DecreaseBlockerCount(system); }},
        {"changing",
         [this] {
             dispatcher->Dispatch(Core::Interface::GameState::GameStateEvent(
                 Core::Interface::GameState::GameStateEvent::CHANGE, {}, {}));
         },
         [this] {
             dispatcher->Dispatch(Core::Interface::GameState::GameStateEvent(
                 Core::Interface::GameState::GameStateEvent::CHANGED, {}, {}));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the warning of the previous case would satisfy the check of the current
        // one.
        log.Clear();
        c.enter();
        auto shown = manager->Show("TopBarHUD");
        EXPECT_TRUE(shown.IsCompleted());
        // A refusal completes at once; the extra frames would reveal a window that opened late.
        loop.StepFrames(3);
        EXPECT_TRUE(Views<QuitWindow>().empty());
        EXPECT_TRUE(log.Contains("[QuitManager] paused - TopBarHUD"));
        // Undoes the condition so that the next case is refused for its own reason alone.
        c.leave();
    }
    log.Clear();
    auto shown = manager->Show("TopBarHUD");
    ASSERT_TRUE(loop.StepUntil([&] { return Shown() != nullptr; }, 600)) << "opens again once all is clear";
    EXPECT_FALSE(log.Contains("[QuitManager] paused"));
}

}  // namespace
