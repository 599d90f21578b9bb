/*
 * Fills the rows and badges of the league screens and carries out the podium swap. A podium row
 * starts on its first user, loads the next user's pictures ahead, and on a swap plays a clip
 * before its model takes over the next user's data. The block of leaders reuses those podium rows
 * with no next user, so they stay as they are. Scene parts are held weakly and go through helpers
 * that do nothing for a part that is unset or destroyed. Looks that depend on a place or league
 * are chosen by a state name made from the number.
 */
#include "Game/Tournaments/Leagues/UI/LeaguesRowViews.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "Core/Rewards/RewardTooltipContentInjection.h"
#include "Core/UI/Animation/UIAnimator.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Tooltips/TooltipController.h"
#include "Core/UI/Tooltips/TooltipModel.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/WhenAll.h"
#include "Engine/Tasks/WhenAny.h"
#include "Engine/UI/Image.h"
#include "Game/Leaderboards/ILeaderboardOwner.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Player/PlayerManager.h"

namespace Game::Tournaments::Leagues {

using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;
using Game::Leaderboards::LeaderboardUser;

namespace {

// Gives null for an expired pointer and also for an object already destroyed in the scene but
// still held somewhere. This is what makes the parts of the views below optional.
template <class T>
std::shared_ptr<T> Alive(const std::weak_ptr<T>& weak) {
    auto strong = weak.lock();
    return strong && Engine::Scene::IsAlive(strong) ? strong : nullptr;
}

void SetActive(const std::weak_ptr<Engine::Scene::GameObject>& weak, bool active) {
    if (auto object = Alive(weak)) object->SetActive(active);
}

void SetState(const std::weak_ptr<Core::UI::StateViewContainer>& weak, std::string state) {
    if (auto container = Alive(weak)) container->SetState(std::move(state));
}

// Wraps the delay in a Task so that it can stand beside the animation in WhenAny.
Task<> Wait(double seconds, CancellationToken token) {
    co_await Engine::Tasks::Delay(seconds, std::move(token));
}

}  // namespace

void LeaderboardLeagueLeaderView::SetSwapParts(const SwapParts& parts) {
    _oldPlayer = parts.oldPlayer;
    _newPlayer = parts.newPlayer;
    _newAvatar = parts.newAvatar;
    _newFrame = parts.newFrame;
    _placeStates = parts.placeStates;
    _duration = parts.duration;
}

std::shared_ptr<LeaderboardLeagueLeader> LeaderboardLeagueLeaderView::LeaderModel() const {
    return std::dynamic_pointer_cast<LeaderboardLeagueLeader>(Model());
}

// The clip depends on the user shown at the time of the call. With no user yet, the plain idle
// plays.
void LeaderboardLeagueLeaderView::PlayIdle() {
    auto animator = Alive(_animator);
    if (!animator) return;
    const auto user = UserModel();
    animator->Play(user && user->IsPlayer ? IdleActive : Idle, 0);
}

// The row may be enabled before it has its model, which gives the plain idle. OnInitialize
// therefore chooses the clip again.
void LeaderboardLeagueLeaderView::OnEnable() {
    PlayIdle();
}

// Also undoes an earlier swap, so the same row can be initialized again: the flag is cleared, the
// old player's part is shown and the new player's part hidden.
Task<> LeaderboardLeagueLeaderView::OnInitialize(CancellationToken token) {
    auto self = SharedFromThis<LeaderboardLeagueLeaderView>();
    self->_switched = false;
    // A disabled animator is skipped here; OnEnable plays the idle when the row is enabled.
    if (auto animator = Alive(self->_animator); animator && animator->IsActiveAndEnabled()) self->PlayIdle();
    SetActive(self->_oldPlayer, true);
    SetActive(self->_newPlayer, false);
    const auto leader = self->LeaderModel();
    // The new user's pictures load ahead, so that the swap shows them at once.
    if (leader && leader->NewUser) {
        self->LoadImage(self->_newAvatar, leader->NewUser->Avatar, token);
        self->LoadImage(self->_newFrame, leader->NewUser->Frame, token);
    }
    co_await self->LeaderboardUserViewBase::OnInitialize(token);
    // The base initialization may outlast the row, so the place is applied only if the row still
    // exists.
    if (!Engine::Scene::IsAlive(self)) co_return;
    if (auto user = self->UserModel()) ApplyGlobalPlace(self->_placeStates, user->Place);
}

Task<> LeaderboardLeagueLeaderView::PlayPromotion(CancellationToken token) {
    return PlaySwap(Promotion, std::move(token));
}

Task<> LeaderboardLeagueLeaderView::PlayDemotion(CancellationToken token) {
    return PlaySwap(Demotion, std::move(token));
}

// The swap follows whichever ends first, the clip or the duration. With the default 0.3 seconds, a
// clip of 0.2 swaps at 0.2 and a clip of 1 second swaps at 0.3. Without a live animator the user
// is switched straight away.
Task<> LeaderboardLeagueLeaderView::PlaySwap(const char* trigger, CancellationToken token) {
    auto self = SharedFromThis<LeaderboardLeagueLeaderView>();
    if (auto animator = Alive(self->_animator)) {
        // A clip longer than the duration, or one that never ends, does not hold the swap.
        co_await Engine::Tasks::WhenAny(
            Core::UI::UIAnimator::PlayAnimation(animator, Engine::Animation::Animator::StringToHash(trigger),
                                                0, token),
            Wait(self->_duration, token));
        // WhenAny may also end because the token was cancelled. Throwing here keeps a cancelled
        // animation from going on to switch the user.
        token.ThrowIfCancellationRequested();
    }
    if (Engine::Scene::IsAlive(self)) co_await self->SwitchUser(token);
}

// Runs to its end before returning a completed task; it is not a coroutine, so it needs no pointer
// to keep the row alive. A row without a next user is left untouched, and its switched flag stays
// false.
Task<> LeaderboardLeagueLeaderView::SwitchUser(CancellationToken token) {
    auto leader = LeaderModel();
    if (!leader || !leader->NewUser) return Engine::Tasks::CompletedTask();
    // The model must take the new user's data first, as the two calls below read the user and the
    // place from it.
    leader->Update(*leader->NewUser);
    InitializeUser(*leader, std::move(token));
    ApplyGlobalPlace(_placeStates, leader->Place);
    SetActive(_oldPlayer, false);
    SetActive(_newPlayer, true);
    _switched = true;
    return Engine::Tasks::CompletedTask();
}

// The state name comes from the model. A model of another type leaves the container as it was.
Task<> LeaderboardLeagueChangeView::OnInitialize(CancellationToken) {
    if (auto change = std::dynamic_pointer_cast<LeaderboardLeagueChange>(Model()))
        SetState(_container, change->State);
    co_return;
}

// The number is looked up among the container's own states before it is set. With states "0", "1",
// "2" and "3", place 2 gives "2" and place 7 gives "0".
void ApplyGlobalPlace(const std::weak_ptr<Core::UI::StateViewContainer>& weak, std::int32_t place) {
    auto container = Alive(weak);
    if (!container) return;
    const std::string state = std::to_string(place);
    const auto& states = container->States();
    container->SetState(std::find(states.begin(), states.end(), state) != states.end() ? state : "0");
}

// The mark must follow the place on every refresh, or a row that moves from 3 to 4 would keep the
// look of place 3.
void LeaderboardGlobalUserView::Refresh(std::int32_t place, std::int32_t score,
                                        std::shared_ptr<const Game::Leaderboards::ILeaderboardReward> reward,
                                        float duration) {
    LeaderboardUserView::Refresh(place, score, std::move(reward), duration);
    ApplyGlobalPlace(_container, place);
}

// The mark is set before the base initialization starts, so it does not wait for that work. The
// base task is returned as it is.
Task<> LeaderboardGlobalUserView::OnInitialize(CancellationToken token) {
    if (auto user = UserModel()) ApplyGlobalPlace(_container, user->Place);
    return LeaderboardUserView::OnInitialize(std::move(token));
}

// Repeats the row's logic because the placeholder has a different base class. A change to how
// places are marked belongs in ApplyGlobalPlace, which both share.
void LeaderboardGlobalMockView::Refresh(std::int32_t place, std::int32_t score,
                                        std::shared_ptr<const Game::Leaderboards::ILeaderboardReward> reward,
                                        float duration) {
    LeaderboardMockView::Refresh(place, score, std::move(reward), duration);
    ApplyGlobalPlace(_container, place);
}

Task<> LeaderboardGlobalMockView::OnInitialize(CancellationToken token) {
    if (auto user = UserModel()) ApplyGlobalPlace(_container, user->Place);
    return LeaderboardMockView::OnInitialize(std::move(token));
}

// Takes the scores in the order the board holds them, so best first depends on that order. A
// missing leaderboard or board gives an empty list.
std::vector<std::shared_ptr<LeaderboardLeagueLeader>> BoardLeaders(
    const Game::Leaderboards::ILeaderboardOwner& owner, const std::string& boardName,
    const Game::Player::PlayerManager* player, std::size_t most) {
    std::vector<std::shared_ptr<LeaderboardLeagueLeader>> leaders;
    const auto leaderboard = owner.GetLeaderboard();
    const auto* board = leaderboard ? leaderboard->GetBoard(boardName) : nullptr;
    if (!board) return leaders;
    for (const auto& [id, score] : board->Scores()) {
        // The limit counts leaders added, not scores read. With a limit of 3 and an unknown user
        // among the first three scores, the fourth score is used too.
        if (leaders.size() >= most) break;
        const auto* user = leaderboard->GetUser(id);
        if (!user) continue;
        // The place is asked of the leaderboard rather than counted here, so leaving out an
        // unknown user does not renumber the others.
        const std::int32_t place = leaderboard->GetPlace(id, boardName);
        LeaderboardUser shown;
        // Either id marks the player, the leaderboard's or the owner's. Without a player manager
        // the names and pictures stored in the leaderboard are used, but the row still counts as
        // the player's.
        if (id == leaderboard->Player || id == owner.PlayerID()) {
            shown = player ? LeaderboardUser(player->Nickname(), player->Avatar().Guid().value_or(""),
                                             player->Frame().Guid().value_or(""), place, score)
                           : LeaderboardUser(user->Nickname, user->Avatar, user->Frame, place, score);
            shown.IsPlayer = true;
        } else {
            shown = LeaderboardUser(user->Nickname, user->Avatar, user->Frame, place, score);
        }
        // The null next user makes this a row that does not swap.
        leaders.push_back(std::make_shared<LeaderboardLeagueLeader>(shown, nullptr));
    }
    return leaders;
}

// The manager may be absent, which BoardLeaders accepts.
void LeaderboardLeaderView::Inject(Engine::Container::Injector& injector) {
    _player = injector.TryGet<Game::Player::PlayerManager>();
}

// Views and containers are paired by index, so both lists must be in the same order. Initialize
// uses the shorter length, and an extra entry in either list is ignored.
void LeaderboardLeaderView::SetSlots(
    const std::vector<std::shared_ptr<LeaderboardLeagueLeaderView>>& views,
    const std::vector<std::shared_ptr<Core::UI::StateViewContainer>>& containers) {
    _leaderViews.assign(views.begin(), views.end());
    _leaderContainers.assign(containers.begin(), containers.end());
}

// Starts the rows one after another without waiting, then waits for them together, so a slow row
// does not hold back the next one. Without an owner there are no leaders, and the slots take the
// empty state.
Task<> LeaderboardLeaderView::Initialize(std::shared_ptr<const Game::Leaderboards::ILeaderboardOwner> owner,
                                         std::string board, CancellationToken token) {
    auto self = SharedFromThis<LeaderboardLeaderView>();
    const std::size_t slots = std::min(self->_leaderViews.size(), self->_leaderContainers.size());
    const auto leaders = owner ? BoardLeaders(*owner, board, self->_player.get(), slots)
                               : std::vector<std::shared_ptr<LeaderboardLeagueLeader>>{};
    std::vector<Task<>> started;
    for (std::size_t i = 0; i < slots; ++i) {
        // With three slots and two leaders the containers get "1", "2" and "0". The state is the
        // slot's number, not the leader's place on the board. It is set even when the slot's view
        // is gone.
        if (i < leaders.size() && leaders[i]) {
            if (auto view = Alive(self->_leaderViews[i]))
                started.push_back(view->Initialize(
                    std::any(std::static_pointer_cast<Game::Leaderboards::LeaderboardItem>(leaders[i])),
                    token));
            SetState(self->_leaderContainers[i], fmt::format("{0}", i + 1));
        } else {
            SetState(self->_leaderContainers[i], "0");
        }
    }
    co_await Engine::Tasks::WhenAll(std::move(started));
}

// The tooltip controller is optional; without it a tap does nothing.
void LeagueRewardView::Inject(Engine::Container::Injector& injector) {
    _tooltips = injector.TryGet<Core::UI::TooltipController>();
}

void LeagueRewardView::SetParts(const std::vector<std::shared_ptr<Core::UI::StateViewContainer>>& containers,
                                const std::shared_ptr<Engine::UI::Image>& icon,
                                const std::shared_ptr<Engine::Scene::GameObject>& gift) {
    _containers.assign(containers.begin(), containers.end());
    _icon = icon;
    _gift = gift;
}

// Only the alpha of the icon is changed, and an active league gets full alpha, so a row used
// before for an inactive league does not stay dim. The gift is shown exactly when the model has a
// reward.
Task<> LeagueRewardView::OnInitialize(CancellationToken) {
    const auto& model = Model();
    for (const auto& container : _containers) SetState(container, std::to_string(model.League));
    // Dims the league's own tint, which the state above has just set.
    if (auto icon = Alive(_icon)) {
        auto colour = icon->GetColor();
        colour.a = model.Active ? 1.f : InactiveAlpha;
        icon->SetColor(colour);
    }
    SetActive(_gift, model.Reward != nullptr);
    co_return;
}

// The tooltip is placed below the gift, so it needs the gift alive as well as a reward to show. If
// the reward, the gift or the controller is missing, the tap has no effect.
void LeagueRewardView::OnClick() {
    const auto& model = Model();
    auto gift = Alive(_gift);
    if (!model.Reward || !gift || !_tooltips) return;
    auto tooltip = std::make_shared<Core::UI::TooltipModel>(
        Core::UI::TooltipModel::BuildParameters(gift->GetTransform(), Core::UI::TooltipPosition::Below),
        Core::UI::TooltipModel::TextTooltipAddress);
    tooltip->AddContent(std::make_shared<Core::Rewards::RewardTooltipContentInjection>(
        model.Reward, std::nullopt, std::numeric_limits<int>::max()));
    _tooltips->Show(std::move(tooltip));
}

}  // namespace Game::Tournaments::Leagues
