/*
 * Builds a level scene inside a test container and lets a test play it by hand. The constructor
 * resets static state and registers the test views; Enter then binds the services and creates the
 * tutorial manager, after which StartGame, Dispatch and Frames move the level on. What the
 * tutorials did is read back from the analytics log, the stored profile, the recorded tutorial
 * events and the hint controller. Holding a hint's hide or the action queue lets a test look at
 * the moments in between.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/ActionQueue/IQueueAction.h"
#include "Core/Testing/MemoryProfile.h"
#include "Core/Triggers/TriggerManager.h"
#include "Core/UI/Layout/AnchorManager.h"
#include "Core/UI/Notices/Notice.h"
#include "Core/UI/Testing/UITesting.h"
#include "Engine/Render/SortingLayers.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/Advisor/AdvisorController.h"
#include "Game/Advisor/DragAdvisorModel.h"
#include "Game/Advisor/QuillonTapAdvisorModel.h"
#include "Game/Interface/GameFlow/CoreStateParams.h"
#include "Game/Interface/GameFlow/GameParams.h"
#include "Game/Interface/Quillon/CoreStateContext.h"
#include "Game/Progression/ProgressionProfile.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Data/QuillonCoreContextData.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Hints/CoreTutorialHintController.h"
#include "Game/Quillon/Hints/TutorialHintModel.h"
#include "Game/Quillon/Hints/TutorialSwipeHintModel.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanicData.h"
#include "Game/Quillon/View/Board/BoardViewPresenter.h"
#include "Game/Tutorial/TutorialEvent.h"
#include "Game/Tutorial/TutorialManager.h"
#include "Game/Tutorial/TutorialProfile.h"
#include "Game/Tutorial/TutorialScriptDescriptor.h"
#include "Game/Tutorial/TutorialTracker.h"
#include "Game/Tutorial/TutorialsConfig.h"

namespace Game::Quillon::Tutorials::Testing {

// A hint view whose hide can be held open, as an animated hide would be.
template <class TModel>
class HintView final : public Core::UI::Notice<TModel> {
public:
    // Each TModel has its own flag, shared by all views of that model and kept between tests,
    // which is why the fixture clears the one for TutorialHintModel before and after each test.
    static inline bool holdHide = false;

protected:
    Engine::Tasks::Task<> HideInitiation(Engine::Tasks::CancellationToken token) override {
        // Reads the flag afresh at each check, so a hide that is already waiting can finish once
        // the test clears it.
        std::function<bool()> released = [] { return !holdHide; };
        co_await Engine::Tasks::WaitUntil(released, token);
    }
};

// Adds nothing to the base component; it gives the pointer models' addresses a view type to be
// registered with.
template <class TModel>
class PointerView final : public Core::UI::UIComponent<TModel> {};

// Runs what it is given at once, or, while held, keeps it for RunHeld (a queue busy with
// another popup).
class TestActionQueue final : public Core::Interface::ActionQueue::IActionQueue {
public:
    void Enqueue(const std::string& priority,
                 std::shared_ptr<Core::Interface::ActionQueue::IQueueAction> action) override {
        // Both entry points behave alike and the priority is ignored, so actions run in the order
        // they arrive.
        Execute(priority, std::move(action));
    }
    void Execute(const std::string&,
                 std::shared_ptr<Core::Interface::ActionQueue::IQueueAction> action) override {
        if (hold) {
            held.push_back(std::move(action));
            return;
        }
        // The task is dropped, so the caller goes on without waiting for the action to end.
        action->Execute(source.Token()).Forget();
    }
    void RunHeld() {
        // Cleared before the actions run, so one that queues another action gets it run at once
        // instead of held.
        hold = false;
        // Moved to a local first, so the loop does not depend on the member list while actions
        // run.
        auto actions = std::move(held);
        for (auto& action : actions) action->Execute(source.Token()).Forget();
    }
    bool hold = false;
    std::vector<std::shared_ptr<Core::Interface::ActionQueue::IQueueAction>> held;
    // Its token goes to each action run here; cancelling the source asks those still running to
    // stop.
    Engine::Tasks::CancellationTokenSource source;
};

// Every tutorial event, by type and descriptor name.
class TutorialEvents final : public Core::Events::HandlesEvents<TutorialEvents> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<TutorialEvents>& t) {
        t.On(Game::Tutorial::TutorialEvent::COMPLETED, &TutorialEvents::On);
        t.On(Game::Tutorial::TutorialEvent::ABORTED, &TutorialEvents::On);
    }
    void On(const Game::Tutorial::TutorialEvent& event) {
        // The type comes first, then a space and the name, in order of arrival, so one comparison
        // checks which tutorials ended, how, and in what order.
        seen.push_back(event.Type() + " " + event.Descriptor()->Name());
    }
    std::vector<std::string> seen;
};

// Every cell of the rectangle from (0, 0) to (maxX, maxY), the piece at (0, 0).
inline std::shared_ptr<LevelData> Board(int maxX, int maxY) {
    auto level = std::make_shared<LevelData>();
    // Both bounds are inclusive: Board(3, 3) makes 4 x 4 = 16 cells, in the order (0, 0), (0, 1)
    // and so on. Board(0, 0) makes the piece's cell alone.
    for (int x = 0; x <= maxX; ++x)
        for (int y = 0; y <= maxY; ++y) level->Cells.push_back({{x, y}});
    auto player = std::make_shared<PlayerMechanicData>();
    player->Position = {0, 0};
    level->Mechanics.push_back(player);
    return level;
}

// One level scene as the in-level tutorials see it: the level context over a small board,
// its board view, the hint and pointer controllers over test views, the profile with the
// level being played, step analytics, triggers and an action queue, and a tutorial manager
// made by Enter from the tutorials given. The level's own flow is played by dispatching its
// events.
class InLevelTutorialTest : public ::testing::Test, public UITesting::UIFixture {
protected:
    using Descriptor = std::shared_ptr<Game::Tutorial::TutorialScriptDescriptor>;

    InLevelTutorialTest() {
        Engine::Render::SortingLayers::Define({"Default", "Gameplay", "UI"});
        // Anchors are registered statically, so those of an earlier test would otherwise still be
        // found here. The destructor clears them again for the tests that follow.
        Core::UI::AnchorManager::ClearAll();
        HintView<TutorialHintModel>::holdHide = false;
        UITesting::RegisterView<HintView<TutorialHintModel>>(TutorialHintModel::TopAddress);
        UITesting::RegisterView<HintView<TutorialHintModel>>(TutorialHintModel::BottomAddress);
        UITesting::RegisterView<HintView<TutorialSwipeHintModel>>(TutorialSwipeHintModel::Address);
        UITesting::RegisterView<PointerView<Game::Advisor::QuillonTapAdvisorModel>>(
            Game::Advisor::QuillonTapAdvisorModel::Address);
        UITesting::RegisterView<PointerView<Game::Advisor::DragAdvisorModel>>(
            Game::Advisor::DragAdvisorModel::Address);
        // Watching starts before Enter, so steps sent while the manager is being created are
        // logged too.
        logged.Watch(qan);
    }
    ~InLevelTutorialTest() override {
        HintView<TutorialHintModel>::holdHide = false;
        Core::UI::AnchorManager::ClearAll();
    }

    // The level scene for level `number` (1-based) over `level`, with these tutorials;
    // without levelScene, a scene with neither level context nor board.
    void Enter(int number, std::vector<Descriptor> tutorials, std::shared_ptr<LevelData> level = Board(3, 3),
               bool levelScene = true) {
        using namespace Game::Interface;
        // Level numbers are 1-based for tests but stored from zero: Enter(5, ...) puts 4 in the
        // profile and in the game parameters.
        profile->Get<Game::Progression::ProgressionProfile>()->SetLevelGlobalID(number - 1);
        auto params = std::make_shared<GameFlow::GameParams>("main", number - 1, "test");
        auto state = std::make_shared<Game::Interface::Quillon::CoreStateContext>(
            std::make_shared<GameFlow::CoreStateParams>(params));
        state->SetContextData(std::make_shared<QuillonCoreContextData>(params, std::move(level), "Level"));
        auto& c = *container;
        c.Bind<Game::Interface::Quillon::CoreStateContext>().FromInstance(state);
        if (levelScene) {
            context = c.Instantiate<QuillonGameContext>();
            // Prepared before it is bound, so whatever resolves the context gets one that is
            // ready.
            context->Prepare(1);
            c.Bind<QuillonGameContext>().FromInstance(context);
            BindBoardView(c);
        }
        c.Bind<CoreTutorialHintController, Core::Interface::GameState::IGameStateContainer>()
            .To<CoreTutorialHintController>()
            .AsSingle();
        c.Bind<Game::Advisor::AdvisorController>().AsSingle();
        c.Bind<Core::Interface::Profile::IProfileManager>().FromInstance(profile);
        c.Bind<Core::Analytics::QAN>().FromInstance(qan);
        c.Bind<Game::Tutorial::TutorialTracker>().AsSingle();
        c.Bind<Core::Triggers::TriggerManager>().AsSingle();
        c.Bind<Core::Interface::ActionQueue::IActionQueue>().FromInstance(queue);
        c.Bind<Game::Tutorial::TutorialsConfig>().FromInstance(
            std::make_shared<Game::Tutorial::TutorialsConfig>(std::move(tutorials)));
        BindServices(c);
        // Created ahead of the manager, so that tutorial events raised during the manager's start
        // are recorded as well.
        events = c.Instantiate<TutorialEvents>();
        hints = c.Resolve<CoreTutorialHintController>();
        advisors = c.Resolve<Game::Advisor::AdvisorController>();
        // The board view is bound only for a level scene, so it must not be resolved without one.
        if (levelScene) board = c.Resolve<BoardViewPresenter>();
        manager = c.Instantiate<Game::Tutorial::TutorialManager>();
    }
    // Further services a test's tutorials need, bound before the manager is made.
    virtual void BindServices(Engine::Container::Container&) {}

    static Descriptor Tutorial(std::string name, std::shared_ptr<Game::Tutorial::TutorialScriptConfig> config,
                               bool background = false) {
        // The reference is built from the name, for example "box" gives "box-guid". Completion is
        // looked up by reference, so tutorials that a test tells apart need different names.
        return std::make_shared<Game::Tutorial::TutorialScriptDescriptor>(
            Game::Tutorial::TutorialScriptReference(name + "-guid"), name, std::move(config), background);
    }

    void Dispatch(const char* type) { dispatcher->Dispatch(CoreGameplayEvent(type)); }
    // The level is prepared (its board view built) and play begins.
    void StartGame() {
        // The order matters: a LevelTutorialScript triggers on the first event and a
        // SimpleTutorialScript on the second. A test that needs the moment between them dispatches
        // the two itself.
        Dispatch(CoreGameplayEvent::START_GAME_PREPARE);
        Dispatch(CoreGameplayEvent::START_GAME);
    }
    void Frames(int count) {
        // Each step is a sixtieth of a second, so Frames(30) advances the loop by half a second.
        for (int i = 0; i < count; ++i) loop.Step(1.f / 60.f);
    }

    // The level's boosters panel, registered as the level HUD registers it.
    std::shared_ptr<Engine::Scene::GameObject> AddTricksPanel() {
        auto panel = Engine::Scene::GameObject::CreateUI("TricksPanel");
        // A SimpleTutorialScript with a bottom hint waits for its panel anchor before it sends its
        // start event, so the moment of this call decides when such a step can go on.
        Core::UI::AnchorManager::Register("tricks_panel", panel->GetTransform());
        // Keeps the panel alive until the fixture ends, even if the test ignores the returned
        // pointer.
        panels.push_back(panel);
        return panel;
    }

    // The step ids sent, in order.
    std::vector<std::string> Steps() const {
        std::vector<std::string> steps;
        for (const auto& event : logged.EventsNamed("tutorial")) {
            for (const auto& parameter : event.parameters) {
                // Events with other names are left out, and a tutorial event without this
                // parameter adds nothing.
                if (parameter.name == "step") steps.push_back(parameter.value);
            }
        }
        return steps;
    }
    bool IsCompleted(const Descriptor& descriptor) const {
        // Asks the stored profile, not the manager, so it shows what was actually recorded as
        // completed.
        return profile->Get<Game::Tutorial::TutorialProfile>()->IsCompleted(descriptor->Reference());
    }
    template <class T>
    std::shared_ptr<T> Script(const Descriptor& descriptor) const {
        // Null when the script is not a T; a null from the manager stays null.
        return std::dynamic_pointer_cast<T>(manager->GetScript(descriptor));
    }
    // The hint now current in the controller, when it has shown.
    std::shared_ptr<Core::UI::NoticeModel> ShownHint() const {
        auto current = hints->Current();
        // A hint that is still appearing, or whose showing failed or was cancelled, counts as not
        // shown and gives null.
        return current && current->ShowCompletion().IsCompletedSuccessfully() ? current : nullptr;
    }

    // Exists from construction on, so a test can store earlier progress in it before calling
    // Enter.
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    Core::Analytics::Testing::LoggedEvents logged;
    std::shared_ptr<Core::Analytics::QAN> qan = std::make_shared<Core::Analytics::QAN>();
    std::shared_ptr<TestActionQueue> queue = std::make_shared<TestActionQueue>();
    // Null until Enter runs, and it stays null, like board, when Enter is called without a level
    // scene.
    std::shared_ptr<QuillonGameContext> context;
    std::shared_ptr<TutorialEvents> events;
    std::shared_ptr<CoreTutorialHintController> hints;
    std::shared_ptr<Game::Advisor::AdvisorController> advisors;
    std::shared_ptr<BoardViewPresenter> board;
    std::shared_ptr<Game::Tutorial::TutorialManager> manager;
    std::vector<std::shared_ptr<Engine::Scene::GameObject>> panels;
};

}  // namespace Game::Quillon::Tutorials::Testing
