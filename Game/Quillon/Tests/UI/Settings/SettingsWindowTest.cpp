/*
 * Drives the settings window through a test loop and reads the outcome from named state
 * containers, the fixture's event list and a recording haptic service. Shown opens and initialises
 * a window under the shared canvas and steps the loop until the show task ends; State and Button
 * then find its parts by object name. The lock and the haptic service are set up before Shown is
 * called, since the window's first states depend on them. Parameterised suites repeat a test with
 * and without the lock, and with and without vibration.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Haptic/IHapticManager.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/Object.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Game/Quillon/Tests/SettingsWindowFixture.h"
#include "Game/Settings/SettingsHandles.h"

namespace {

using Engine::Scene::GameObject;
using Game::Settings::SettingsEvent;
using Game::Settings::SettingsWindowModel;

class SettingsWindowTest : public ::testing::Test, public SettingsWindowTesting::SettingsWindowFixture {
protected:
    // The state container and the button of a named part of the window.
    static std::shared_ptr<Core::UI::StateViewContainer> State(const std::shared_ptr<GameObject>& root,
                                                               const std::string& name) {
        // Passing true includes inactive objects; without it the hidden Haptic switch would not be
        // found. The first match wins, and null means that no part has that name.
        for (auto& container : root->GetComponentsInChildren<Core::UI::StateViewContainer>(true))
            if (container->GetGameObject()->Name() == name) return container;
        return nullptr;
    }
    static std::shared_ptr<Engine::UI::Button> Button(const std::shared_ptr<GameObject>& root,
                                                      const std::string& name) {
        for (auto& button : root->GetComponentsInChildren<Engine::UI::Button>(true))
            if (button->GetGameObject()->Name() == name) return button;
        return nullptr;
    }

    // Allows 10 steps for initialisation and 120 for the show. Running out of steps is reported
    // with EXPECT, so the window is still returned and the test goes on.
    std::shared_ptr<Game::Quillon::CoreSettingsWindow> Shown() {
        auto window = Open(canvas);
        auto model = std::make_shared<SettingsWindowModel>();
        // The init capture starts the task once and keeps it in the lambda while it is polled.
        EXPECT_TRUE(loop.StepUntil([&, init = window->Initialize(model)] { return init.IsCompleted(); }, 10));
        auto show = window->Show();
        EXPECT_TRUE(loop.StepUntil([&] { return show.IsCompleted(); }, 120));
        return window;
    }

    Engine::Runtime::TestLoop loop;
    // Built by its member initialiser, after the fixture base and the loop, so it exists before a
    // test body runs.
    std::shared_ptr<GameObject> canvas = [] {
        auto object = GameObject::CreateUI("Canvas");
        object->AddComponent<Engine::UI::Canvas>();
        return object;
    }();
};

// The lock at the first show, and the state names then expected of the two buttons.
struct LockCase {
    bool locked;
    const char* retry;
    const char* exit;
};

class SettingsWindowLockTest : public SettingsWindowTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(SettingsWindowLockTest, TheTutorialLockGreysOutRetryAndExit) {
    locker->SetLocked(GetParam().locked);
    auto window = Shown();
    auto root = window->GetGameObject();
    EXPECT_EQ(State(root, "Retry")->State(), GetParam().retry);
    EXPECT_EQ(State(root, "Exit")->State(), GetParam().exit);
    // Read again at each initialisation.
    locker->SetLocked(!GetParam().locked);
    auto again = window->Initialize(std::make_shared<SettingsWindowModel>());
    // One step is enough for the second initialisation, and the window is not shown again: the
    // buttons must change state on a window that is already open.
    loop.Step();
    // The lock was flipped, so the expectations are mirrored: the case that began locked is now
    // unlocked and wants Positive and Negative.
    EXPECT_EQ(State(root, "Retry")->State(), GetParam().locked ? "Positive" : "Disabled");
    EXPECT_EQ(State(root, "Exit")->State(), GetParam().locked ? "Negative" : "Disabled");
}

INSTANTIATE_TEST_SUITE_P(Lock, SettingsWindowLockTest,
                         ::testing::Values(LockCase{true, "Disabled", "Disabled"},
                                           LockCase{false, "Positive", "Negative"}),
                         [](const auto& info) { return info.param.locked ? "Locked" : "Unlocked"; });

TEST_F(SettingsWindowTest, RetryAndExitHideTheWindowAndThenRaiseTheirEvents) {
    for (const char* name : {"Retry", "Exit"}) {
        // Both passes share this list. It is cleared before the window opens, so the count of one
        // below also means that opening raises no recorded event.
        events->types.clear();
        auto window = Shown();
        const auto root = window->GetGameObject();
        Button(root, name)->OnClick().Invoke();
        // No loop step has run since the click: the event is recorded by the time Invoke returns,
        // while the hide may take up to 120 steps more.
        ASSERT_EQ(events->types.size(), 1u);
        EXPECT_EQ(events->types.front(),
                  std::string(name) == "Retry" ? SettingsEvent::RETRY : SettingsEvent::EXIT);
        EXPECT_TRUE(loop.StepUntil([&] { return !root->ActiveSelf(); }, 120)) << name << " hides the window";
        // Removes this pass's window before the next pass opens another under the same canvas.
        Engine::Scene::Destroy(root);
    }
}

TEST_F(SettingsWindowTest, AListenerThatDestroysTheWindowOnRetryLeavesItSafely) {
    auto window = Shown();
    // The test keeps only a weak reference to the root and resets its window pointer below, so it
    // does not hold the window itself while the listener destroys it. The button is fetched first,
    // to have something to click.
    std::weak_ptr<GameObject> root = window->GetGameObject();
    auto button = Button(root.lock(), "Retry");
    window.reset();
    events->types.clear();
    // The level leaves on retry: its scene, the window's only owner, goes at once.
    struct Leaver final : Core::Events::HandlesEvents<Leaver> {
        static void DeclareHandlers(Core::Events::HandlerTable<Leaver>& t) {
            t.On(SettingsEvent::RETRY, &Leaver::On);
        }
        void Inject(Engine::Container::Injector&) {}
        // The event is raised during the click, so the window can be destroyed before its own
        // click handling has returned.
        void On() { Engine::Scene::Destroy(root.lock()); }
        // Weak, so that the listener does not become a second owner of the window.
        std::weak_ptr<GameObject> root;
    };
    auto leaver = std::make_shared<Leaver>();
    leaver->root = root;
    container->Inject(leaver);
    button->OnClick().Invoke();
    // Lets work that was still pending at the destroy run, which is where a use of the dead window
    // would show.
    loop.StepFrames(3);
    EXPECT_FALSE(Engine::Scene::IsAlive(root.lock()));
    EXPECT_EQ(events->types, std::vector<std::string>{SettingsEvent::RETRY});
}

TEST_F(SettingsWindowTest, TheSwitchesShowTheSoundSettingsAndOnlyWithTheirService) {
    auto window = Shown();
    auto root = window->GetGameObject();
    EXPECT_EQ(State(root, "Music")->State(), "On");
    EXPECT_EQ(State(root, "Sound")->State(), "On");
    // No haptic service: its switch is not offered.
    EXPECT_FALSE(State(root, "Haptic")->GetGameObject()->ActiveSelf());
}

// A vibration service that counts what it plays.
class HapticRecorder final : public Core::Interface::Haptic::IHapticManager {
public:
    explicit HapticRecorder(bool available) : _available(available) {}
    bool IsAvailable() const override { return _available; }
    bool Enabled() const override { return _enabled; }
    void SetEnabled(bool value) override { _enabled = value; }
    // Records the call even when the service is off or unavailable, so an unwanted vibration shows
    // up in the list.
    void Play(Core::Interface::Haptic::HapticType type) override { played.push_back(type); }
    void Play(float, float, float) override {}
    void Stop() override {}

    std::vector<Core::Interface::Haptic::HapticType> played;

private:
    bool _available;
    // Off at first, which is why the switch starts as Off and the first toggle turns it on.
    bool _enabled = false;
};

class SettingsWindowHapticTest : public SettingsWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SettingsWindowHapticTest, TheVibrationSwitchIsOfferedOnlyWhereTheDeviceVibratesAndTurningItOnIsFelt) {
    const bool available = GetParam();
    auto haptic = std::make_shared<HapticRecorder>(available);
    // Bound before Shown, so the service is there when the window decides whether to offer the
    // switch.
    container->Bind<Core::Interface::Haptic::IHapticManager>().FromInstance(haptic);
    auto window = Shown();
    auto vibration = State(window->GetGameObject(), "Haptic");
    EXPECT_EQ(vibration->GetGameObject()->ActiveSelf(), available);
    if (!available) return;
    EXPECT_EQ(vibration->State(), "Off");
    auto handles = window->GetGameObject()->GetComponentInChildren<Game::Settings::SettingsHandles>(true);
    // Calls the toggle handler directly instead of clicking the switch.
    handles->OnHapticToggle();
    EXPECT_TRUE(haptic->Enabled());
    EXPECT_EQ(vibration->State(), "On");
    // The switch gives one Success vibration when turned on; the size check after the second
    // toggle proves that nothing was added.
    EXPECT_EQ(haptic->played, std::vector{Core::Interface::Haptic::HapticType::Success});
    handles->OnHapticToggle();
    EXPECT_FALSE(haptic->Enabled());
    EXPECT_EQ(vibration->State(), "Off");
    EXPECT_EQ(haptic->played.size(), 1u) << "turning it off plays nothing";
}

// Bool() supplies false and true, so the suite covers both the hidden and the offered switch.
INSTANTIATE_TEST_SUITE_P(Device, SettingsWindowHapticTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Vibrates" : "CannotVibrate"; });

}  // namespace
