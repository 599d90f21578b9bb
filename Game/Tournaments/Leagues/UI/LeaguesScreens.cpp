/*
 * Fills the league windows from their models and drives the steps in which they open. The leaders
 * window builds its items in OnInitialize and hands them to its cards in ShowInitiation. Both
 * reward windows go through ShowLeagueAndReward, which spawns a page of entries that
 * ShowCompletion later moves over layout slots. Views are held weakly and tested at each use, so a
 * missing or destroyed part only skips its own step. Each coroutine first takes a shared pointer
 * to its window, which keeps the window in memory across every co_await.
 */
#include "Game/Tournaments/Leagues/UI/LeaguesScreens.h"

#include <any>

#include "Core/Common/Scene/InputBlock.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/Rewards/RewardEntryView.h"
#include "Core/Rewards/RewardListView.h"
#include "Core/UI/Layout/DynamicLayout.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/UI/UISystem.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Leaderboards/LeaderboardConfig.h"
#include "Game/Leaderboards/View/LeaderboardUserView.h"
#include "Game/Player/PlayerManager.h"
#include "Game/Tournaments/Leagues/LeaguesModel.h"
#include "Game/Tournaments/Leagues/UI/LeaguesRowViews.h"

namespace Game::Tournaments::Leagues {

namespace {

// Null covers two cases: the object is gone, or shared pointers still hold it but the engine no
// longer counts it as alive. Callers therefore need one test.
template <class T>
std::shared_ptr<T> Alive(const std::weak_ptr<T>& weak) {
    auto strong = weak.lock();
    return strong && Engine::Scene::IsAlive(strong) ? strong : nullptr;
}

}  // namespace

Engine::Tasks::Task<> LeaguesInfoScreenLeague::OnInitialize() {
    auto self = SharedFromThis<LeaguesInfoScreenLeague>();
    co_await self->TournamentInfoScreen::OnInitialize();
    auto model = self->Model();
    // A tournament that is not a leagues run casts to null, and both texts stay as they are.
    auto leagues = model ? std::dynamic_pointer_cast<LeaguesModel>(model->Tournament) : nullptr;
    if (!leagues) co_return;
    if (auto info2 = Alive(self->_info2)) info2->UpdateParameters({leagues->Promotion()});
    if (auto info3 = Alive(self->_info3)) {
        // A board without reward entries has no last rewarded place: 0 rather than a read past
        // the list.
        const auto config = leagues->GetConfig(Game::Leaderboards::Leaderboard::BOARD);
        static const std::vector<std::shared_ptr<Game::Leaderboards::ILeaderboardReward>> none;
        const auto& rewards = config ? config->Rewards() : none;
        // Takes the end of the last entry's range, which is the last rewarded place only while the
        // list runs in order of place: entries for 1-1, 2-3 and 4-10 give 10. A null last entry
        // gives 0 as well.
        const int last = !rewards.empty() && rewards.back() ? rewards.back()->Places().To() : 0;
        info3->UpdateParameters({last});
    }
}

using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;

void LeaguesLeadersScreen::Inject(Engine::Container::Injector& injector) {
    Window::Inject(injector);
    // Replaces whatever SetPlayer gave before, so a player set by hand has to come after
    // injection.
    _player = injector.TryGet<Game::Player::PlayerManager>();
}

void LeaguesLeadersScreen::SetLeaderViews(
    const std::vector<std::shared_ptr<LeaderboardLeagueLeaderView>>& views) {
    // Empty entries stay in the list as empty weak pointers, so the later views keep their index,
    // by which ShowInitiation pairs them with the items.
    _leaders.assign(views.begin(), views.end());
}

Task<> LeaguesLeadersScreen::OnInitialize() {
    auto self = SharedFromThis<LeaguesLeadersScreen>();
    co_await self->Window::OnInitialize();
    // Cleared before the early exits, so a run without a board leaves no items and ShowInitiation
    // turns the cards off.
    self->_leadersList.clear();
    auto model = self->Model();
    auto leaderboard = model && model->Leagues ? model->Leagues->Leaderboard() : nullptr;
    const auto* board = leaderboard ? leaderboard->GetBoard(LeaguesModel::Global) : nullptr;
    if (!board) co_return;
    std::int32_t place = 0;
    for (const auto& [id, score] : board->Scores()) {
        // The place is raised before the test: the fourth score makes it 4, which is above Shown,
        // and the loop ends with at most three items.
        if (++place > static_cast<std::int32_t>(Shown)) break;
        // A user the leaderboard does not know keeps the place but shows nobody.
        const auto* user = leaderboard->GetUser(id);
        if (!user) continue;
        Game::Leaderboards::LeaderboardUser shown(user->Nickname, user->Avatar, user->Frame, place, score);
        // The player's own entry takes name and pictures from the player manager instead of the
        // board's copy. Without a manager the board's data stays.
        if (id == leaderboard->Player && self->_player) {
            shown = Game::Leaderboards::LeaderboardUser(
                self->_player->Nickname(), self->_player->Avatar().Guid().value_or(""),
                self->_player->Frame().Guid().value_or(""), place, score);
        }
        // Set last, because the assignment above replaces the whole object and would drop the
        // flag.
        shown.IsPlayer = id == leaderboard->Player;
        self->_leadersList.push_back(std::make_shared<LeaderboardLeagueLeader>(shown, nullptr));
    }
}

Task<> LeaguesLeadersScreen::ShowInitiation(CancellationToken token) {
    auto self = SharedFromThis<LeaguesLeadersScreen>();
    // The cards are set before the base show starts. With three cards and two items, indices 0 and
    // 1 are turned on and filled, and index 2 is turned off. The window does not wait for the
    // fills, and the cast to the base item matters because std::any gives back only the exact type
    // stored in it.
    for (std::size_t i = 0; i < self->_leaders.size(); ++i) {
        auto view = Alive(self->_leaders[i]);
        if (!view) continue;
        const bool shown = i < self->_leadersList.size();
        view->GetGameObject()->SetActive(shown);
        if (shown)
            view->Initialize(std::any(std::static_pointer_cast<Game::Leaderboards::LeaderboardItem>(
                                 self->_leadersList[i])),
                             token)
                .Forget();
    }
    co_await self->Window::ShowInitiation(token);
}

void LeaguesRewardWindow::SetRewardParts(const RewardParts& parts) {
    _leagueContainer = parts.league;
    _reward = parts.reward;
    _elements = parts.elements;
    _defaultLayout = parts.defaultLayout;
    _specialLayout = parts.specialLayout;
}

Task<> LeaguesRewardWindow::ShowLeagueAndReward(std::int32_t league, CancellationToken token) {
    auto self = SharedFromThis<LeaguesRewardWindow>();
    // Chosen before the window shows, so the badge does not appear with another league first. The
    // state is the number as text, as BuildBadge names them: league 3 selects "3".
    if (auto container = Alive(self->_leagueContainer)) container->SetState(std::to_string(league));
    // The base is named outright because the derived windows override ShowInitiation to call this
    // method; a plain virtual call would come back here without end.
    co_await self->Window::ShowInitiation(token);
    auto model = self->Model();
    auto reward = Alive(self->_reward);
    auto elements = Alive(self->_elements);
    if (!model || !model->HasNextReward()) {
        if (reward) reward->SetActive(false);
        co_return;
    }
    // An earlier showing without a reward may have turned the block off.
    if (reward) reward->SetActive(true);
    // Slots of an earlier showing go, and their placeholders show again.
    if (auto layout = Alive(self->_defaultLayout)) layout->Destroy();
    if (auto layout = Alive(self->_specialLayout)) layout->Destroy();
    // Only the first page: the window shows one reward.
    const auto page = model->TakeNextReward();
    if (elements) co_await elements->Spawn(page, token);
}

Task<> LeaguesRewardWindow::ShowCompletion(CancellationToken token) {
    auto self = SharedFromThis<LeaguesRewardWindow>();
    co_await self->Window::ShowCompletion(token);
    // Lives until the coroutine ends, so input comes back on every way out, the early returns
    // included.
    Core::Common::InputBlock block(self);
    auto elements = Alive(self->_elements);
    // Emptied even when there is no list, so UpdateRewardsPositions cannot move entries by the
    // slots of an earlier showing.
    self->_rewardsRoots.clear();
    if (!elements) co_return;
    const auto views = elements->Shown();
    std::vector<
        std::pair<std::shared_ptr<Core::Rewards::RewardEntryView>, std::shared_ptr<Engine::Scene::Transform>>>
        placed;
    for (const auto& view : views) {
        view->GetTransform()->SetLocalPosition({0.f, 0.f, 0.f});
        view->ShowInitiation();
        // An entry whose layout is gone gets no slot, and the last loop then leaves it out.
        auto layout = Alive(view->Special() ? self->_specialLayout : self->_defaultLayout);
        if (!layout) continue;
        auto slot = layout->AddChild();
        // The slot takes the entry's size, so the layout spaces the slots as if the entries
        // themselves lay in it.
        if (auto rect = std::dynamic_pointer_cast<Engine::Scene::RectTransform>(slot))
            if (auto own = std::dynamic_pointer_cast<Engine::Scene::RectTransform>(view->GetTransform()))
                rect->SetSizeDelta(own->SizeDelta());
        self->_rewardsRoots[view] = slot;
        placed.emplace_back(view, slot);
    }
    // Slot positions count only after layout. That is why all slots are added first, then laid out
    // once and given a frame, and only then read.
    Engine::UI::UISystem::Instance().UpdateLayout();
    try {
        co_await Engine::Tasks::NextFrame(token);
    } catch (const Engine::Tasks::OperationCanceledException&) {
        // Closed meanwhile: the entries stay where they are.
        co_return;
    }
    for (const auto& [view, slot] : placed) {
        // Tested again, since an entry or its slot may have been destroyed during the frame waited
        // for.
        if (!Engine::Scene::IsAlive(view) || !Engine::Scene::IsAlive(slot)) continue;
        view->GetTransform()->SetPosition(slot->Position());
        view->ShowCompletion();
    }
}

// Changes no state of the window, so it can run on every step of an animation. Before
// ShowCompletion has filled the map it does nothing.
void LeaguesRewardWindow::UpdateRewardsPositions() {
    for (const auto& [weakView, weakSlot] : _rewardsRoots) {
        auto view = Alive(weakView);
        auto slot = weakSlot.lock();
        if (!view || !slot || !Engine::Scene::IsAlive(slot) || !view->GetGameObject()->ActiveInHierarchy())
            continue;
        view->GetTransform()->SetPosition(slot->Position());
    }
}

Task<> LeaguesLeagueScreen::ShowInitiation(CancellationToken token) {
    auto model = std::dynamic_pointer_cast<LeaguesLeagueScreenModel>(Model());
    // A model of another type gives league 0. The base task is returned directly, so no coroutine
    // is needed here.
    return ShowLeagueAndReward(model ? model->NextLeague : 0, std::move(token));
}

void LeaguesResultScreen::Inject(Engine::Container::Injector& injector) {
    LeaguesRewardWindow::Inject(injector);
    _player = injector.TryGet<Game::Player::PlayerManager>();
}

Task<> LeaguesResultScreen::ShowInitiation(CancellationToken token) {
    auto self = SharedFromThis<LeaguesResultScreen>();
    auto model = std::dynamic_pointer_cast<LeaguesResultScreenModel>(self->Model());
    const std::int32_t league = model ? model->League : 0;
    // The row needs both a view and a model. Without a player manager it still shows place and
    // score, with an empty name and no pictures, and the window does not wait for it to fill.
    if (auto row = Alive(self->_playerView); row && model) {
        auto user = self->_player
                        ? std::make_shared<Game::Leaderboards::LeaderboardUser>(
                              self->_player->Nickname(), self->_player->Avatar().Guid().value_or(""),
                              self->_player->Frame().Guid().value_or(""), model->Place, model->Score)
                        : std::make_shared<Game::Leaderboards::LeaderboardUser>("", "", "", model->Place,
                                                                                model->Score);
        user->IsPlayer = true;
        row->Initialize(std::any(std::static_pointer_cast<Game::Leaderboards::LeaderboardItem>(user)), token)
            .Forget();
    }
    co_await self->ShowLeagueAndReward(league, token);
}

}  // namespace Game::Tournaments::Leagues
