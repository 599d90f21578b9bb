/*
 * Runs two queued sprint flows: the introduction, which is left to the model, and the result,
 * which turns a finished race into a stored and granted reward. The result flow asks the model for
 * the reward, shows the race window, stores the reward, concludes the run and only then opens the
 * reward screen. The model's status is the shared state: it is read again after each wait that
 * comes before the store, because the run may have been fulfilled in the meantime.
 */
#include "Game/Tournaments/Sprints/SprintsActions.h"

#include <exception>

#include "Core/Common/Base/PayloadGenerator.h"
#include "Core/Interface/GameState/IGameStateHolder.h"
#include "Core/Interface/GameState/IHUDManager.h"
#include "Core/Interface/UI/IUILifecycle.h"
#include "Core/Items/TransactionContext.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardModel.h"
#include "Core/Rewards/RewardScreenModel.h"
#include "Engine/Container/Injector.h"
#include "Engine/Device/Network.h"
#include "Engine/Tasks/WithCancellation.h"
#include "Game/Tournaments/Sprints/SprintsModel.h"

namespace Game::Tournaments::Sprints {

namespace {

// Header and Footer go to both the stored reward and its screen. The notice differs: the stored
// reward carries Rewards, the screen carries Description with the place filled in.
constexpr const char* Header = "rewardScreen.tournament.header";
constexpr const char* Rewards = "rewardScreen.tournament.rewards";
constexpr const char* Description = "rewardScreen.tournament.desc";
constexpr const char* Footer = "rewardScreen.action";

}  // namespace

Engine::Tasks::Task<> SprintsStartAction::OnExecute(Engine::Tasks::CancellationToken token) {
    // Held in the coroutine frame, so the action stays alive across the wait.
    auto self = shared_from_this();
    if (auto model = _model; model && !model->IsDisposed()) co_await model->Introduce(token);
}

void SprintsResultAction::Inject(Engine::Container::Injector& injector) {
    // The flow copes without any of the three: no state holder means an empty state name, no HUD
    // manager skips the HUD steps, and no reward manager ends the flow before the store.
    Set(injector.TryGet<Core::Rewards::RewardManager>(),
        injector.TryGet<Core::Interface::GameState::IGameStateHolder>(),
        injector.TryGet<Core::Interface::GameState::IHUDManager>());
}

void SprintsResultAction::Set(std::shared_ptr<Core::Rewards::RewardManager> rewards,
                              std::shared_ptr<Core::Interface::GameState::IGameStateHolder> states,
                              std::shared_ptr<Core::Interface::GameState::IHUDManager> hud) {
    _rewards = std::move(rewards);
    _states = std::move(states);
    _hud = std::move(hud);
}

Engine::Tasks::Task<> SprintsResultAction::OnExecute(Engine::Tasks::CancellationToken token) {
    auto self = shared_from_this();
    auto model = _model;
    if (!model || model->IsDisposed() || model->Status() == TournamentStatus::Fulfill) co_return;
    // An unknown status is concluded at once, with no window and no reward.
    if (model->Status() == TournamentStatus::Unknown) {
        model->Conclude();
        co_return;
    }
    // Offline is no reason to lose the reward: the run stays for the next result state.
    if (!Engine::Device::Network::IsReachable()) co_return;
    const std::string state = _states ? _states->CurrState().Name() : std::string();
    auto reward = co_await Engine::Tasks::WithCancellation(model->CalculateReward(state), token);
    if (model->Status() == TournamentStatus::Fulfill) co_return;
    // No reward while online is taken as final and ends the run. The network is asked again
    // because it may have dropped during the calculation; in that case the run stays open.
    if (!reward) {
        if (Engine::Device::Network::IsReachable()) model->Conclude();
        co_return;
    }
    if (auto shown = model->Show()) co_await Engine::Tasks::WithCancellation(shown->ShowCompletion(), token);
    // Without a reward manager the run is left unconcluded, since nothing could take the reward.
    if (model->Status() == TournamentStatus::Fulfill || !_rewards) co_return;

    // Stored and concluded in one frame: from here the reward profile owns the reward.
    const std::string payload = Core::Common::PayloadGenerator::Generate();
    // The same payload goes into the reward and the tracked event, which ties the two together.
    auto rewardModel = std::make_shared<Core::Rewards::RewardModel>(
        Core::Interface::Items::TransactionType::Game, payload, reward, Source,
        std::make_shared<Core::Items::TransactionContext>());
    rewardModel->SetHeader(std::string(Header));
    rewardModel->SetNotice(std::string(Rewards));
    rewardModel->SetFooter(std::string(Footer));
    _rewards->Store(rewardModel);
    model->Track("tournament_reward", 0, payload, std::nullopt);
    // Taken before Conclude, so the screen's text does not depend on what the model holds
    // afterwards.
    const std::int32_t place = model->GetPlayerActualPlace();
    model->Conclude();

    if (_hud) _hud->Show().Forget();
    std::exception_ptr failure;
    try {
        co_await Grant(token, rewardModel, place);
    } catch (...) {
        // Kept rather than thrown on, so that the Hide matching the Show above runs on failure
        // too; the exception then goes on to the caller.
        failure = std::current_exception();
    }
    // The HUD's count ends where it began, however the windows ended.
    if (_hud) _hud->Hide().Forget();
    if (failure) std::rethrow_exception(failure);
}

// The reward and the place come by value, so the frame owns them across the waits.
Engine::Tasks::Task<> SprintsResultAction::Grant(Engine::Tasks::CancellationToken token,
                                                 std::shared_ptr<Core::Rewards::RewardModel> reward,
                                                 std::int32_t place) {
    auto self = shared_from_this();
    auto screen = std::make_shared<Core::Rewards::RewardScreenModel>(reward->Rewards());
    screen->Header = Header;
    // The place is the text's single parameter: third place passes 3.
    screen->Notice = Core::Interface::Localization::LocalizationText(
        Description, std::vector<Core::Interface::Localization::LocalizationParameter>{place});
    screen->Footer = Footer;
    // A screen with nothing to show never opens, and its hide would never come.
    const bool shown = screen->HasVisibleReward();
    if (auto lifecycle = _rewards->Apply(reward, screen); lifecycle && shown)
        co_await Engine::Tasks::WithCancellation(lifecycle->HideInitiation(), token);
    if (auto hidden = _model->Hide())
        co_await Engine::Tasks::WithCancellation(hidden->HideCompletion(), token);
}

}  // namespace Game::Tournaments::Sprints
