/*
 * Runs the end of a level: winning, losing, retrying and leaving each have a coroutine that shows
 * the windows, settles lives, progress and rewards, and then hands the player to the gateway for
 * the next screen. Each public entry wraps its flow so that a failure still brings the player
 * home, while a cancel passes through. The flows share the revive count, which sets the price and
 * limit of the next offer, and the loss flag, which keeps one loss from being counted twice. Lives
 * go into play in Initialize and are recovered by a win or forfeited by the other endings.
 */
#include "Game/Quillon/UI/WinLose/QuillonWinLoseManager.h"

#include <exception>
#include <optional>

#include <fmt/format.h>

#include "Core/Common/Base/PayloadGenerator.h"
#include "Core/Common/Device/Device.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Interface/Advert/IAdvertManager.h"
#include "Core/Interface/Advert/IAdvertPlacement.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Interface/UI/IInjectionProvider.h"
#include "Core/Interface/UI/IUILifecycle.h"
#include "Core/Rewards/Reward.h"
#include "Core/Rewards/RewardItem.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/UI/Base/UILifecycleWaits.h"
#include "Core/UI/Windows/AlertWindowModel.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Game/Interface/Bank/IBankManager.h"
#include "Game/Interface/GameFlow/CoreStateParams.h"
#include "Game/Interface/GameFlow/EditorGameParams.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/GameFlow/LevelEditorStateParams.h"
#include "Game/Interface/Lives/ILivesManager.h"
#include "Game/Interface/Lives/ILivesRestoreManager.h"
#include "Game/Interface/Lives/LivesForfeit.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Interface/Quillon/CoreStateContext.h"
#include "Game/Quillon/Analytics/QuillonAnalyticsTracker.h"
#include "Game/Quillon/Board/BoardPlayer.h"
#include "Game/Quillon/Config/BalanceConfig.h"
#include "Game/Quillon/Config/GameContinueConfig.h"
#include "Game/Quillon/Config/MatchRewardConfig.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Data/StatsRecord.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Events/GameLoseEvent.h"
#include "Game/Quillon/Manager/ICoreRewardProvider.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/UI/WinLose/IWinLoseScreens.h"
#include "Game/Quillon/UI/WinLose/LoseScreenModel.h"
#include "Game/Quillon/UI/WinLose/WinScreenModel.h"

