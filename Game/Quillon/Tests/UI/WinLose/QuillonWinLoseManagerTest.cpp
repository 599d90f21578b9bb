/*
 * Runs the win, lose, retry and exit flows of QuillonWinLoseManager from start to end against
 * in-memory fakes and checks the order of what they did. The fakes share one journal of strings,
 * so most tests script the answers, start a flow and compare the journal with an expected list.
 * Play builds the container, binds the fakes, resolves the manager and dispatches the countdown
 * event before a test takes over. The fakes hand back finished tasks in nearly every case, so a
 * flow normally ends inside the call that started it; the exceptions step a test loop or complete
 * a pending answer by hand. Tests that need other bindings build a second manager, from the same
 * container or a child of it.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Events/SignalEvent.h"
#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/Advert/IAdvertManager.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Interface/UI/IInjectionProvider.h"
#include "Core/Interface/UI/IUILifecycle.h"
#include "Core/Interface/UI/IUIManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Rewards/Reward.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardProfile.h"
#include "Core/Rewards/RewardRecord.h"
#include "Core/Testing/MemoryProfile.h"
#include "Core/UI/Injection/UIModuleInjection.h"
#include "Core/UI/Windows/AlertWindowModel.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Device/Network.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Game/Interface/Bank/IBankManager.h"
#include "Game/Interface/GameFlow/CoreStateParams.h"
#include "Game/Interface/GameFlow/EditorGameParams.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/GameFlow/LevelEditorStateParams.h"
#include "Game/Interface/Levels/ILevelInfo.h"
#include "Game/Interface/Lives/ILivesManager.h"
#include "Game/Interface/Lives/ILivesRestoreManager.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Quillon/Analytics/QuillonAnalyticsTracker.h"
#include "Game/Quillon/Board/BoardPlayer.h"
#include "Game/Quillon/Config/BalanceConfig.h"
#include "Game/Quillon/Config/GameContinueConfig.h"
#include "Game/Quillon/Config/MatchRewardConfig.h"
#include "Game/Quillon/Data/StatsRecord.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Events/GameLoseEvent.h"
#include "Game/Quillon/Manager/ICoreRewardProvider.h"
#include "Game/Quillon/Tests/LevelFixtures.h"
#include "Game/Quillon/UI/WinLose/IWinLoseScreens.h"
#include "Game/Quillon/UI/WinLose/LoseScreenModel.h"
#include "Game/Quillon/UI/WinLose/QuillonWinLoseManager.h"
#include "Game/Quillon/UI/WinLose/WinLoseBindings.h"
#include "Game/Quillon/UI/WinLose/WinLoseScreens.h"
#include "Game/Quillon/UI/WinLose/WinScreenModel.h"

namespace {

using namespace Game::Quillon;
using Core::UI::AlertResult;
using Game::Interface::Levels::Difficulty;
using Game::Interface::Lives::LivesRestoreResult;
using Strings = std::vector<std::string>;

// Everything the flows touch writes one line here, so a test reads the order.
using Journal = std::shared_ptr<Strings>;

// Records where a flow finally sends the player: the next or same level, the editor, or home. The
// last journal line of a finished flow is often one of these, which is why many tests look at
// back() alone.
class Gateway final : public Game::Interface::GameFlow::IGameStateGateway {
public:
    explicit Gateway(Journal journal) : _journal(std::move(journal)) {}
    void EnterCore(std::shared_ptr<Game::Interface::GameFlow::CoreStateParams> params) override {
        const auto& game = *params->Params();
        // The level number is the progression's zero-based one. Play(4) starts at 3, so a retry
        // writes "core base/3 retry", while a win first raises it and writes "core base/4
        // win_screen".
        _journal->push_back("core " + game.LevelGroupId + "/" + std::to_string(game.LevelId) + " " +
                            game.Source);
    }
    void EnterEditor(std::shared_ptr<Game::Interface::GameFlow::LevelEditorStateParams> params) override {
        // The third part is the level content carried by the editor parameters: group "g", level
        // "l" and content "{}" give "editor g/l {}".
        _journal->push_back("editor " + params->GroupID() + "/" + params->LevelID() + " " +
                            params->LevelPreview());
    }
    void EnterMeta(std::shared_ptr<Game::Interface::GameFlow::MetaStateParams>) override {
        _journal->push_back("meta");
        // Runs after the line is written and still inside the manager's call, so a test can
        // destroy the level at the very moment the flow leaves it.
        if (onMeta) onMeta();
    }
    // Empty unless a test sets it; the check before the call matters because invoking an empty
    // std::function throws.
    std::function<void()> onMeta;

private:
    Journal _journal;
};

// Keeps the stock of lives apart from the one staked on the running level. Consuming moves a life
// from held to inPlay, recovering moves it back, and forfeiting drops it. The journal is written
// only when a life really changes state, so a missing "forfeit life" line means none was in play.
class Lives final : public Game::Interface::Lives::ILivesManager {
public:
    explicit Lives(Journal journal) : _journal(std::move(journal)) {}
    // The staked life still counts as the player's: held 2 with a life in play gives 3.
    int CurrentLives() const override { return held + (inPlay ? 1 : 0); }
    int MaximumLives() const override { return 5; }
    int MissingLives() const override { return 5 - CurrentLives(); }
    // Looks at the stock alone. With held 0 and a life in play CurrentLives is 1 but this is
    // false, which is the state the refill tests set up: once the staked life is forfeited,
    // nothing is left to retry with.
    bool HasLives() const override { return unlimited || held > 0; }
    bool HasTransientLives() const override { return inPlay; }
    bool HasUnlimitedLives() const override { return unlimited; }
    void ConsumeLives() override {
        // With unlimited lives or an empty stock nothing is staked, and inPlay keeps whatever
        // value it had.
        if (unlimited || held == 0) return;
        --held;
        inPlay = true;
    }
    void RecoverLives() override {
        // Without this guard a second call would add a life that was never taken.
        if (!inPlay) return;
        inPlay = false;
        ++held;
        _journal->push_back("recover life");
    }
    void ForfeitLives() override {
        if (!inPlay) return;
        inPlay = false;
        _journal->push_back("forfeit life");
    }
    // Tests write these three fields directly after Play is built, replacing whatever the
    // countdown left in them.
    int held = 3;
    bool inPlay = false;
    bool unlimited = false;

private:
    Journal _journal;
};

// Plays the refill window from a script. One answer is used up per request, and an exhausted
// script answers Cancel, so a flow that asks more often than expected is declined instead of left
// waiting.
class LivesRestore final : public Game::Interface::Lives::ILivesRestoreManager {
public:
    explicit LivesRestore(Journal journal, std::shared_ptr<Lives> lives)
        : _journal(std::move(journal)), _lives(std::move(lives)) {}
    // Completes without a journal line, so a flow that calls it leaves no trace in the expected
    // lists.
    Engine::Tasks::Task<> TryRestoreLivesAsync(std::string, std::string) override {
        return Engine::Tasks::CompletedTask();
    }
    Engine::Tasks::Task<LivesRestoreResult> ShowRestoreWindowAsync(std::string source, bool silent) override {
        _journal->push_back("restore " + source + (silent ? " silent" : ""));
        // The front answer is copied out before the pop, as popping destroys the element.
        const auto result = answers.empty() ? LivesRestoreResult::Cancel : answers.front();
        if (!answers.empty()) answers.pop_front();
        // A successful refill fills the stock to the maximum of 5 and leaves inPlay alone, so
        // HasLives is true when the flow goes on.
        if (result == LivesRestoreResult::Success) _lives->held = 5;
        return Engine::Tasks::FromResult(result);
    }
    std::deque<LivesRestoreResult> answers;

private:
    Journal _journal;
    std::shared_ptr<Lives> _lives;
};

// A window that has already been shown and closed: its four phases are complete from the start, so
// a flow waiting for the shop to close carries on without a frame.
class Closed final : public Core::Interface::UI::IUILifecycle {
public:
    Engine::Tasks::Task<> ShowInitiation() const override { return Engine::Tasks::CompletedTask(); }
    Engine::Tasks::Task<> ShowCompletion() const override { return Engine::Tasks::CompletedTask(); }
    Engine::Tasks::Task<> HideInitiation() const override { return Engine::Tasks::CompletedTask(); }
    Engine::Tasks::Task<> HideCompletion() const override { return Engine::Tasks::CompletedTask(); }
};

// A window that could not show: every phase ended cancelled.
class Refused final : public Core::Interface::UI::IUILifecycle {
public:
    Engine::Tasks::Task<> ShowInitiation() const override { return Engine::Tasks::FromCanceled<void>(); }
    Engine::Tasks::Task<> ShowCompletion() const override { return Engine::Tasks::FromCanceled<void>(); }
    Engine::Tasks::Task<> HideInitiation() const override { return Engine::Tasks::FromCanceled<void>(); }
    Engine::Tasks::Task<> HideCompletion() const override { return Engine::Tasks::FromCanceled<void>(); }
};

// Records each request for the shop with its source and the number of its reason, as in "shop
// buy_revive 1" or "shop restore_lives_retry 2". The line is written before refuses is looked at,
// so a shop that could not open still shows up as asked for.
class Bank final : public Game::Interface::Bank::IBankManager {
public:
    explicit Bank(Journal journal) : _journal(std::move(journal)) {}
    std::shared_ptr<Core::Interface::UI::IUILifecycle> Show(const std::string& source,
                                                            Game::Interface::Bank::BankReason reason,
                                                            Game::Interface::Bank::BankOption) override {
        _journal->push_back("shop " + source + " " + std::to_string(static_cast<int>(reason)));
        if (refuses) return std::make_shared<Refused>();
        return std::make_shared<Closed>();
    }
    // Switches Show to a lifecycle whose phases are cancelled, which the manager has to treat like
    // a shop the player closed.
    bool refuses = false;
    void Hide() override {}
    bool IsShown() const override { return false; }

private:
    Journal _journal;
};

// An advert that is ready at once and leaves "ad " plus its id in the journal when displayed.
// Watch succeeds without writing anything.
class Placement final : public Core::Interface::Advert::IAdvertPlacement {
public:
    Placement(std::string id, Journal journal) : _id(std::move(id)), _journal(std::move(journal)) {}
    const std::string& ID() const override { return _id; }
    Core::Interface::Advert::AdvertType AdvertType() const override { return {}; }
    bool IsReady() const override { return true; }
    bool IsReady(Core::Interface::Advert::AdvertStatus&) const override { return true; }
    void Display(Core::Interface::Advert::AdvertStatus) override { _journal->push_back("ad " + _id); }
    Engine::Tasks::Task<Core::Interface::Advert::AdvertResult> Watch() override {
        return Engine::Tasks::FromResult(Core::Interface::Advert::AdvertResult::Success);
    }

private:
    std::string _id;
    Journal _journal;
};

class Adverts final : public Core::Interface::Advert::IAdvertManager {
public:
    explicit Adverts(Journal journal) : _journal(std::move(journal)) {}
    bool TryGetPlacement(
        const std::string& id,
        std::shared_ptr<Core::Interface::Advert::IAdvertPlacement>& placement) const override {
        // Ids without the "inter_" prefix have no placement; the out parameter is then left
        // untouched, so a caller must test the return value first.
        if (!id.starts_with("inter_")) return false;
        placement = std::make_shared<Placement>(id, _journal);
        return true;
    }

private:
    Journal _journal;
};

// The screens answer from scripts; the lose screen waits for the test when its script is empty.
class Screens final : public IWinLoseScreens {
public:
    explicit Screens(Journal journal) : _journal(std::move(journal)) {}
    Engine::Tasks::Task<> ShowWin(std::shared_ptr<WinScreenModel> model) override {
        _journal->push_back("win screen");
        // The model is kept before it is answered, so tests can inspect what the window was given
        // after the flow has ended.
        wins.push_back(model);
        // The player's choice travels through the model's ResultSource, not through the returned
        // task. It is set before returning, so the manager finds the answer ready whenever it
        // looks.
        model->ResultSource.TrySetResult(winAnswer);
        return Engine::Tasks::CompletedTask();
    }
    Engine::Tasks::Task<std::optional<LoseWindowResult>> ShowLose(
        std::shared_ptr<LoseScreenModel> model) override {
        _journal->push_back("lose screen");
        loses.push_back(model);
        // The pending source is shared by every unscripted lose screen of this object, so one
        // TrySetResult answers them. The model is already in loses at this point, so a test can
        // examine a screen that is still waiting.
        if (loseAnswers.empty()) return pending.Task();
        const auto answer = loseAnswers.front();
        loseAnswers.pop_front();
        return Engine::Tasks::FromResult(answer);
    }
    Engine::Tasks::Task<AlertResult> ShowAlert(std::shared_ptr<Core::UI::AlertWindowModel> model) override {
        // Written ahead of either way of answering, so an alert routed to the real screens is
        // recorded too. An empty description key leaves a trailing space, which the expected
        // strings must contain: "alert settings.confirmation.header.exit ".
        _journal->push_back("alert " + model->Title().Key() + " " + model->Description().Key());
        if (alerts) return alerts(std::move(model));
        // An alert nobody scripted is cancelled, not left open.
        const auto answer = alertAnswers.empty() ? AlertResult::Cancel : alertAnswers.front();
        if (!alertAnswers.empty()) alertAnswers.pop_front();
        return Engine::Tasks::FromResult(answer);
    }
    // True continues to the next level if the other conditions allow it; false stands for a window
    // that was closed and sends the player home.
    bool winAnswer = true;
    // None: the lose screen did not show.
    std::deque<std::optional<LoseWindowResult>> loseAnswers;
    // What an answer means depends on the alert. After a loss, Success tries again and Failure
    // goes home; in the exit alert, Success leaves and Failure stays; in the restart alert,
    // Success restarts.
    std::deque<AlertResult> alertAnswers;
    // When set, alerts are shown through it instead of answering from the script.
    std::function<Engine::Tasks::Task<AlertResult>(std::shared_ptr<Core::UI::AlertWindowModel>)> alerts;
    // Completing it resumes the waiting flow inside the TrySetResult call, so a test can check the
    // result on the next line.
    Engine::Tasks::CompletionSource<std::optional<LoseWindowResult>> pending;
    std::vector<std::shared_ptr<WinScreenModel>> wins;
    std::vector<std::shared_ptr<LoseScreenModel>> loses;

private:
    Journal _journal;
};

class LevelInfo final : public Game::Interface::Levels::ILevelInfo {
public:
    explicit LevelInfo(Difficulty difficulty) : _difficulty(difficulty) {}
    Difficulty GetDifficulty() const override { return _difficulty; }

private:
    Difficulty _difficulty;
};

// Holds a zero-based level number that a win raises by one and a loss leaves alone. The streaks,
// loop and deferred flag are fixed at neutral values, so that in these tests the level and the
// difficulty are what vary.
class Progression final : public Game::Interface::Progression::IProgressionManager {
public:
    explicit Progression(Journal journal) : _journal(std::move(journal)) {}
    int GlobalLevelID() const override { return level; }
    std::string ActiveGroupID() const override { return "base"; }
    int ActiveGroupLoop() const override { return 0; }
    int GroupLevelID() const override { return level; }
    int WinStreak() const override { return 0; }
    int LoseStreak() const override { return 0; }
    bool DeferredLose() const override { return false; }
    std::shared_ptr<Game::Interface::Levels::ILevelInfo> GetCurrentLevel() const override {
        // Built anew on each call from the current field, which lets a test change the difficulty
        // after Play has created the manager.
        return std::make_shared<LevelInfo>(difficulty);
    }
    bool TryGetLevel(const std::string&, int,
                     std::shared_ptr<Game::Interface::Levels::ILevelInfo>&) const override {
        return false;
    }
    std::shared_ptr<Game::Interface::Levels::ILevelInfo> GetProgressionLevel(int) const override {
        return nullptr;
    }
    void LevelWin(bool checkGroup) override {
        // Throws before the level is raised or a line written, so a refused win leaves the
        // progression exactly as it was.
        if (failWin) throw std::runtime_error("progression refused the win");
        ++level;
        _journal->push_back(std::string("level win") + (checkGroup ? " check group" : ""));
    }
    void LevelStart() override {}
    void LevelLose() override { _journal->push_back("level lose"); }
    void ResetStats() override {}
    void Deferred(int attempt, bool lose) override {
        // Marks the direction of the change: losing focus at attempt 3 gives "deferred 3 lose",
        // regaining it gives "deferred 2 back".
        _journal->push_back("deferred " + std::to_string(attempt) + (lose ? " lose" : " back"));
    }
    // Zero-based, unlike the level given to Play: Play(4) stores 3 here, and a win makes it 4.
    int level = 0;
    Difficulty difficulty = Difficulty::Normal;
    bool failWin = false;

private:
    Journal _journal;
};

// Adds one module to the lose screen and nothing to other contexts. Its presence is what makes the
// manager warn about lost progress before it accepts the first close.
class LoseScreenModules final : public Core::Interface::UI::IInjectionProvider {
public:
    std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>> GetInjections(
        const std::string& context) override {
        if (context != "LoseScreen") return {};
        return {std::make_shared<Core::UI::UIModuleInjection>("Modules/Pass", "Root", "pass", 0)};
    }
};

// Records the level's events in the journal.
class EventRecorder final : public Core::Events::HandlesEvents<EventRecorder> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<EventRecorder>& t) {
        t.On(CoreGameplayEvent::WIN, &EventRecorder::Win)
            .On(CoreGameplayEvent::REVIVE, &EventRecorder::Revive)
            .On(CoreGameplayEvent::RESTART_GAME, &EventRecorder::Restart)
            .On(CoreGameplayEvent::RESTART_GAME_CORE, &EventRecorder::RestartCore)
            .On(CoreGameplayEvent::LEAVE_GAME, &EventRecorder::Leave)
            .On(GameLoseEvent::LOSE, &EventRecorder::Lose);
    }
    // Looks the journal up by id, so the "journal" binding has to exist before the recorder is
    // instantiated.
    void Inject(Engine::Container::Injector& injector) { journal = injector.Get<Strings>("journal"); }
    void Win() { journal->push_back("event WIN"); }
    void Revive() { journal->push_back("event REVIVE"); }
    void Restart() { journal->push_back("event RESTART_GAME"); }
    void RestartCore() { journal->push_back("event RESTART_GAME_CORE"); }
    void Leave() { journal->push_back("event LEAVE_GAME"); }
    void Lose() { journal->push_back("event LOSE"); }
    Journal journal;
};

// The header serves as a label, letting a test tell which configured reward the manager picked.
std::shared_ptr<Core::Rewards::Reward> NamedReward(const std::string& name) {
    auto reward = std::make_shared<Core::Rewards::Reward>();
    reward->SetHeader(name);
    return reward;
}

// Uses one fixed item reference, so two packs from here differ in their amount alone.
Core::Interface::Items::PackPtr Coins(int amount) {
    return std::make_shared<Core::Items::ConsumablePack>(
        Core::Interface::Items::ItemReference("c01e5000000040000000000000000001", "Coins"), amount);
}

int AmountOf(const Core::Interface::Items::PackPtr& pack) {
    // A missing pack gives -1, which no test price equals, so it fails as a plain mismatch. A pack
    // of another kind makes the reference cast throw std::bad_cast.
    return pack ? dynamic_cast<const Core::Items::ConsumablePack&>(*pack).Amount() : -1;
}

// Home visits start on the way to level 10, then on the way to level 16 and each further cycle of
// levels. With a cycle of 5 that means wins of levels 9, 15, 20 and 25.
std::shared_ptr<BalanceConfig> Balance(int cycle = 5) {
    return BalanceConfig::FromJson(
        R"({"LevelToEnterMeta": 10, "LevelToLoopEnterMeta": 16, "LevelCycleToEnterMeta": )" +
        std::to_string(cycle) + "}");
}

// One level play: the level scene's container with the manager, its tracker and fakes of
// every collaborator. Only the container owns the manager.
struct Play {
    // With sceneBinding, the level is bound as the level scene binds it, its screens included.
    explicit Play(int level, std::shared_ptr<BalanceConfig> balance = Balance(), bool sceneBinding = false)
        : scene(Testing::RectangleLevel(0, 0, 1, 1)) {
        // A value to recognise later: the win screen's model is expected to carry the same
        // background type.
        scene.context->GetLevelData()->BackgroundType = 2;
        // Tests speak of levels counted from 1, the progression counts from 0.
        progression->level = level - 1;
        // Watching starts before the countdown is dispatched, otherwise "level_start" would be
        // missing from the recorded analytics.
        logged.Watch(qan);
        auto& c = *scene.container;
        // Attached before the recorder and the manager are created, as both depend on events
        // reaching them through this dispatcher.
        dispatcher = Core::Events::AttachEventLayer(c);
        c.Bind<Strings>().WithId("journal").FromInstance(journal);
        c.Bind<QuillonGameContext>().FromInstance(scene.context);
        c.Bind<Game::Interface::GameFlow::IGameStateGateway>().FromInstance(gateway);
        c.Bind<Game::Interface::Lives::ILivesManager>().FromInstance(lives);
        c.Bind<Game::Interface::Lives::ILivesRestoreManager>().FromInstance(restore);
        c.Bind<Core::Interface::Advert::IAdvertManager>().FromInstance(std::make_shared<Adverts>(journal));
        c.Bind<Game::Interface::Bank::IBankManager>().FromInstance(bank);
        c.Bind<Game::Interface::Progression::IProgressionManager>().FromInstance(progression);
        c.Bind<Core::Interface::Profile::IProfileManager>().FromInstance(profile);
        c.Bind<BalanceConfig>().FromInstance(std::move(balance));
        c.Bind<Core::Analytics::QAN>().FromInstance(qan);
        c.Bind<BoardPlayer>().AsSingle();
        // The profile is handed over before Initialize, and the reward manager is ready before
        // anything that may store a reward can resolve it.
        rewardManager->Set(profile, nullptr, nullptr);
        rewardManager->Initialize();
        c.Bind<Core::Rewards::RewardManager>().FromInstance(rewardManager);
        if (sceneBinding) {
            // Stands in for all the bindings of the other branch. The fake screens are not bound
            // here, so play.screens stays empty and the journal has no "win screen" or "lose
            // screen" lines.
            BindWinLose(c, rewards, continues);
        } else {
            c.Bind<IWinLoseScreens>().FromInstance(screens);
            c.Bind<MatchRewardConfig>().FromInstance(rewards);
            c.Bind<GameContinueConfig>().FromInstance(continues);
            c.Bind<QuillonAnalyticsTracker>().AsSingle();
            // The interface and the class are bound together as one single, so resolving either
            // gives the same manager with the same revive count.
            c.Bind<Game::Interface::Quillon::IGameplayWinLoseManager, QuillonWinLoseManager>()
                .To<QuillonWinLoseManager>()
                .AsSingle();
        }
        // The returned pointer is not kept here; the "event ..." lines in the expected journals
        // rely on the recorder living on through the container's side.
        c.Instantiate<EventRecorder>();
        manager = c.Resolve<QuillonWinLoseManager>();
        manager->Initialize();
        // Puts the manager into a started level. A manager that has not seen this event ignores
        // the loss of focus, as FocusTest shows.
        dispatcher->Dispatch(CoreGameplayEvent(CoreGameplayEvent::START_GAME_COUNTDOWN));
        // Drops the lines written during the setup, so a test's expected list begins with its own
        // flow. The logged analytics are not cleared, which is why those lists open with
        // "level_start".
        journal->clear();
    }
    // Runs before the members are destroyed, so the container lets go of its objects while the
    // fakes and the journal still exist. The test that tears the level down from EnterMeta gets
    // here with the container already torn down, so a second Teardown has to be harmless.
    ~Play() { scene.container->Teardown(); }

    // Reduces the logged events to their names in the order they were sent; a test that needs
    // parameters reads logged directly.
    Strings Analytics() const {
        Strings names;
        for (const auto& event : logged.Events()) names.push_back(event.name);
        return names;
    }

    // Declared first, so it is built before and destroyed after everything that may schedule work
    // on it.
    Engine::Runtime::TestLoop loop;
    // Members are initialised in the order they are declared, and the fakes below copy this
    // pointer. Moved beneath them, it would be handed over before it was constructed.
    Journal journal = std::make_shared<Strings>();
    Testing::LevelScene scene;
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
    std::shared_ptr<Gateway> gateway = std::make_shared<Gateway>(journal);
    std::shared_ptr<Lives> lives = std::make_shared<Lives>(journal);
    // Needs lives to be constructed already, since a successful refill changes the stock of that
    // same object.
    std::shared_ptr<LivesRestore> restore = std::make_shared<LivesRestore>(journal, lives);
    std::shared_ptr<Screens> screens = std::make_shared<Screens>(journal);
    std::shared_ptr<Bank> bank = std::make_shared<Bank>(journal);
    std::shared_ptr<Progression> progression = std::make_shared<Progression>(journal);
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<MatchRewardConfig> rewards = [] {
        auto config = std::make_shared<MatchRewardConfig>();
        // The labels name the columns in the order SetRewards takes them; WinRewardTest expects
        // these exact words.
        config->SetRewards(NamedReward("win"), NamedReward("before meta"), NamedReward("hard"),
                           NamedReward("hard before meta"), NamedReward("first"));
        return config;
    }();
    // The first list holds the normal prices, the second those of a hard level, and the 3 limits
    // how many revives are offered. Past the end of a list the last price stays: the fourth loss
    // still shows 40.
    std::shared_ptr<GameContinueConfig> continues =
        std::make_shared<GameContinueConfig>(GameContinueConfig::Prices{Coins(10), Coins(20), Coins(40)},
                                             GameContinueConfig::Prices{Coins(100)}, 3);
    Core::Analytics::Testing::LoggedEvents logged;
    std::shared_ptr<Core::Analytics::QAN> qan = std::make_shared<Core::Analytics::QAN>();
    std::shared_ptr<Core::Rewards::RewardManager> rewardManager =
        std::make_shared<Core::Rewards::RewardManager>();
    std::shared_ptr<QuillonWinLoseManager> manager;
};

// The flows of these tests never wait for a frame.
void Done(const Engine::Tasks::Task<>& flow) {
    // Checks that the flow ended during the call, without stepping the loop. It does not ask
    // whether it succeeded; NotShownTest uses IsCompletedSuccessfully for that.
    EXPECT_TRUE(flow.IsCompleted());
}

// ---- rewards ----------------------------------------------------------------------------

struct RewardCase {
    // Counted from 1, as Play takes it.
    int level;
    Difficulty difficulty;
    // The header of the single reward the win screen should offer.
    const char* reward;
};

// GoogleTest finds this overload through the argument's namespace and uses it in failure messages
// in place of a dump of the struct's bytes.
void PrintTo(const RewardCase& c, std::ostream* os) {
    *os << "level " << c.level << " " << static_cast<int>(c.difficulty);
}

class WinRewardTest : public ::testing::TestWithParam<RewardCase> {};

// Level 1 takes the "first" reward whatever its difficulty. Later levels choose by two questions:
// whether the level is below 10, and whether it is exactly Hard. So level 9 on Hard gives "hard
// before meta" and level 12 on SuperHard plain "win". The meta flag changes at 10 as well.
TEST_P(WinRewardTest, TheBaseRewardFollowsTheLevelAndOnlyHardTakesTheHardColumn) {
    Play play(GetParam().level);
    play.progression->difficulty = GetParam().difficulty;
    Done(play.manager->Win(""));
    // An ASSERT, because the next lines index the list and would read past its end if no screen
    // had been shown.
    ASSERT_EQ(play.screens->wins.size(), 1u);
    const auto& base = play.screens->wins[0]->BaseReward();
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->Source(), "level_win");
    ASSERT_EQ(base->Rewards().size(), 1u);
    EXPECT_EQ(base->Rewards()[0]->Header(), GetParam().reward);
    EXPECT_EQ(play.screens->wins[0]->MetaAvailable, GetParam().level >= 10);
}

INSTANTIATE_TEST_SUITE_P(Table, WinRewardTest,
                         ::testing::Values(RewardCase{1, Difficulty::Hard, "first"},
                                           RewardCase{1, Difficulty::Normal, "first"},
                                           RewardCase{9, Difficulty::Normal, "before meta"},
                                           RewardCase{9, Difficulty::Hard, "hard before meta"},
                                           RewardCase{10, Difficulty::Normal, "win"},
                                           RewardCase{10, Difficulty::Hard, "hard"},
                                           RewardCase{12, Difficulty::SuperHard, "win"},
                                           RewardCase{5, Difficulty::Bonus, "before meta"}),
                         [](const ::testing::TestParamInfo<RewardCase>& info) {
                             // Parameterised test names must be unique and made of letters, digits
                             // or underscores. Levels 1, 9 and 10 appear twice, so the difficulty
                             // has to be part of the name.
                             return "Level" + std::to_string(info.param.level) + "Difficulty" +
                                    std::to_string(static_cast<int>(info.param.difficulty));
                         });

// Fixes the full order of a win: the life is returned and the progression raised before WIN is
// announced, then the advert, the window and the next level. SuperHard is set to show that the
// steps are the same as for a normal level.
TEST(WinFlowTest, RunsItsStepsInOrderWithTheInterstitialBeforeTheWindow) {
    Play play(4);
    play.progression->difficulty = Difficulty::SuperHard;
    // Just below full must not count as a full board; the second Play uses exactly 1.0 for the
    // other side of the boundary.
    play.scene.context->SetFillPercent(0.999f);
    Done(play.manager->Win(""));
    // "recover life" needs a life in play, though this test sets none: inPlay starts false, so
    // ConsumeLives must have run before the flow reached its first step.
    EXPECT_EQ(*play.journal, (Strings{"recover life", "level win check group", "event WIN",
                                      "ad inter_level_win", "win screen", "core base/4 win_screen"}));
    const auto& model = *play.screens->wins.at(0);
    EXPECT_EQ(model.Level(), 4);
    EXPECT_FALSE(model.FullBoardFilled);
    EXPECT_EQ(model.BackgroundType, 2);
    EXPECT_TRUE(model.BonusRewards.empty());
    EXPECT_EQ(play.Analytics(), (Strings{"level_start", "level_win"}));

    Play full(4);
    full.scene.context->SetFillPercent(1.0f);
    Done(full.manager->Win(""));
    EXPECT_TRUE(full.screens->wins.at(0)->FullBoardFilled);
}

// A source of extra rewards with a fixed list and the source name "coins_collected"; an empty list
// plays a provider that has nothing to give.
class Collected final : public ICoreRewardProvider {
public:
    explicit Collected(std::vector<CoreReward> rewards) : _rewards(std::move(rewards)) {}
    std::vector<CoreReward> Rewards() const override { return _rewards; }
    std::string_view RewardSource() const override { return "coins_collected"; }

private:
    std::vector<CoreReward> _rewards;
};

// Two providers are bound, one empty and one with two rewards. The window groups the pair under
// one bonus entry, while the profile keeps a record for each reward: "level_win" and then
// "coins_collected" twice.
TEST(WinFlowTest, RewardsAreStoredBeforeTheWindowAndEmptyProvidersAddNothing) {
    Play play(12);
    play.scene.container->Bind<ICoreRewardProvider>().FromInstance(
        std::make_shared<Collected>(std::vector<CoreReward>{}));
    play.scene.container->Bind<ICoreRewardProvider>().FromInstance(
        std::make_shared<Collected>(std::vector<CoreReward>{{{Coins(5)}, false}, {{Coins(7)}, false}}));
    // Play's own manager was resolved before the providers were bound, so a new one is made that
    // can receive them.
    auto manager = play.scene.container->Instantiate<QuillonWinLoseManager>();
    play.screens->winAnswer = false;
    Done(manager->Win(""));
    const auto& model = *play.screens->wins.at(0);
    ASSERT_EQ(model.BonusRewards.size(), 1u);
    EXPECT_EQ(model.BonusRewards[0]->Source(), "coins_collected");
    EXPECT_EQ(model.BonusRewards[0]->Rewards().size(), 2u);
    Strings stored;
    for (const auto& record : play.rewardManager->Profile()->Records()) stored.push_back(record->Source());
    EXPECT_EQ(stored, (Strings{"level_win", "coins_collected", "coins_collected"}));
}

struct ContinueCase {
    // The level just won, counted from 1; the choice depends on the level that comes next.
    int won;
    bool home;
};

void PrintTo(const ContinueCase& c, std::ostream* os) {
    *os << "won " << c.won;
}

class WinContinueTest : public ::testing::TestWithParam<ContinueCase> {};

// Winning 9 leads to level 10 and winning 15 to level 16, both by way of home. From there the step
// is five: 20 leads to 21 and 25 to 26, while 16 to 19 go straight on. Winning 10 raises the
// zero-based level to 10, so the line is "core base/10 win_screen".
TEST_P(WinContinueTest, TheDefaultsSendThePlayerHomeOnTheWayToLevelsTenSixteenAndEveryFifth) {
    Play play(GetParam().won);
    Done(play.manager->Win(""));
    EXPECT_EQ(play.journal->back(), GetParam().home
                                        ? std::string("meta")
                                        : "core base/" + std::to_string(GetParam().won) + " win_screen");
}

INSTANTIATE_TEST_SUITE_P(Defaults, WinContinueTest,
                         ::testing::Values(ContinueCase{9, true}, ContinueCase{10, false},
                                           ContinueCase{15, true}, ContinueCase{16, false},
                                           ContinueCase{17, false}, ContinueCase{18, false},
                                           ContinueCase{19, false}, ContinueCase{20, true},
                                           ContinueCase{25, true}),
                         [](const ::testing::TestParamInfo<ContinueCase>& info) {
                             return "Won" + std::to_string(info.param.won);
                         });

// With no cycle the visits after the loop level stop: winning 15 still goes home, but winning 20,
// which does so with a cycle of 5, goes on to the next level.
TEST(WinFlowTest, ACycleOfZeroSendsThePlayerHomeAtTheLoopLevelOnly) {
    for (const auto& [won, home] : std::vector<std::pair<int, bool>>{{15, true}, {16, false}, {20, false}}) {
        Play play(won, Balance(0));
        Done(play.manager->Win(""));
        EXPECT_EQ(play.journal->back() == "meta", home) << "won " << won;
    }
}

TEST(WinFlowTest, WithoutLivesOrWhenTheWindowClosesThePlayerGoesHome) {
    Play noLives(4);
    noLives.lives->held = 0;
    // Must be cleared along with held. A win returns the staked life, so with inPlay still true
    // the stock would rise from 0 to 1 and the player could go on.
    noLives.lives->inPlay = false;
    Done(noLives.manager->Win(""));
    EXPECT_EQ(noLives.journal->back(), "meta");

    Play closed(4);
    closed.screens->winAnswer = false;
    Done(closed.manager->Win(""));
    EXPECT_EQ(closed.journal->back(), "meta");
}

// Expects a single journal line, so the editor path has to branch off before the life is returned,
// the win recorded or a window shown. The lone "level_start" was logged by Play's own countdown.
TEST(WinFlowTest, AnEditorPlayReturnsToTheEditorAndRecordsNothing) {
    auto params = std::make_shared<Game::Interface::GameFlow::EditorGameParams>();
    params->GroupID = "g";
    params->LevelID = "l";
    params->LevelContent = "{}";
    // The flag is static and outlives the test, so its value is saved here and put back after the
    // inner block. The checks in that block are EXPECTs, which do not return early and skip the
    // restoring line.
    const bool saved = QuillonGameContext::ReturnToEditorOnLevelEnd;
    QuillonGameContext::ReturnToEditorOnLevelEnd = true;
    {
        Play play(4);
        // The editor's play-test is a level-play state of its own.
        auto editor = play.scene.container->CreateChild("Editor");
        // Bound in a child container so that the manager made from it sees the editor's
        // parameters, while everything else still comes from the level's container.
        editor->Bind<Game::Interface::Quillon::CoreStateContext>().FromInstance(
            std::make_shared<Game::Interface::Quillon::CoreStateContext>(
                std::make_shared<Game::Interface::GameFlow::CoreStateParams>(params)));
        auto manager = editor->Instantiate<QuillonWinLoseManager>();
        Done(manager->Win(""));
        EXPECT_EQ(*play.journal, Strings{"editor g/l {}"});
        EXPECT_TRUE(play.screens->wins.empty());
        EXPECT_EQ(play.Analytics(), Strings{"level_start"});
        // The child goes first, as Play's destructor tears down the parent at the closing brace.
        editor->Teardown();
    }
    QuillonGameContext::ReturnToEditorOnLevelEnd = saved;
}

// The progression throws in the middle of the win. The manager must catch it, log the message and
// still leave the level, or the player would be stuck on a finished board.
TEST(WinFlowTest, AFailingStepIsLoggedAndThePlayerGoesHome) {
    Engine::Log::LogCapture log;
    Play play(4);
    play.progression->failWin = true;
    Done(play.manager->Win(""));
    EXPECT_TRUE(log.Contains("[WinLose] The win flow failed: progression refused the win"));
    EXPECT_EQ(play.journal->back(), "meta");
}

// The level is destroyed from inside the call that sends the player home. The flow must still
// reach its end, and must not keep the manager alive afterwards.
TEST(WinFlowTest, ALevelTornDownByTheWayHomeEndsItsFlowSafely) {
    auto play = std::make_unique<Play>(4);
    play->screens->winAnswer = false;
    std::weak_ptr<QuillonWinLoseManager> watch = play->manager;
    // Drops Play's own reference, so the container is left as the sole owner and the weak pointer
    // can tell when it lets go.
    play->manager.reset();
    auto* container = play->scene.container.get();
    play->gateway->onMeta = [container] { container->Teardown(); };
    // Resolve returns a temporary owner that lasts until the end of this statement, which covers
    // the part of Win that runs at once. Later steps have to cope without it.
    auto flow = container->Resolve<Game::Interface::Quillon::IGameplayWinLoseManager>()->Win("");
    // Gives steps put off to a later frame the chance to run, and to touch a destroyed manager if
    // one still did.
    play->loop.StepFrames(2);
    EXPECT_TRUE(flow.IsCompleted());
    EXPECT_TRUE(watch.expired()) << "the torn-down container was the manager's only owner";
}

// Asked to wait for the board, either flow shows its screen only once the board player's
// locks are gone.
TEST(WinLoseFlowTest, WaitingForTheBoardHoldsTheScreenUntilItsLocksGo) {
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "lose");
        Play play(5);
        // BoardPlayer is bound as a single, so this is the same player whose locks the manager
        // waits for.
        const auto player = play.scene.container->Resolve<BoardPlayer>();
        player->Mediator().AddLock(7);
        // The last argument asks the flow to wait for the board; the other tests leave it out and
        // get their screen at once.
        const auto flow =
            win ? play.manager->Win("", true) : play.manager->Lose(LoseReason::Undefined, "", true);
        // Several frames pass with the lock held, so a flow that waited for just one frame would
        // be caught here.
        play.loop.StepFrames(3);
        EXPECT_TRUE(play.screens->wins.empty());
        EXPECT_TRUE(play.screens->loses.empty());
        player->Mediator().RemoveLock(7);
        // The lose screen is unscripted and stays pending, so the test counts the screens and does
        // not ask whether the flow ended.
        play.loop.StepFrames(2);
        EXPECT_EQ(play.screens->wins.size(), win ? 1u : 0u);
        EXPECT_EQ(play.screens->loses.size(), win ? 0u : 1u);
    }
}

// Uses the bindings of the level scene with the real screens but no window system behind them.
// Neither window can appear, so the win counts as closed and the loss ends the level, both going
// home instead of hanging.
TEST(WinLoseBindingsTest, TheLevelSceneBindingShowsTheRealScreensAndEndsWithoutAWindowSystem) {
    Play win(4, Balance(), true);
    auto level = win.scene.container->Resolve<Game::Interface::Quillon::IGameplayWinLoseManager>();
    // Guards the double binding: were the interface and the class separate singles, the game would
    // drive one manager while others listened to another.
    EXPECT_EQ(level, win.manager);
    EXPECT_NE(std::dynamic_pointer_cast<WinLoseScreens>(win.scene.container->Resolve<IWinLoseScreens>()),
              nullptr);
    Done(level->Win(""));
    EXPECT_EQ(win.journal->back(), "meta") << "a win screen that cannot show answers as closed";

    Play loss(4, Balance(), true);
    loss.lives->held = 2;
    loss.lives->inPlay = true;
    Done(loss.manager->Lose(""));
    EXPECT_EQ(*loss.journal,
              (Strings{"event LOSE", "forfeit life", "level lose", "ad inter_level_loss", "meta"}));
    EXPECT_EQ(loss.Analytics(), (Strings{"level_start", "level_loss", "goals_unfulfilled"}));
}

// ---- lose -------------------------------------------------------------------------------

TEST(LoseFlowTest, RevivesAreOfferedUpToTheLimitAtTheRisingPrice) {
    // Loses the same level four times, reviving through an advert. The price climbs through 10, 20
    // and 40 and then stays; the offer is withdrawn on the fourth loss, when the limit of 3 has
    // been reached.
    Play play(4);
    std::vector<int> prices;
    std::vector<bool> offered;
    for (int loss = 0; loss < 4; ++loss) {
        // The script is replaced for each loss, since one answer is used up per screen.
        play.screens->loseAnswers = {LoseWindowResult::ReviveForAd};
        Done(play.manager->Lose(""));
        const auto& revive = play.screens->loses.back()->Revive();
        prices.push_back(AmountOf(revive.Price));
        offered.push_back(revive.IsAvailable);
    }
    EXPECT_EQ(prices, (std::vector<int>{10, 20, 40, 40}));
    EXPECT_EQ(offered, (std::vector<bool>{true, true, true, false}));
    // Four, although the last revive was shown as unavailable: the manager counts the answer the
    // screen gave, and respecting IsAvailable is left to the screen.
    EXPECT_EQ(play.manager->ReviveCount(), 4);
    EXPECT_TRUE(play.screens->loses.back()->Revive().IsFree) << "ad revives keep the free one";

    Play hard(4);
    hard.progression->difficulty = Difficulty::Hard;
    hard.screens->loseAnswers = {LoseWindowResult::ReviveForAd};
    Done(hard.manager->Lose(""));
    // A hard level reads the other price list, which holds just 100.
    EXPECT_EQ(AmountOf(hard.screens->loses.back()->Revive().Price), 100);
}

// The first Revive answer uses up the free one and marks it in the profile's StatsRecord, so the
// second loss no longer offers it. An advert revive does not touch that mark, as the test before
// shows.
TEST(LoseFlowTest, TheFreeReviveIsTakenOnceEver) {
    Play play(4);
    play.screens->loseAnswers = {LoseWindowResult::Revive};
    Done(play.manager->Lose(""));
    EXPECT_TRUE(play.screens->loses.at(0)->Revive().IsFree);
    EXPECT_TRUE(play.profile->Get<StatsRecord>()->FreeReviveUsed());
    EXPECT_EQ(*play.journal, (Strings{"event LOSE", "lose screen", "event REVIVE"}));

    play.screens->loseAnswers = {LoseWindowResult::Revive};
    Done(play.manager->Lose(""));
    EXPECT_FALSE(play.screens->loses.at(1)->Revive().IsFree);
}

// The first-level failure tutorial: switches the revive tutorial on in answer to the loss.
class ReviveTutorial final : public Core::Events::HandlesEvents<ReviveTutorial> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<ReviveTutorial>& t) {
        t.On(GameLoseEvent::LOSE, &ReviveTutorial::OnLose);
    }
    // Asks for the concrete class, because ShowReviveTutorial is called on it directly.
    void Inject(Engine::Container::Injector& injector) { manager = injector.Get<QuillonWinLoseManager>(); }
    void OnLose() {
        // Works because LOSE is announced after the manager has cleared the old flag and before it
        // fills in the screen's model. Another order would lose the flag or show it one loss late.
        if (active) manager->ShowReviveTutorial();
    }
    std::shared_ptr<QuillonWinLoseManager> manager;
    bool active = true;
};

TEST(LoseFlowTest, TheReviveTutorialIsClearedAtEveryLossAndSetOnlyByItsHandler) {
    Play play(1);
    auto tutorial = play.scene.container->Instantiate<ReviveTutorial>();
    play.manager->ShowReviveTutorial();  // too early: every loss clears it first
    tutorial->active = false;
    play.screens->loseAnswers = {LoseWindowResult::ReviveForAd};
    Done(play.manager->Lose(""));
    EXPECT_FALSE(play.screens->loses.at(0)->Revive().IsTutorialActive);

    tutorial->active = true;
    play.screens->loseAnswers = {LoseWindowResult::ReviveForAd};
    Done(play.manager->Lose(""));
    EXPECT_TRUE(play.screens->loses.at(1)->Revive().IsTutorialActive);
}

// Without money the player is sent to the shop when online, but gets an alert when offline, as the
// shop is of no use there. Either way the lose screen comes back afterwards.
TEST(LoseFlowTest, NoMoneyOfflineShowsTheNoInternetAlertThenTheSameScreen) {
    Engine::Device::Network::SetOverride(Engine::Device::Reachability::NotReachable);
    Play play(4);
    play.screens->loseAnswers = {LoseWindowResult::NoMoney, LoseWindowResult::ReviveForAd};
    Done(play.manager->Lose(""));
    // The override is global to the process, so it is lifted as soon as the flow has ended and
    // before the checks, keeping it out of later tests.
    Engine::Device::Network::SetOverride(std::nullopt);
    EXPECT_EQ(*play.journal, (Strings{"event LOSE", "lose screen", "alert nointernet.header nointernet.text",
                                      "lose screen", "event REVIVE"}));
    ASSERT_EQ(play.screens->loses.size(), 2u);
    // Both screens carry the very same price: NoMoney did not buy a revive, so the count, and with
    // it the price, must not move.
    EXPECT_EQ(play.screens->loses[0]->Revive().Price, play.screens->loses[1]->Revive().Price);

    Engine::Device::Network::SetOverride(Engine::Device::Reachability::ViaLocalAreaNetwork);
    Play online(4);
    online.screens->loseAnswers = {LoseWindowResult::NoMoney, LoseWindowResult::ReviveForAd};
    Done(online.manager->Lose(""));
    Engine::Device::Network::SetOverride(std::nullopt);
    // Index 2 follows "event LOSE" and "lose screen", the place where the offline run had its
    // alert.
    EXPECT_EQ(online.journal->at(2), "shop buy_revive 1");
}

// With a module on the lose screen, the first Exit brings up a second screen whose reason is
// LoseProgress, and the second Exit leads to the alert. LOSE is announced once although two
// screens were shown.
TEST(LoseFlowTest, ClosingWithModulesWarnsOnceThenAsksToRetry) {
    Play play(4);
    play.scene.container->Bind<Core::Interface::UI::IInjectionProvider>().FromInstance(
        std::make_shared<LoseScreenModules>());
    // Created after the module provider was bound, so that it can be injected; Play's manager came
    // too early for that.
    auto manager = play.scene.container->Instantiate<QuillonWinLoseManager>();
    play.screens->loseAnswers = {LoseWindowResult::Exit, LoseWindowResult::Exit};
    play.screens->alertAnswers = {AlertResult::Failure};
    play.lives->inPlay = true;
    Done(manager->Lose(""));
    ASSERT_EQ(play.screens->loses.size(), 2u);
    EXPECT_EQ(play.screens->loses[0]->Reason(), LoseReason::Undefined);
    EXPECT_EQ(play.screens->loses[1]->Reason(), LoseReason::LoseProgress);
    EXPECT_EQ(play.screens->loses[1]->ModuleInjections().size(), 1u);
    EXPECT_EQ(*play.journal,
              (Strings{"event LOSE", "lose screen", "lose screen", "alert settings.confirmation.header.exit ",
                       "forfeit life", "level lose", "ad inter_level_loss", "meta"}));
}

// With no life at stake there is nothing to warn about, so the alert is skipped and no "forfeit
// life" appears. The loss itself is still recorded and logged.
TEST(LoseFlowTest, WithUnlimitedLivesClosingGoesStraightHome) {
    Play play(4);
    play.lives->unlimited = true;
    play.lives->inPlay = false;
    play.screens->loseAnswers = {LoseWindowResult::Exit};
    Done(play.manager->Lose(""));
    EXPECT_EQ(*play.journal,
              (Strings{"event LOSE", "lose screen", "level lose", "ad inter_level_loss", "meta"}));
    EXPECT_EQ(play.Analytics(), (Strings{"level_start", "level_loss", "goals_unfulfilled"}));
}

// The player closes the screen, picks another try in the alert and then declines the refill. By
// then the loss has been recorded, so the way home must not add a second "level lose" or a second
// "level_loss" event.
TEST(LoseFlowTest, ADeclinedRetryFromTheAlertRecordsTheLossOnce) {
    Play play(4);
    play.lives->held = 0;
    play.lives->inPlay = true;
    play.screens->loseAnswers = {LoseWindowResult::Exit};
    play.screens->alertAnswers = {AlertResult::Success};
    play.restore->answers = {LivesRestoreResult::Cancel};
    Done(play.manager->Lose(""));
    EXPECT_EQ(*play.journal, (Strings{"event LOSE", "lose screen", "alert settings.confirmation.header.exit ",
                                      "forfeit life", "level lose", "restore try_again silent",
                                      "ad inter_level_loss", "meta"}));
    EXPECT_EQ(play.Analytics(), (Strings{"level_start", "level_loss", "goals_unfulfilled"}));
}

// The link on the lose screen restarts the level at the same number, 3, without a RESTART_GAME
// event. Here the loss is recorded before the life is forfeited, the reverse of the order used
// when the screen is closed.
TEST(LoseFlowTest, TheTryAgainLinkRetriesWithoutARestartEvent) {
    Play play(4);
    play.lives->inPlay = true;
    play.screens->loseAnswers = {LoseWindowResult::RestartLink};
    Done(play.manager->Lose(""));
    EXPECT_EQ(*play.journal, (Strings{"event LOSE", "lose screen", "level lose", "forfeit life",
                                      "ad inter_level_retry", "core base/3 try_again_link"}));
    EXPECT_EQ(play.Analytics(), (Strings{"level_start", "level_loss", "goals_unfulfilled"}));
}

// Failure from the refill window opens the shop and asks again; Cancel gives up. From the link,
// giving up leads back to the lose screen, not home, so the player can still revive.
TEST(LoseFlowTest, ADeclinedRefillFromTheLinkShowsTheLoseScreenAgain) {
    Play play(4);
    play.lives->held = 0;
    play.lives->inPlay = true;
    play.screens->loseAnswers = {LoseWindowResult::RestartLink};
    play.restore->answers = {LivesRestoreResult::Failure, LivesRestoreResult::Cancel};
    auto flow = play.manager->Lose("");
    // The script held one answer and the first screen took it, so the second screen returns the
    // pending task and the flow stops there.
    EXPECT_FALSE(flow.IsCompleted()) << "the second lose screen waits";
    EXPECT_EQ(*play.journal, (Strings{"event LOSE", "lose screen", "level lose", "forfeit life",
                                      "restore try_again_link silent", "shop restore_lives_retry 2",
                                      "restore try_again_link silent", "lose screen"}));
    play.screens->pending.TrySetResult(LoseWindowResult::ReviveForAd);
    EXPECT_TRUE(flow.IsCompleted());
    EXPECT_EQ(play.journal->back(), "event REVIVE");
}

// ---- windows that cannot show ----------------------------------------------------------

// The window queue as the flows meet it when their windows cannot show: it terminates each
// action (as a blocked queue or an exhausted limit does), or runs it at once over a UI that
// makes no view. Past a budget it holds what it is given, so that a flow that keeps asking
// stalls instead of spinning for ever.
class RefusingQueue final : public Core::Interface::ActionQueue::IActionQueue {
public:
    explicit RefusingQueue(bool runs) : _runs(runs) {}
    void Enqueue(const std::string&,
                 std::shared_ptr<Core::Interface::ActionQueue::IQueueAction> action) override {
        Take(std::move(action));
    }
    void Execute(const std::string&,
                 std::shared_ptr<Core::Interface::ActionQueue::IQueueAction> action) override {
        Take(std::move(action));
    }
    // One entry per window requested; the tests use its size to prove that a refused window is not
    // asked for again.
    std::vector<std::string> asked;

private:
    void Take(std::shared_ptr<Core::Interface::ActionQueue::IQueueAction> action) {
        asked.push_back(action->ToString());
        // The request is counted before this check, so the first eight are answered and the ninth
        // is held. A held action never finishes, and a looping flow then fails its completion
        // check instead of hanging the run.
        if (asked.size() > 8) {
            _held.push_back(std::move(action));
        } else if (_runs) {
            // The task is let go, as the caller learns the outcome through the action itself and
            // not from this queue.
            action->Execute({}).Forget();
        } else {
            action->Terminate();
        }
    }
    bool _runs;
    // Keeps the stalled actions alive; releasing one could end it and set the looping flow going
    // again.
    std::vector<std::shared_ptr<Core::Interface::ActionQueue::IQueueAction>> _held;
};

// A UI that accepts requests but makes nothing: CreateUI finishes at once with a null component.
// It covers the case where the queue runs a window and the view still fails to appear.
class ViewlessUI final : public Core::Interface::UI::IUIManager {
public:
    std::shared_ptr<Engine::Scene::RectTransform> GetCanvasTransform(
        Core::Interface::UI::UILayer) const override {
        return nullptr;
    }
    void Register(const std::shared_ptr<Core::Interface::UI::IUIComponent>&) override {}
    void Unregister(const std::shared_ptr<Core::Interface::UI::IUIComponent>&) override {}
    Engine::Tasks::Task<std::shared_ptr<Core::Interface::UI::IUIComponent>> CreateUI(
        ViewType, std::string, Core::Interface::UI::UILayer, Engine::Tasks::CancellationToken) override {
        return Engine::Tasks::FromResult(std::shared_ptr<Core::Interface::UI::IUIComponent>());
    }
    void RemoveUI(const std::shared_ptr<Core::Interface::UI::IUIComponent>&) override {}
};

struct NotShownCase {
    // Used for the failure message and as the test's name, so it has to be unique and contain no
    // spaces.
    const char* name;
    bool runs;  // the queue runs the window, but no view is made
    bool exit;  // the settings' exit, else a loss
    Strings journal;
    // The log text to look for; the test expects to find it exactly once.
    const char* warning;
};

void PrintTo(const NotShownCase& c, std::ostream* os) {
    *os << c.name;
}

class NotShownTest : public ::testing::TestWithParam<NotShownCase> {};

// With a life in play a loss asks through the lose screen and then the give-up alert, and the
// exit through its alert. A window that cannot show chose nothing: the lose screen ends the
// level without asking, the alert is taken as declined, which is the way the player was going.
// Each window is asked for once, and the flow ends without waiting for a frame.
TEST_P(NotShownTest, AFlowWhoseWindowCannotShowEndsTheLevelAtOnce) {
    Engine::Log::LogCapture log;
    Play play(4, Balance(), true);
    play.lives->inPlay = true;
    auto queue = std::make_shared<RefusingQueue>(GetParam().runs);
    // The child container puts the refusing queue, the viewless UI and the screens built on them
    // in front of the level's bindings, while the lives, progression and gateway remain Play's and
    // keep writing to its journal.
    auto level = play.scene.container->CreateChild("WindowsCannotShow");
    level->Bind<Core::Interface::ActionQueue::IActionQueue>().FromInstance(queue);
    level->Bind<Core::Interface::UI::IUIManager>().FromInstance(std::make_shared<ViewlessUI>());
    level->Bind<Core::UI::WindowManager>().AsSingle();
    level->Bind<IWinLoseScreens, WinLoseScreens>().To<WinLoseScreens>().AsSingle();
    auto manager = level->Instantiate<QuillonWinLoseManager>();
    manager->Initialize();
    // Clears whatever creating and initialising the second manager may have written, so that only
    // the flow is compared.
    play.journal->clear();

    auto flow = GetParam().exit ? manager->Exit("settings") : manager->Lose("");
    // Stricter than Done: the flow must have finished without an error or a cancellation, since a
    // refused window is an expected answer and not a failure.
    EXPECT_TRUE(flow.IsCompletedSuccessfully());
    // One request also shows that a lose screen which did not appear is not followed by the
    // give-up alert.
    EXPECT_EQ(queue->asked.size(), 1u);
    EXPECT_EQ(*play.journal, GetParam().journal);
    EXPECT_EQ(log.Count(GetParam().warning), 1);
    // The test's own reference is dropped before the child container that made the manager is torn
    // down.
    manager.reset();
    level->Teardown();
}

// The two lose cases differ in how the window fails, by termination or by a missing view, and must
// give the same journal and warning. The refused exit still leaves the level, with LEAVE_GAME
// announced after the loss.
INSTANTIATE_TEST_SUITE_P(
    Table, NotShownTest,
    ::testing::Values(
        NotShownCase{"LoseScreenRefused", false, false,
                     Strings{"event LOSE", "forfeit life", "level lose", "ad inter_level_loss", "meta"},
                     "[WinLose] The lose screen did not show: the level ends"},
        NotShownCase{"LoseScreenWithoutAView", true, false,
                     Strings{"event LOSE", "forfeit life", "level lose", "ad inter_level_loss", "meta"},
                     "[WinLose] The lose screen did not show: the level ends"},
        NotShownCase{
            "ExitAlertRefused", false, true,
            Strings{"forfeit life", "level lose", "event LEAVE_GAME", "ad inter_level_exit", "meta"},
            "[WinLose] The alert \"settings.confirmation.header.exit\" did not show: it is declined"}),
    [](const ::testing::TestParamInfo<NotShownCase>& info) { return std::string(info.param.name); });

TEST(LoseFlowTest, ARefusedGiveUpAlertEndsTheLossAsItsDecline) {
    // The lose screen shows and is closed; the alert that follows cannot show.
    Engine::Log::LogCapture log;
    Play play(4);
    play.lives->inPlay = true;
    play.screens->loseAnswers = {LoseWindowResult::Exit};
    auto queue = std::make_shared<RefusingQueue>(false);
    auto level = play.scene.container->CreateChild("AlertCannotShow");
    level->Bind<Core::Interface::ActionQueue::IActionQueue>().FromInstance(queue);
    level->Bind<Core::Interface::UI::IUIManager>().FromInstance(std::make_shared<ViewlessUI>());
    level->Bind<Core::UI::WindowManager>().AsSingle();
    // Instantiated from the child container, so the real screens use the refusing queue.
    auto real = level->Instantiate<WinLoseScreens>();
    // Only alerts are passed to the real screens; the lose screen still answers from its script,
    // which lets the flow get as far as the alert.
    play.screens->alerts = [real](std::shared_ptr<Core::UI::AlertWindowModel> model) {
        return real->ShowAlert(std::move(model));
    };
    Done(play.manager->Lose(""));
    EXPECT_EQ(queue->asked.size(), 1u);
    // The same list as when the player declines the alert: a window that cannot show must not cost
    // more, or less, than a refusal.
    EXPECT_EQ(*play.journal, (Strings{"event LOSE", "lose screen", "alert settings.confirmation.header.exit ",
                                      "forfeit life", "level lose", "ad inter_level_loss", "meta"}));
    real.reset();
    level->Teardown();
}

// ---- retry and exit ---------------------------------------------------------------------

struct RetryCase {
    // Passed to Retry; it decides which restart event is announced and which source the analytics
    // get.
    const char* source;
    const char* event;
    const char* exitSource;
    // What the retry asks first, if anything.
    const char* alert;
};

void PrintTo(const RetryCase& c, std::ostream* os) {
    *os << c.source;
}

class RetryTest : public ::testing::TestWithParam<RetryCase> {};

// A confirmed retry counts as leaving the level: the loss is recorded, the restart announced, the
// life forfeited and the same level entered again. The analytics therefore show "level_exit" and
// not "level_loss".
TEST_P(RetryTest, ARetryFromTheLevelAnnouncesItsRestartAndAnExit) {
    Play play(4);
    play.lives->inPlay = true;
    play.screens->alertAnswers = {AlertResult::Success};
    Done(play.manager->Retry(GetParam().source));
    Strings expected;
    // Tests the first character, so an empty string adds no line.
    if (*GetParam().alert) expected.push_back(GetParam().alert);
    for (std::string step :
         {std::string("level lose"), std::string("event ") + GetParam().event, std::string("forfeit life"),
          std::string("ad inter_level_retry"), std::string("core base/3 retry")})
        expected.push_back(step);
    EXPECT_EQ(*play.journal, expected);
    ASSERT_EQ(play.Analytics(), (Strings{"level_start", "level_exit", "goals_unfulfilled"}));
    // Index 1 is "level_exit"; the ASSERT above makes sure that it exists and has that place.
    const auto exit = play.logged.Events()[1];
    std::string source;
    for (const auto& parameter : exit.parameters)
        if (parameter.name == "source") source = parameter.value;
    // The logged source is not the one passed in: "settings" becomes "settings_retry" and
    // "retry_core" becomes "core_retry".
    EXPECT_EQ(source, GetParam().exitSource);
}

INSTANTIATE_TEST_SUITE_P(Sources, RetryTest,
                         ::testing::Values(RetryCase{"settings", "RESTART_GAME", "settings_retry",
                                                     "alert core.restart.confirmation.header "},
                                           RetryCase{"retry_core", "RESTART_GAME_CORE", "core_retry",
                                                     "alert core.restart.confirmation.header "}),
                         [](const ::testing::TestParamInfo<RetryCase>& info) {
                             return std::string(info.param.event);
                         });

TEST(RetryTest, TheRefillDecidesWhetherTheRetryGoesOn) {
    Play success(4);
    // The last life is the one in play. Once the retry forfeits it HasLives is false, and the flow
    // must ask for a refill before it can enter the level again.
    success.lives->held = 0;
    success.lives->inPlay = true;
    success.restore->answers = {LivesRestoreResult::Success};
    success.screens->alertAnswers = {AlertResult::Success};
    Done(success.manager->Retry("settings"));
    EXPECT_EQ(success.journal->back(), "core base/3 retry");

    // The loss is recorded and the life gone: the declined retry cannot leave the player in
    // the running level, so it goes home.
    Play declined(4);
    declined.lives->held = 0;
    declined.lives->inPlay = true;
    declined.restore->answers = {LivesRestoreResult::Cancel};
    declined.screens->alertAnswers = {AlertResult::Success};
    Done(declined.manager->Retry("retry_core"));
    // No "ad inter_level_retry" line here: the advert belongs to a retry that goes ahead, and this
    // one ends at the refill.
    EXPECT_EQ(*declined.journal,
              (Strings{"alert core.restart.confirmation.header ", "level lose", "event RESTART_GAME_CORE",
                       "forfeit life", "restore retry silent", "meta"}));

    Play failed(4);
    failed.lives->held = 0;
    failed.lives->inPlay = true;
    // The first refill fails, which opens the shop with reason 2; once the shop is closed the
    // refill is asked for again and succeeds.
    failed.restore->answers = {LivesRestoreResult::Failure, LivesRestoreResult::Success};
    failed.screens->alertAnswers = {AlertResult::Success};
    Done(failed.manager->Retry("settings"));
    EXPECT_EQ(*failed.journal,
              (Strings{"alert core.restart.confirmation.header ", "level lose", "event RESTART_GAME",
                       "forfeit life", "restore retry silent", "shop restore_lives_retry 2",
                       "restore retry silent", "ad inter_level_retry", "core base/3 retry"}));
}

// A shop that cannot open is as one the player closed: the refill (or the lose screen, for a
// revive without the money) is offered again and the flow goes on.
TEST(RetryTest, AShopThatCannotOpenIsTakenAsClosed) {
    Engine::Log::LogCapture log;
    Play refill(4);
    refill.bank->refuses = true;
    refill.lives->held = 0;
    refill.lives->inPlay = true;
    refill.restore->answers = {LivesRestoreResult::Failure, LivesRestoreResult::Success};
    refill.screens->alertAnswers = {AlertResult::Success};
    Done(refill.manager->Retry("settings"));
    EXPECT_EQ(refill.journal->back(), "core base/3 retry");

    // Set to online because an offline player would get the no-internet alert and the shop would
    // never be asked for.
    Engine::Device::Network::SetOverride(Engine::Device::Reachability::ViaLocalAreaNetwork);
    Play revive(4);
    revive.bank->refuses = true;
    revive.screens->loseAnswers = {LoseWindowResult::NoMoney, LoseWindowResult::ReviveForAd};
    Done(revive.manager->Lose(""));
    Engine::Device::Network::SetOverride(std::nullopt);
    EXPECT_EQ(*revive.journal,
              (Strings{"event LOSE", "lose screen", "shop buy_revive 1", "lose screen", "event REVIVE"}));
    // The capture spans both plays, and each of them logs the warning once.
    EXPECT_EQ(log.Count("[WinLose] The shop did not show"), 2);
}

// The restart button and the settings window's retry cost the life in play: they ask first,
// and anything but "Play again" leaves the player in the level with the life. With no life in
// play there is nothing to ask.
TEST(RetryTest, TheRestartButtonAsksBeforeTheLifeInPlayIsLost) {
    for (const char* source : {"retry_core", "settings"}) {
        for (const AlertResult answer : {AlertResult::Failure, AlertResult::Cancel}) {
            Play stay(4);
            stay.lives->inPlay = true;
            stay.screens->alertAnswers = {answer};
            Done(stay.manager->Retry(source));
            // The alert is the only line: no loss, no forfeited life and no new level, so both
            // Failure and Cancel leave the running level untouched.
            EXPECT_EQ(*stay.journal, Strings{"alert core.restart.confirmation.header "})
                << source << ", answer " << static_cast<int>(answer);
        }

        Play unlimited(4);
        unlimited.lives->unlimited = true;
        unlimited.lives->inPlay = false;
        Done(unlimited.manager->Retry(source));
        // The first line is the loss itself, which shows that no alert came before it.
        EXPECT_EQ(unlimited.journal->front(), "level lose") << source;
    }
}

// Failure keeps the player in the level and changes nothing; Success forfeits the life, records
// the loss and goes home. The alert has the same header key as the one after a loss, but there
// Success means trying again.
TEST(ExitTest, TheExitAlertKeepsThePlayerOrLeaves) {
    Play stay(4);
    stay.lives->inPlay = true;
    stay.screens->alertAnswers = {AlertResult::Failure};
    Done(stay.manager->Exit("settings"));
    EXPECT_EQ(*stay.journal, Strings{"alert settings.confirmation.header.exit "});

    Play leave(4);
    leave.lives->inPlay = true;
    leave.screens->alertAnswers = {AlertResult::Success};
    Done(leave.manager->Exit("settings"));
    EXPECT_EQ(*leave.journal, (Strings{"alert settings.confirmation.header.exit ", "forfeit life",
                                       "level lose", "event LEAVE_GAME", "ad inter_level_exit", "meta"}));

    Play unlimited(4);
    unlimited.lives->unlimited = true;
    unlimited.lives->inPlay = false;
    Done(unlimited.manager->Exit("settings"));
    // As with a retry, having no life in play removes the question and the flow starts with the
    // loss.
    EXPECT_EQ(unlimited.journal->front(), "level lose");
}

// While the app is away the attempt is held as lost, so a player who does not come back has it
// counted. Returning undoes this by setting the attempt one lower: 3 is deferred as a loss, and 2
// is put back.
TEST(FocusTest, TheProgressionHoldsTheAttemptAsALossWhileTheAppIsAway) {
    Play play(4);
    play.scene.context->Attempt = 3;
    play.dispatcher->Dispatch(Core::Events::SignalEvent(Core::Events::ApplicationEventSignal::UNFOCUS));
    play.dispatcher->Dispatch(Core::Events::SignalEvent(Core::Events::ApplicationEventSignal::FOCUS));
    EXPECT_EQ(*play.journal, (Strings{"deferred 3 lose", "deferred 2 back"}));

    // Made after the countdown was dispatched, so this manager has not seen the level start and
    // its OnUnFocus must write nothing; the journal stays at two lines.
    auto early = play.scene.container->Instantiate<QuillonWinLoseManager>();
    early->OnUnFocus();
    EXPECT_EQ(play.journal->size(), 2u) << "before the countdown nothing changes";
}

}  // namespace
