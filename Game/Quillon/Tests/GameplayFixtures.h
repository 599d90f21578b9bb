/*
 * Builds a level scene around a real QuillonGameplayManager, with hand-set fakes for the goals,
 * win/lose and clock services it calls. GameplayScene hands the fakes and a dispatcher to the
 * manager and registers its event handlers; a test then calls Start, changes the fakes' public
 * fields and reads back what they recorded. The journal controllers write their calls to one
 * process-wide list, so entries from different controllers keep their relative order. Each new
 * GameplayScene clears that list, so two scenes alive at once would disturb each other's entries.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventHandler.h"
#include "Core/Events/HandlerClass.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/Interface/Quillon/IGameplayWinLoseManager.h"
#include "Game/Interface/Quillon/IGoalsManager.h"
#include "Game/Interface/Quillon/IQuillonTimeManager.h"
#include "Game/Quillon/Data/MechanicData.h"
#include "Game/Quillon/Manager/ILevelNotices.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Quillon/Mechanics/Bot/BotMechanic.h"
#include "Game/Quillon/Mechanics/MechanicController.h"
#include "Game/Quillon/Mechanics/MovingMechanicController.h"
#include "Game/Quillon/Tests/LevelFixtures.h"
#include "Game/Quillon/Tests/TestMechanics.h"
#include "Game/Quillon/Tests/TimedLevelNotices.h"

namespace Game::Quillon::Testing {

// A static local of an inline function is a single object across all the sources that include this
// header, so controllers and tests see the same list.
inline std::vector<std::string>& GameplayJournal() {
    static std::vector<std::string> journal;
    return journal;
}

// Registers every handler the owner declares, as the level scene's container does.
template <class T>
void RegisterHandlers(Core::Events::EventDispatcher& dispatcher, const std::shared_ptr<T>& owner) {
    // The interface pointer shares ownership with the caller's, and an owner type that does not
    // derive from IEventHandlerOwner fails to compile here.
    std::shared_ptr<Core::Events::IEventHandlerOwner> asOwner = owner;
    asOwner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
        dispatcher.AddListener(Core::Events::EventHandler(asOwner, "Level", method));
    });
}
// For callers that hold the dispatcher in a shared_ptr, which would not convert to the reference
// above. The pointer must not be null.
template <class T>
void RegisterHandlers(const std::shared_ptr<Core::Events::EventDispatcher>& dispatcher,
                      const std::shared_ptr<T>& owner) {
    RegisterHandlers(*dispatcher, owner);
}
// Undoes RegisterHandlers, as the level's container does at teardown: an owner that holds the
// dispatcher would otherwise keep it, and itself, alive.
template <class T>
void UnregisterHandlers(Core::Events::EventDispatcher& dispatcher, const std::shared_ptr<T>& owner) {
    std::shared_ptr<Core::Events::IEventHandlerOwner> asOwner = owner;
    asOwner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
        // The handler passed here is a new object, not the one that was added. Owner, label and
        // method therefore have to be the same as in RegisterHandlers for the removal to find its
        // match.
        dispatcher.RemoveListener(Core::Events::EventHandler(asOwner, "Level", method));
    });
}

// Answers from its public fields at the moment of the call, so a test can complete the goals or
// plant a load error midway. The defaults mean open goals and no error.
class FakeGoals final : public Game::Interface::Quillon::IGoalsManager {
public:
    bool AllGoalsCompleted() const override { return allCompleted; }
    std::optional<std::string> LoadError() const override { return loadError; }
    bool allCompleted = false;
    std::optional<std::string> loadError;
};

// Win and Lose note their source, so Win("goals") leaves "win goals" in calls. Initialize, Exit
// and Retry leave no trace, so a test cannot tell from calls whether they ran.
class FakeWinLose final : public Game::Interface::Quillon::IGameplayWinLoseManager {
public:
    void Initialize() override {}
    Engine::Tasks::Task<> Exit(std::string) override { return Engine::Tasks::CompletedTask(); }
    Engine::Tasks::Task<> Win(std::string source) override {
        calls.push_back("win " + source);
        return Engine::Tasks::CompletedTask();
    }
    Engine::Tasks::Task<> Lose(std::string source) override {
        calls.push_back("lose " + source);
        return Engine::Tasks::CompletedTask();
    }
    Engine::Tasks::Task<> Retry(std::string) override { return Engine::Tasks::CompletedTask(); }
    std::vector<std::string> calls;
};

// Time moves when a test fires the tick signal by hand. The signal is returned by reference, so
// subscribers attach to this very member and the fake has to outlive them.
class FakeClock final : public Game::Interface::Quillon::IQuillonTimeManager {
public:
    Engine::Runtime::Signal<float>& OnGameTick() override { return tick; }
    void SetWaiting(bool value) override { waiting = value; }
    Engine::Runtime::Signal<float> tick;
    bool waiting = false;
};

// Popups that fail on request (the stand-in otherwise).
class FailingNotices final : public ILevelNotices {
public:
    // Read when the popup is requested and passed on by value, so a change made after the call
    // does not affect a popup already showing.
    bool failGoals = false;
    bool failCountdown = false;
    Engine::Tasks::Task<> ShowGoals(float, Game::Interface::Levels::Difficulty) override {
        return Fail(failGoals);
    }
    Engine::Tasks::Task<> ShowCountdown() override { return Fail(failCountdown); }
    // Text notices do not fail; their keys are kept in order of arrival.
    void ShowTextNotice(std::string key) override { texts.push_back(std::move(key)); }
    std::vector<std::string> texts;

private:
    static Engine::Tasks::Task<> Fail(bool fail) {
        // The wait puts the failure one frame after the request, so it surfaces through the
        // awaited task and not from the call itself.
        co_await Engine::Tasks::NextFrame();
        if (fail) throw std::runtime_error("the popup template is missing");
    }
};

// A stored record of a test mechanic: kind 0 makes a FlagMechanic, kind 1 an OtherMechanic.
class TestMechanicData final : public MechanicData {
public:
    // Values other than 1 also make a FlagMechanic, because the conversion tests for 1 alone.
    int Kind = 0;
    Game::Interface::Quillon::CellMechanicProperty Properties =
        Game::Interface::Quillon::CellMechanicProperty::Visible;
    // Makes a new mechanic on each call, so two cells built from one record do not share state.
    std::shared_ptr<Game::Interface::Quillon::ICellMechanic> ToCellMechanic() const override {
        if (Kind == 1) return std::make_shared<OtherMechanic>(Properties);
        return std::make_shared<FlagMechanic>(Properties);
    }
};

// Adds a class of its own and no behaviour, giving tests a bot whose exact type differs from
// BotMechanic.
class TestBot final : public BotMechanic {};

// Notes every call it gets, under its name.
template <class T>
class JournalController : public MechanicController<T> {
public:
    // The name prefixes each journal entry: a controller named "a" writes "a init", "a setup", "a
    // tick all" and "a tick".
    explicit JournalController(std::string name,
                               MechanicControllerFlags flags = MechanicControllerFlags::None)
        : _name(std::move(name)), _flags(flags) {}
    MechanicControllerFlags Flags() const override { return _flags; }
    void Initialize() override { GameplayJournal().push_back(_name + " init"); }
    void SetupMechanic(const IMechanicController::CellMechanicPtr&) override {
        GameplayJournal().push_back(_name + " setup");
    }
    // Replaces the controller-wide tick without calling the base. Declaring it hides the base's
    // other Tick overloads, so the using-declaration below brings them back for callers of this
    // class.
    void Tick(float delta) override {
        lastControllerDelta = delta;
        GameplayJournal().push_back(_name + " tick all");
    }
    using MechanicController<T>::Tick;
    // Starts negative so that a controller not yet ticked differs from one ticked with a delta of
    // zero.
    float lastControllerDelta = -1.f;

protected:
    // Written as "tick", against "tick all" above, so the journal shows which of the two levels
    // was driven.
    void TickMechanic(const std::shared_ptr<T>&, float) override {
        GameplayJournal().push_back(_name + " tick");
    }

private:
    std::string _name;
    MechanicControllerFlags _flags;
};

// Journals the end of a move and nothing else; initialization and ticks stay silent, so they do
// not clutter the order under test.
template <class T>
class JournalMovingController : public MovingMechanicController<T> {
public:
    explicit JournalMovingController(std::string name) : _name(std::move(name)) {}
    void Initialize() override {}

protected:
    void TickMechanic(const std::shared_ptr<T>&, float) override {}
    void MoveFinished(const std::shared_ptr<T>&) override {
        GameplayJournal().push_back(_name + " move finished");
    }

private:
    std::string _name;
};

// A level scene with the gameplay manager and fakes for the neighbours it calls.
struct GameplayScene {
    explicit GameplayScene(
        std::shared_ptr<LevelData> level, QuillonGameplayManager::ControllerFactory controllers = {},
        std::shared_ptr<ILevelNotices> popups = nullptr,
        std::shared_ptr<Game::Interface::Progression::IProgressionManager> progression = nullptr)
        : scene(level) {
        // Drops the entries of earlier tests before the new manager exists, so whatever it causes
        // from here on is kept.
        GameplayJournal().clear();
        notices = popups ? std::move(popups) : std::make_shared<Testing::TimedLevelNotices>();
        QuillonGameplayManager::Services services;
        services.context = scene.context;
        services.dispatcher = dispatcher;
        services.goals = goals;
        services.winLose = winLose;
        services.clock = clock;
        services.notices = notices;
        services.progression = std::move(progression);
        services.controllers = std::move(controllers);
        // The services are moved in, but the scene keeps its own pointers to the fakes and can
        // still steer and inspect them.
        manager = std::make_shared<QuillonGameplayManager>(std::move(services));
        // Needs the finished manager, so it comes last; events dispatched earlier would not reach
        // it.
        RegisterHandlers(dispatcher, manager);
    }
    // Runs before the members are destroyed, while manager and dispatcher still exist. A test must
    // not reset either pointer, as both are dereferenced here.
    ~GameplayScene() { UnregisterHandlers(*dispatcher, manager); }
    // A copy would share the manager and unregister its handlers a second time.
    GameplayScene(const GameplayScene&) = delete;
    GameplayScene& operator=(const GameplayScene&) = delete;

    // Forget drops the task, so Start does not wait for the initialization to finish.
    void Start() { manager->Initialize(Game::Interface::GameFlow::GameParams("main", 7, "test")).Forget(); }

    // Initialized in place, like the scene and the fakes, so that the constructor body can already
    // pass it on.
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher =
        std::make_shared<Core::Events::EventDispatcher>();
    LevelScene scene;
    std::shared_ptr<FakeGoals> goals = std::make_shared<FakeGoals>();
    std::shared_ptr<FakeWinLose> winLose = std::make_shared<FakeWinLose>();
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::shared_ptr<ILevelNotices> notices;
    std::shared_ptr<QuillonGameplayManager> manager;
};

}  // namespace Game::Quillon::Testing