namespace Game::Quillon {

using Core::UI::AlertResult;
using Core::UI::AlertWindowModel;
using Engine::Tasks::Task;
using Game::Interface::Levels::Difficulty;
using Game::Interface::Lives::LivesRestoreResult;

namespace {

// Providers are asked for the lose screen's extra modules under this name.
constexpr const char* LoseScreenContext = "LoseScreen";
// The level's restart button retries with this source, its settings window's retry with the other.
constexpr const char* RestartSource = "retry_core";
constexpr const char* SettingsRetrySource = "settings";
constexpr const char* RestartConfirmationTitle = "core.restart.confirmation.header";

// The caller chooses the result of each button, so "confirm" does not always mean "go on":
// ExitFlow puts staying on the confirm button and gives it Failure. Compare the answer with what
// the caller passed, not with the button's role.
std::shared_ptr<AlertWindowModel> ConfirmationAlert(const char* confirm, AlertResult confirmResult,
                                                    const char* decline, AlertResult declineResult,
                                                    const char* title = "settings.confirmation.header.exit") {
    auto alert = std::make_shared<AlertWindowModel>(title, "",
                                                    std::make_shared<Game::Interface::Lives::LivesForfeit>());
    alert->Confirm = confirm;
    alert->ConfirmResult = confirmResult;
    alert->Decline = decline;
    alert->DeclineResult = declineResult;
    return alert;
}

// Waits for a shop the flow opened. One that cannot open is as one the player closed: the
// flow offers its choice again.
Task<> WaitShop(std::shared_ptr<Core::Interface::UI::IUILifecycle> shop) {
    // A null shop is one the bank did not open, and there is nothing to wait for.
    if (!shop) co_return;
    const bool closed = co_await Core::UI::WaitHidden(std::move(shop));
    if (!closed) Engine::Log::Warning("[WinLose] The shop did not show");
}

}  // namespace

void QuillonWinLoseManager::DeclareHandlers(Core::Events::HandlerTable<QuillonWinLoseManager>& t) {
    t.On(CoreGameplayEvent::START_GAME_COUNTDOWN, &QuillonWinLoseManager::OnGameStart)
        .On(Core::Events::ApplicationEventSignal::UNFOCUS, &QuillonWinLoseManager::OnUnFocus)
        .On(Core::Events::ApplicationEventSignal::FOCUS, &QuillonWinLoseManager::OnFocus);
}

// Services fetched with TryGet may be null, and the flows below test them before use: without
// adverts, bank or analytics the level can still end. Those fetched with Get are used without a
// test, so moving one of them to TryGet means adding checks wherever it is used.
void QuillonWinLoseManager::Inject(Engine::Container::Injector& injector) {
    _gateway = injector.Get<Game::Interface::GameFlow::IGameStateGateway>();
    _lives = injector.Get<Game::Interface::Lives::ILivesManager>();
    _livesRestore = injector.TryGet<Game::Interface::Lives::ILivesRestoreManager>();
    _advert = injector.TryGet<Core::Interface::Advert::IAdvertManager>();
    _bank = injector.TryGet<Game::Interface::Bank::IBankManager>();
    _screens = injector.Get<IWinLoseScreens>();
    _context = injector.Get<QuillonGameContext>();
    _coreStateContext = injector.TryGet<Game::Interface::Quillon::CoreStateContext>();
    _matchRewardConfig = injector.TryGet<MatchRewardConfig>();
    _gameContinueConfig = injector.TryGet<GameContinueConfig>();
    _analytics = injector.TryGet<QuillonAnalyticsTracker>();
    _dispatcher = injector.Get<Core::Events::EventDispatcher>();
    _progression = injector.Get<Game::Interface::Progression::IProgressionManager>();
    _providers = injector.GetAll<Core::Interface::UI::IInjectionProvider>();
    _rewardProviders = injector.GetAll<ICoreRewardProvider>();
    _rewardManager = injector.Get<Core::Rewards::RewardManager>();
    _profile = injector.Get<Core::Interface::Profile::IProfileManager>();
    _balance = injector.Get<BalanceConfig>();
    _boardPlayer = injector.TryGet<BoardPlayer>();
}

// ---- contract ---------------------------------------------------------------------------

void QuillonWinLoseManager::Initialize() {
    // Puts the life for this level into play. WinFlow settles it with RecoverLives; the retry,
    // exit and give-up paths settle it with ForfeitLives.
    _lives->ConsumeLives();
}

Task<> QuillonWinLoseManager::Exit(std::string source) {
    return ResolveExit(std::move(source));
}

Task<> QuillonWinLoseManager::Win(std::string source) {
    return Win(std::move(source), false);
}

// A loss reported by source alone counts as Undefined, the reason that has the extra detail line
// on the lose screen, and shows without waiting for the board.
Task<> QuillonWinLoseManager::Lose(std::string source) {
    return Lose(LoseReason::Undefined, std::move(source), false);
}

Task<> QuillonWinLoseManager::Retry(std::string source) {
    // Keeps the manager alive while the coroutine is suspended. The other coroutines here hold
    // themselves in the same way, since a window can outlast the caller's reference.
    auto self = shared_from_this();
    try {
        co_await self->RetryFlow(std::move(source));
    } catch (const Engine::Tasks::OperationCanceledException&) {
        // A cancelled flow is not a failed one: it goes on to the awaiting caller, without the
        // error log and the trip home. This handler has to stay ahead of the general one.
        throw;
    } catch (const std::exception& error) {
        // Failed is a plain function because co_await is not allowed inside a catch block.
        self->Failed("retry", error.what());
    }
}

Task<> QuillonWinLoseManager::RetryFlow(std::string source) {
    auto self = shared_from_this();
    // The restart button and the settings window's retry cost the life in play as leaving
    // through the lose screen does, so they ask the same way first; "Stay" or a closed alert
    // leaves the player in the level.
    if ((source == RestartSource || source == SettingsRetrySource) && self->_lives->HasTransientLives()) {
        const AlertResult answer = co_await self->_screens->ShowAlert(
            ConfirmationAlert("quit.btn.retry", AlertResult::Success, "quit.btn.no", AlertResult::Failure,
                              RestartConfirmationTitle));
        // Failure and Cancel both stop here, before the loss is recorded or the life forfeited, so
        // the level goes on as it was.
        if (answer != AlertResult::Success) co_return;
    }
    // "retry" does not begin with "try_again", so ResolveRetry treats this as leaving a running
    // level and goes home by itself when lives are not refilled. That is why its result is not
    // needed here.
    co_await self->ResolveRetry(std::move(source), "retry");
}

// The flows end the level's road: whatever fails on the way, the player must still reach a
// screen, so the failure is logged and the player goes home.
void QuillonWinLoseManager::Failed(const char* flow, const std::string& what) {
    Engine::Log::Error(fmt::format("[WinLose] The {} flow failed: {}", flow, what));
    _gateway->EnterMeta();
}

// ---- win --------------------------------------------------------------------------------

Task<> QuillonWinLoseManager::Win(std::string source, bool waitAnimations) {
    auto self = shared_from_this();
    try {
        co_await self->WinFlow(std::move(source), waitAnimations);
    } catch (const Engine::Tasks::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        self->Failed("win", error.what());
    }
}

// Order matters in this flow: the finished level's number and difficulty are read first, then
// progress moves, then rewards are stored, and only then do the ad and the window take the
// player's time.
Task<> QuillonWinLoseManager::WinFlow(std::string source, bool waitAnimations) {
    (void)source;
    auto self = shared_from_this();
    const Difficulty difficulty = CurrentDifficulty();
    if (waitAnimations) co_await self->WaitGameAnimations();
    // Checked before lives, progress or rewards are touched, so a level played from the editor
    // changes none of them here.
    if (self->TryReturnToEditor()) co_return;

    const int level = self->CurrentLevelNumber();
    // Without a config the reward is null, and the model is still built with it.
    const auto reward = self->_matchRewardConfig ? self->_matchRewardConfig->GetReward(
                                                       level, difficulty, self->_balance->LevelToEnterMeta())
                                                 : nullptr;
    self->_lives->RecoverLives();
    if (self->_analytics) self->_analytics->TrackLevelWin();
    // Must follow the reads of level and difficulty above: Continue later reads the same level
    // number again and takes it as the next level.
    self->_progression->LevelWin(difficulty != Difficulty::Normal);
    self->_dispatcher->Dispatch(CoreGameplayEvent(CoreGameplayEvent::WIN));

    auto model = std::make_shared<WinScreenModel>(level, reward);
    // Compares the level just won, not the next one. With a threshold of 10, winning level 9
    // leaves this false and winning level 10 sets it.
    model->MetaAvailable = level >= self->_balance->LevelToEnterMeta();
    model->BackgroundType = self->BackgroundType();
    model->FullBoardFilled = self->_context->CurrentFillPercent() >= 1.0f;
    // Stored before any ad or window shows, so an interrupted flow still grants them later.
    self->_rewardManager->Store(model->BaseReward());
    // Each provider's rewards become one bonus model. A core reward with three packs turns into
    // one Reward of three items under its own generated id.
    for (const auto& provider : self->_rewardProviders) {
        std::vector<std::pair<std::string, std::shared_ptr<Core::Rewards::Reward>>> rewards;
        for (const auto& coreReward : provider->Rewards()) {
            std::vector<std::shared_ptr<Core::Rewards::RewardItem>> items;
            items.reserve(coreReward.Packs.size());
            for (const auto& pack : coreReward.Packs)
                items.push_back(std::make_shared<Core::Rewards::RewardItem>(pack));
            rewards.emplace_back(Core::Common::PayloadGenerator::Generate(),
                                 std::make_shared<Core::Rewards::Reward>(items));
        }
        // A provider with nothing to give adds no empty bonus to the store or the window.
        if (rewards.empty()) continue;
        auto bonus = std::make_shared<Core::Rewards::RewardModel>(
            Core::Interface::Items::TransactionType::Game, rewards, std::string(provider->RewardSource()));
        // Stored before the pointer is moved into the model; after the move it would be null.
        self->_rewardManager->Store(bonus);
        model->BonusRewards.push_back(std::move(bonus));
    }

    co_await self->TryShowInterstitial(PLACEMENT_WIN_ID);
    co_await self->_screens->ShowWin(model);
    // Suspends until the win screen reports the player's choice: true goes on to the next level,
    // false goes home.
    const bool next = co_await model->ResultSource.Task();
    if (next)
        self->Continue("win_screen");
    else
        self->_gateway->EnterMeta();
}

// Runs after LevelWin, so the current number is already the level to play next. The player goes
// home instead when it is exactly the entry level, when the repeating rule matches or when no
// lives are left.
void QuillonWinLoseManager::Continue(const std::string& source) {
    const int next = CurrentLevelNumber();
    if (next == _balance->LevelToEnterMeta() || CheckAdditionalEventsTriggers(source) ||
        !_lives->HasLives()) {
        _gateway->EnterMeta();
        return;
    }
    EnterCore(source);
}

// Sends the player home at the loop level and then once per cycle. With a loop level of 20 and a
// cycle of 5, levels 20, 25 and 30 match, while 22 leaves a remainder of 2 and does not.
bool QuillonWinLoseManager::CheckAdditionalEventsTriggers(const std::string&) const {
    const int next = CurrentLevelNumber();
    const int loop = _balance->LevelToLoopEnterMeta();
    const int cycle = _balance->LevelCycleToEnterMeta();
    // Needed for the remainder below as well: with loop 20 and cycle 5, level 15 would give -5 % 5
    // == 0 and match too early.
    if (next < loop) return false;
    // A cycle of 0 (or less, which the balance refuses) sends the player home at the loop level only.
    if (cycle <= 0) return next == loop;
    return (next - loop) % cycle == 0;
}

// Enters whatever level the progression points at during the call, so the win or loss has to be
// recorded first.
void QuillonWinLoseManager::EnterCore(const std::string& source) {
    auto params = std::make_shared<Game::Interface::GameFlow::GameParams>(
        _progression->ActiveGroupID(), _progression->GroupLevelID(), source);
    _gateway->EnterCore(std::make_shared<Game::Interface::GameFlow::CoreStateParams>(std::move(params)));
}

void QuillonWinLoseManager::GoHome() {
    _gateway->EnterMeta();
}

// True means the gateway has already been told to open the editor, so the caller must end its flow
// at once. It takes both an editor launch and the return flag; an ordinary level fails the cast
// and gives false.
bool QuillonWinLoseManager::TryReturnToEditor() {
    if (!_coreStateContext || !_coreStateContext->TypedParams()) return false;
    auto editor = std::dynamic_pointer_cast<Game::Interface::GameFlow::EditorGameParams>(
        _coreStateContext->TypedParams()->Params());
    if (!editor || !QuillonGameContext::ReturnToEditorOnLevelEnd) return false;
    _gateway->EnterEditor(std::make_shared<Game::Interface::GameFlow::LevelEditorStateParams>(
        editor->GroupID, editor->LevelID, editor->LevelContent));
    return true;
}

// An ad is optional on every path: no manager, no placement or no ready ad returns at once, and
// the flow carries on as if one had been watched.
Task<> QuillonWinLoseManager::TryShowInterstitial(std::string placementID) {
    auto self = shared_from_this();
    std::shared_ptr<Core::Interface::Advert::IAdvertPlacement> placement;
    if (!self->_advert || !self->_advert->TryGetPlacement(placementID, placement) || !placement) co_return;
    // Filled in by IsReady and passed on to Display, so the two calls belong together.
    Core::Interface::Advert::AdvertStatus status{};
    if (!placement->IsReady(status)) co_return;
    placement->Display(status);
    co_await placement->Watch();
}

Task<> QuillonWinLoseManager::WaitGameAnimations() {
    auto self = shared_from_this();
    // A local copy keeps the player alive across both waits. The mediator is asked only after the
    // board has settled, so it also covers animations begun during the settling.
    const auto player = self->_boardPlayer;
    if (!player) co_return;
    co_await player->WaitBoardSettle();
    co_await player->Mediator().WaitAll();
}

// The progression counts from 0 and the screens from 1: ID 0 is level 1.
int QuillonWinLoseManager::CurrentLevelNumber() const {
    return _progression->GlobalLevelID() + 1;
}

// A missing level counts as Normal, which WinFlow reports to the progression as not hard.
Difficulty QuillonWinLoseManager::CurrentDifficulty() const {
    auto level = _progression->GetCurrentLevel();
    return level ? level->GetDifficulty() : Difficulty::Normal;
}

std::shared_ptr<StatsRecord> QuillonWinLoseManager::Stats() const {
    return _profile->Get<StatsRecord>();
}

// Falls back to 0, the same value the lose model starts with.
int QuillonWinLoseManager::BackgroundType() const {
    auto level = _context->GetLevelData();
    return level ? level->BackgroundType : 0;
}

// ---- lose -------------------------------------------------------------------------------

Task<> QuillonWinLoseManager::Lose(LoseReason reason, std::string source, bool waitAnimations) {
    auto self = shared_from_this();
    try {
        co_await self->LoseFlow(reason, std::move(source), waitAnimations);
    } catch (const Engine::Tasks::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        self->Failed("lose", error.what());
    }
}

// Each pass of the loop shows one lose screen. "continue" offers the choice again, a revive
// returns to the level, and a "break" from the switch leads to the closing steps below it.
Task<> QuillonWinLoseManager::LoseFlow(LoseReason reason, std::string source, bool waitAnimations) {
    auto self = shared_from_this();
    if (waitAnimations) co_await self->WaitGameAnimations();
    if (self->TryReturnToEditor()) co_return;

    const int currentLevelNumber = self->CurrentLevelNumber();
    const Difficulty difficulty = self->CurrentDifficulty();
    // Read once, before the loop, because the revive count cannot change between passes: both
    // revive results end the flow. A later loss starts a new flow and gets the price for the
    // higher count.
    const auto continuePrice = self->_gameContinueConfig ? self->_gameContinueConfig->GetContinuePrice(
                                                               self->_reviveCount, difficulty)
                                                         : nullptr;
    self->_showReviveTutorial = false;
    // Turns true after the first Exit when modules are present, and the next screen then shows
    // LoseProgress in place of the real reason.
    bool showProgress = false;
    // Sent before the loop, so showing the screen again does not report a second loss.
    self->_dispatcher->Dispatch(GameLoseEvent(GameLoseEvent::LOSE));

    while (true) {
        // Collected anew on each pass, since the previous list was moved into the previous model.
        LoseScreenModel::Injections injections;
        for (const auto& provider : self->_providers)
            for (auto& injection : provider->GetInjections(LoseScreenContext))
                injections.push_back(std::move(injection));
        ReviveParams revive;
        // With a limit of 2, the offer stands at counts 0 and 1 and is gone at 2. Without a config
        // there is no revive.
        revive.IsAvailable =
            self->_gameContinueConfig && self->_reviveCount < self->_gameContinueConfig->Limit();
        revive.IsFree = !self->Stats()->FreeReviveUsed();
        revive.Price = continuePrice;
        revive.IsTutorialActive = self->_showReviveTutorial;
        // A new model for each showing, because its result can be set only once.
        auto model = std::make_shared<LoseScreenModel>(currentLevelNumber, revive,
                                                       showProgress ? LoseReason::LoseProgress : reason,
                                                       std::move(injections));
        model->BackgroundType = self->BackgroundType();
        const std::optional<LoseWindowResult> shown = co_await self->_screens->ShowLose(model);
        if (!shown) {
            // Nothing was offered, so nothing was chosen: the level ends as a give-up does,
            // without the alert, which would meet the same refusal.
            Engine::Log::Warning("[WinLose] The lose screen did not show: the level ends");
            self->_lives->ForfeitLives();
            self->RecordLoss(true);
            co_await self->TryShowInterstitial(PLACEMENT_LOSS_ID);
            self->_gateway->EnterMeta();
            co_return;
        }

        switch (*shown) {
            case LoseWindowResult::Revive:
                // Set for every Revive, paid or free. A revive for an ad leaves the flag alone, so
                // an unused free revive is still there at the next loss.
                self->Stats()->SetFreeReviveUsed(true);
                self->ResolveRevive();
                co_return;
            case LoseWindowResult::ReviveForAd:
                self->ResolveRevive();
                co_return;
            case LoseWindowResult::NoMoney:
                // The shop needs both a connection and a bank; otherwise the alert takes its
                // place. Either way the loop builds the lose screen again, with the offer as it
                // was.
                if (Core::Common::Device::IsNetworkReachable() && self->_bank) {
                    co_await WaitShop(self->_bank->Show("buy_revive", Game::Interface::Bank::BankReason::User,
                                                        Game::Interface::Bank::BankOption::ShowClose));
                } else {
                    // The window queue shows the lose screen again after the alert.
                    self->_screens
                        ->ShowAlert(
                            std::make_shared<AlertWindowModel>("nointernet.header", "nointernet.text"))
                        .Forget();
                }
                continue;
            case LoseWindowResult::RestartLink: {
                // Retries without an alert. If the player declines to refill lives, the lose
                // screen returns, but the loss is already recorded and the life forfeited;
                // RecordLoss keeps a later Exit from counting it again.
                const bool left = co_await self->ResolveRetry(source, "try_again_link");
                if (left) co_return;
                continue;
            }
            case LoseWindowResult::Exit:
                // With modules present, the first Exit shows the screen once more as LoseProgress
                // and the second one closes. Without modules, the first Exit closes.
                if (!showProgress && !model->ModuleInjections().empty()) {
                    showProgress = true;
                    continue;
                }
                break;
            case LoseWindowResult::Restart:
            case LoseWindowResult::LoseProgress:
                break;
        }

        // Closing.
        if (self->_lives->HasTransientLives()) {
            // Three answers: Success retries, Failure goes home, and Cancel returns to the lose
            // screen with the life still in play.
            const AlertResult answer = co_await self->_screens->ShowAlert(
                ConfirmationAlert("quit.btn.retry", AlertResult::Success, "settings.confirmation.btn.exit",
                                  AlertResult::Failure));
            if (answer == AlertResult::Cancel) continue;
            // Both remaining answers give up the life, so it is forfeited before they part.
            self->_lives->ForfeitLives();
            if (answer == AlertResult::Success) {
                // A refused refill gives false and falls through to the way home, as the player
                // has already chosen to stop losing time here.
                const bool left = co_await self->ResolveRetry(source, "try_again");
                if (left) co_return;
            }
        }
        // Home.
        self->RecordLoss(true);
        co_await self->TryShowInterstitial(PLACEMENT_LOSS_ID);
        self->_gateway->EnterMeta();
        co_return;
    }
}

// Only the first call counts. The flag is set before the progression is told, and "track" matters
// on that first call alone: a loss first recorded untracked stays untracked.
void QuillonWinLoseManager::RecordLoss(bool track) {
    if (_lossRecorded) return;
    _lossRecorded = true;
    _progression->LevelLose();
    if (track && _analytics) _analytics->TrackLevelLoss();
}

// The raised count sets the price and limit of the next offer. The event is what tells the game to
// go on.
void QuillonWinLoseManager::ResolveRevive() {
    ++_reviveCount;
    _dispatcher->Dispatch(CoreGameplayEvent(CoreGameplayEvent::REVIVE));
}

// Gives true once the gateway has been told where to go, and false when lives were not refilled.
// On false, a retry from a running level has already been sent home, while the lose flow still has
// to choose the next step.
Task<bool> QuillonWinLoseManager::ResolveRetry(std::string source, std::string livesRestoreSource) {
    auto self = shared_from_this();
    // "try_again" and "try_again_link" match; "retry" does not. The prefix decides on analytics,
    // the restart event and who handles a refusal, so a new source has to be named with care.
    const bool fromLoseScreen = livesRestoreSource.starts_with("try_again");
    self->RecordLoss(fromLoseScreen);
    // Restart events are for a level still running; from the lose screen the level is already
    // over.
    if (!fromLoseScreen)
        self->_dispatcher->Dispatch(CoreGameplayEvent(
            source == "retry_core" ? CoreGameplayEvent::RESTART_GAME_CORE : CoreGameplayEvent::RESTART_GAME));
    // Comes before the refill check, so that HasLives is asked after the life in play is gone.
    self->_lives->ForfeitLives();
    const bool refilled = co_await self->RefillLivesLoop(livesRestoreSource);
    if (!refilled) {
        // The loss is recorded and the life forfeited: a retry from the running level cannot
        // go back to it, so it goes home; the lose flow decides for itself.
        if (!fromLoseScreen) self->_gateway->EnterMeta();
        co_return false;
    }
    co_await self->TryShowInterstitial(PLACEMENT_RETRY_ID);
    // Asked again because time passes while the ad runs; a player without lives goes home.
    if (self->_lives->HasLives())
        self->EnterCore(livesRestoreSource);
    else
        self->_gateway->EnterMeta();
    // True for both branches: even the way home means the caller has nothing left to do.
    co_return true;
}

// Alternates between the restore window and the shop until there is a life or the player gives up.
// A player who still has lives sees neither window.
Task<bool> QuillonWinLoseManager::RefillLivesLoop(std::string source) {
    auto self = shared_from_this();
    while (true) {
        if (self->_lives->HasLives()) co_return true;
        if (!self->_livesRestore) co_return false;
        const LivesRestoreResult result = co_await self->_livesRestore->ShowRestoreWindowAsync(source, true);
        if (result == LivesRestoreResult::Success) co_return true;
        if (result == LivesRestoreResult::Cancel) co_return false;
        // Reached when the result is neither Success nor Cancel. Without a bank there is no way to
        // pay, so it counts as a refusal; otherwise the loop checks lives again after the shop.
        if (!self->_bank) co_return false;
        // A failed payment comes from a restore window that showed: every round waits on the player.
        co_await WaitShop(self->_bank->Show("restore_lives_retry", Game::Interface::Bank::BankReason::Moar,
                                            Game::Interface::Bank::BankOption::ShowClose));
    }
}

Task<> QuillonWinLoseManager::ResolveExit(std::string source) {
    auto self = shared_from_this();
    try {
        co_await self->ExitFlow(std::move(source));
    } catch (const Engine::Tasks::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        self->Failed("exit", error.what());
    }
}

Task<> QuillonWinLoseManager::ExitFlow(std::string source) {
    (void)source;
    auto self = shared_from_this();
    if (self->_lives->HasTransientLives()) {
        // The buttons are reversed compared with the retry alert: confirm stays and answers
        // Failure, decline leaves and answers Success. Closing the alert also stays.
        const AlertResult answer = co_await self->_screens->ShowAlert(ConfirmationAlert(
            "quit.btn.no", AlertResult::Failure, "settings.confirmation.btn.exit", AlertResult::Success));
        if (answer == AlertResult::Failure || answer == AlertResult::Cancel) co_return;
    }
    self->_lives->ForfeitLives();
    // Leaving by choice counts as a loss for the progression but is not tracked as one in
    // analytics.
    self->RecordLoss(false);
    self->_dispatcher->Dispatch(CoreGameplayEvent(CoreGameplayEvent::LEAVE_GAME));
    co_await self->TryShowInterstitial(PLACEMENT_EXIT_ID);
    self->_gateway->EnterMeta();
}

// ---- focus ------------------------------------------------------------------------------

void QuillonWinLoseManager::OnUnFocus() {
    // Works as a pair with OnFocus: with attempt 3, losing focus reports 3 and true, and regaining
    // it reports 2 and false. Both stay silent until the game has started, so change them
    // together.
    if (_gameStarted) _progression->Deferred(_context->Attempt, true);
}

void QuillonWinLoseManager::OnFocus() {
    if (_gameStarted) _progression->Deferred(_context->Attempt - 1, false);
}

}  // namespace Game::Quillon
