/*
 * Runs the tooltip for a league place and the sequence of screens at the end of a league run, and
 * builds the models those screens use. Inject looks up the services, and steps whose service is
 * absent are skipped instead of failing. The result action first stores the rewards and concludes
 * the model, then shows up to three screens, each after the previous one is hidden: leaders,
 * result, league. If the display is interrupted, running the action again stops at the check for a
 * concluded model.
 */
#include "Game/Tournaments/Leagues/LeaguesActions.h"

#include <limits>
#include <string>

#include "Core/Interface/UI/IUILifecycle.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardModel.h"
#include "Core/UI/Layout/AnchorManager.h"
#include "Core/UI/Tooltips/TooltipController.h"
#include "Core/UI/Tooltips/TooltipModel.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tasks/WithCancellation.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Tournaments/Leagues/LeaguesModel.h"

namespace Game::Tournaments::Leagues {

namespace {

std::string Address(const std::string& templateAddress) {
    return templateAddress.empty() ? std::string(Core::Rewards::RewardScreenModel::DefaultTemplate)
                                   : templateAddress;
}

// Takes both arguments by value, since a coroutine's frame must own what it uses after suspending.
// With a null lifecycle there is nothing to wait for, and it completes at once.
Engine::Tasks::Task<> Hidden(std::shared_ptr<Core::Interface::UI::IUILifecycle> lifecycle,
                             Engine::Tasks::CancellationToken token) {
    if (!lifecycle) co_return;
    co_await Engine::Tasks::WithCancellation(lifecycle->HideCompletion(), token);
}

}  // namespace

LeaguesResultScreenModel::LeaguesResultScreenModel(
    std::int32_t league, std::int32_t place, std::int32_t score,
    const std::vector<std::shared_ptr<Core::Rewards::Reward>>& rewards, const std::string& templateAddress)
    : RewardScreenModel(rewards, {}, Address(templateAddress)), League(league), Place(place), Score(score) {}

LeaguesLeagueScreenModel::LeaguesLeagueScreenModel(
    std::int32_t prevLeague, std::int32_t nextLeague,
    const std::vector<std::shared_ptr<Core::Rewards::Reward>>& rewards, const std::string& templateAddress)
    : RewardScreenModel(rewards, {}, Address(templateAddress)),
      PrevLeague(prevLeague),
      NextLeague(nextLeague) {}

TooltipContentLeaguesUpdateInjection::TooltipContentLeaguesUpdateInjection(std::int32_t place)
    : UIModuleInjection(std::string(DefaultKey), "root", "text", std::numeric_limits<int>::max()),
      Place(place) {}

// Passes its address on as it is, without the fallback of Address, so the caller tests
// LeaderScreen for being empty first.
LeaguesLeadersScreenModel::LeaguesLeadersScreenModel(std::shared_ptr<LeaguesModel> leagues,
                                                     std::string templateAddress)
    : WindowModel(std::move(templateAddress)), Leagues(std::move(leagues)) {
    SetLayer(Core::Interface::UI::UILayer::Overlay);
}

void LeaguesUpdateAction::Inject(Engine::Container::Injector& injector) {
    // A function already in place wins over the container's service; with neither, OnExecute
    // finishes without showing a tooltip.
    if (_show) return;
    if (auto tooltips = injector.TryGet<Core::UI::TooltipController>())
        _show = [tooltips](std::shared_ptr<Core::UI::TooltipModel> model) {
            tooltips->Show(std::move(model));
        };
}

Engine::Tasks::Task<> LeaguesUpdateAction::OnExecute(Engine::Tasks::CancellationToken) {
    auto self = shared_from_this();
    Core::UI::AnchorManager::TransformPtr anchor;
    // A missing or null anchor reaches the awaiting caller as a cancellation, not as a normal
    // completion.
    if (!Core::UI::AnchorManager::TryGetAnchor(Anchor, anchor) || !anchor)
        throw Engine::Tasks::OperationCanceledException();
    Core::UI::TooltipParameters parameters(anchor, Core::UI::TooltipPosition::Above, 1200, 0, 3.f);
    parameters.RemoveOnInput = false;
    // The shipped bubble, with the place in place of a line of text.
    auto tooltip = std::make_shared<Core::UI::TooltipModel>(std::move(parameters),
                                                            Core::UI::TooltipModel::TextTooltipAddress);
    tooltip->AddContent(std::make_shared<TooltipContentLeaguesUpdateInjection>(Place));
    if (_show) _show(std::move(tooltip));
    co_return;
}

void LeaguesResultAction::Inject(Engine::Container::Injector& injector) {
    if (!_rewards) _rewards = injector.TryGet<Core::Rewards::RewardManager>();
    if (_show) return;
    auto windows = injector.TryGet<Core::UI::WindowManager>();
    if (!windows) return;
    // The window manager finds a window's view by the model's class as it is given.
    _show = [windows](std::shared_ptr<Core::UI::WindowModel> model)
        -> std::shared_ptr<Core::Interface::UI::IUILifecycle> {
        // The casts give back the static type that the base-class parameter hides. A
        // LeaguesResultScreenModel takes the second branch and is passed on as a
        // RewardScreenModel; the last branch handles whatever matches neither.
        if (auto leaders = std::dynamic_pointer_cast<LeaguesLeadersScreenModel>(model))
            return windows->Show(std::move(leaders));
        if (auto screen = std::dynamic_pointer_cast<Core::Rewards::RewardScreenModel>(model))
            return windows->Show(std::move(screen));
        return windows->Show(std::move(model));
    };
}

Engine::Tasks::Task<> LeaguesResultAction::OnExecute(Engine::Tasks::CancellationToken token) {
    // Holds the action alive across the waits below, after which its members are read again.
    auto self = shared_from_this();
    // A run concluded meanwhile (by another flow of it) has had its rewards.
    if (!Model || Model->IsDisposed() || Model->IsConcluded()) co_return;
    // Storing and concluding run without a wait between: an interruption never splits them.
    if (PlaceReward && _rewards) {
        _rewards->Store(PlaceReward);
        Model->TrackReward(PlacePayload);
    }
    if (PromoReward && _rewards) _rewards->Store(PromoReward);
    Model->Conclude();

    // A player off the global board has place 0, not a podium place.
    const auto leaderboard = Model->Leaderboard();
    const int globalPlace = leaderboard ? leaderboard->GetPlayerPlace(LeaguesModel::Global) : 0;
    const auto& visual = Model->Visual();
    // Places 1 to 3 qualify and 4 does not; without a leaderboard the place is 0 and this screen
    // is skipped.
    if (globalPlace >= 1 && globalPlace <= 3 && _show && !visual.LeaderScreen().empty())
        co_await Hidden(_show(std::make_shared<LeaguesLeadersScreenModel>(Model, visual.LeaderScreen())),
                        token);

    if (PlaceReward && _rewards) {
        auto screen = std::make_shared<LeaguesResultScreenModel>(
            EnsuingLeague, Place, Score, PlaceReward->Rewards(), visual.ResultScreen());
        screen->Header = PlaceReward->Header().value_or("");
        // Waiting here keeps the league screen from opening before this one is hidden.
        co_await Hidden(_rewards->Apply(PlaceReward, screen), token);
    } else if (_show) {
        // Reached without a place reward or without a reward manager: the result still appears,
        // with an empty reward list and no header set here.
        auto screen = std::make_shared<LeaguesResultScreenModel>(
            EnsuingLeague, Place, Score, std::vector<std::shared_ptr<Core::Rewards::Reward>>{},
            visual.ResultScreen());
        co_await Hidden(_show(screen), token);
    }

    // The league screen depends on the promotion reward, not on comparing the leagues: going from
    // league 3 to 4 without one shows nothing here.
    if (PromoReward && _rewards) {
        auto screen = std::make_shared<LeaguesLeagueScreenModel>(
            CurrentLeague, EnsuingLeague, PromoReward->Rewards(), visual.LeagueScreen());
        screen->Header = PromoReward->Header().value_or("");
        co_await Hidden(_rewards->Apply(PromoReward, screen), token);
    }
}

}  // namespace Game::Tournaments::Leagues
