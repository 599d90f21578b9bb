/*
 * Turns one board's scores into list rows and plays the move of the player's floating row from the
 * place last seen to the actual one. Initialize comes first: it stores owner and board, spawns the
 * generated items and fills the floating row, still switched off. Animate then centres the list on
 * the player's placeholder and runs the change of place. Both ends meet in _playerMock, the
 * placeholder the floating row belongs to: it is set only when the animation is done, and until
 * then OnScrolled and ScrollToPlayer do nothing.
 */
#include "Game/Leaderboards/View/LeaderboardView.h"

#include <algorithm>
#include <any>
#include <vector>

#include "Core/Common/Scene/InputBlock.h"
#include "Core/Interface/Audio/IAudioManager.h"
#include "Core/UI/Lists/ScrollRectExtensions.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/WhenAll.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/ScrollRect.h"
#include "Game/Leaderboards/ILeaderboardOwner.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Leaderboards/LeaderboardConfig.h"
#include "Game/Leaderboards/View/LeaderboardListView.h"
#include "Game/Leaderboards/View/LeaderboardUserView.h"
#include "Game/Player/PlayerManager.h"

namespace Game::Leaderboards {

using Core::UI::ScrollRectExtensions;
using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;
using Engine::Tween::Ease;

namespace {

// Yields null both when the last owner is gone and when the object is still referenced but no
// longer alive in the scene, so callers need a single null check.
template <class T>
std::shared_ptr<T> Alive(const std::weak_ptr<T>& weak) {
    auto strong = weak.lock();
    return strong && Engine::Scene::IsAlive(strong) ? strong : nullptr;
}

// Length of a move between two placeholders.
constexpr float MoveDuration = 0.75f;
// Length of the change when the player has a single placeholder or an ordinary row, and of the
// scroll in ScrollToPlayer.
constexpr float RefreshDuration = 0.5f;

}  // namespace

// Both services may be absent: without the player manager the player's row gets empty name and
// picture ids, without audio the move is silent.
void LeaderboardView::Inject(Engine::Container::Injector& injector) {
    _player = injector.TryGet<Game::Player::PlayerManager>();
    _audio = injector.TryGet<Core::Interface::Audio::IAudioManager>();
}

void LeaderboardView::SetParts(const Parts& parts) {
    _scrollRect = parts.scrollRect;
    _listView = parts.listView;
    _playerView = parts.playerView;
    _placeChangeSound = parts.placeChangeSound;
    if (parts.scrollRect) {
        // The handler holds the view weakly, so the subscription does not keep it alive. Every
        // call with a scroll view adds a handler.
        std::weak_ptr<LeaderboardView> weak = SharedFromThis<LeaderboardView>();
        parts.scrollRect->OnValueChanged.Add([weak](Engine::Scene::Vec2 move) {
            if (auto self = Alive(weak)) self->OnScrolled(move);
        });
    }
}

LeaderboardView::Figures LeaderboardView::PlayerFigures() const {
    // Without an owner all figures are zero, so visual and actual place are equal and no move is
    // played.
    if (!_owner) return {};
    return {_owner->GetPlayerVisualPlace(_board), _owner->GetPlayerVisualScore(_board),
            _owner->GetPlayerActualPlace(_board), _owner->GetPlayerActualScore(_board)};
}

std::shared_ptr<Core::Rewards::Reward> LeaderboardView::RewardOf(std::int32_t place) const {
    auto reward = _owner ? _owner->GetReward(_board, place) : nullptr;
    return reward ? reward->Reward() : nullptr;
}

std::shared_ptr<LeaderboardUser> LeaderboardView::PlayerItem(std::int32_t place, std::int32_t score) const {
    auto user =
        _player
            ? std::make_shared<LeaderboardUser>(_player->Nickname(), _player->Avatar().Guid().value_or(""),
                                                _player->Frame().Guid().value_or(""), place, score)
            : std::make_shared<LeaderboardUser>(std::string(), std::string(), std::string(), place, score);
    // The mark by which AnimateChangePosition recognises the player among ordinary rows.
    user->IsPlayer = true;
    user->Reward = RewardOf(place);
    return user;
}

// Makes one item per known rival plus one or two placeholders for the player, then sorts them. Two
// placeholders appear only when the visual and actual places differ.
LeaderboardItems LeaderboardView::GenerateItems() const {
    LeaderboardItems items;
    // Offline before the first refresh, or a leaderboard without this board: no rivals, but
    // the player's row still stands at the place they last saw.
    const auto leaderboard = _owner ? _owner->GetLeaderboard() : nullptr;
    const auto* board = leaderboard ? leaderboard->GetBoard(_board) : nullptr;
    if (board) {
        const auto& scores = board->Scores();
        // Two more than the scores, for the player's placeholders.
        items.reserve(scores.size() + 2);
        const std::string ownID = _owner->PlayerID();
        std::int32_t place = 0;
        for (const auto& [id, score] : scores) {
            // Counted before anything is skipped, so rivals keep their real places: with a rival,
            // the player and another rival in the scores, the rivals get 1 and 3.
            ++place;
            // The player's own entry is left out, whichever of the two ids it carries, because the
            // placeholders stand for it.
            if (id == leaderboard->Player || id == ownID) continue;
            const auto* user = leaderboard->GetUser(id);
            if (!user) continue;
            auto item =
                std::make_shared<LeaderboardUser>(user->Nickname, user->Avatar, user->Frame, place, score);
            item->Reward = RewardOf(place);
            items.push_back(std::move(item));
        }
    }

    const auto figures = PlayerFigures();
    const auto visual = PlayerItem(figures.visualPlace, figures.visualScore);
    if (figures.visualPlace == figures.actualPlace) {
        items.push_back(std::make_shared<LeaderboardMock>(*visual, 0.f, true));
    } else {
        // A smaller number is a better place. Going from 8 to 5, the visible placeholder at 8 gets
        // 0.5 and the hidden one at 5 gets -0.5; going from 5 to 8 the signs swap.
        const bool up = figures.actualPlace < figures.visualPlace;
        items.push_back(std::make_shared<LeaderboardMock>(*visual, up ? 0.5f : -0.5f, true));
        const auto actual = PlayerItem(figures.actualPlace, figures.actualScore);
        items.push_back(std::make_shared<LeaderboardMock>(*actual, up ? -0.5f : 0.5f, false));
    }
    // Sorted before GenerateExtras so that an override sees the rows in order, and again after it
    // so that whatever it adds falls into place.
    SortLeaderboardItems(items);
    GenerateExtras(items);
    SortLeaderboardItems(items);
    return items;
}

Task<> LeaderboardView::Initialize(std::shared_ptr<const ILeaderboardOwner> owner, std::string board,
                                   CancellationToken token) {
    // Holds the view for the whole coroutine, across every co_await.
    auto self = SharedFromThis<LeaderboardView>();
    self->_owner = std::move(owner);
    self->_board = std::move(board);
    // Dropped before the list is respawned, so that a scroll meanwhile does not pin the floating
    // row to a placeholder of the previous board.
    self->_playerMock.reset();
    const auto items = self->GenerateItems();
    if (auto list = Alive(self->_listView)) co_await list->Spawn(items, token);
    if (auto row = Alive(self->_playerView)) {
        row->GetGameObject()->SetActive(false);
        const auto figures = self->PlayerFigures();
        // Declared as the base pointer on purpose: std::any matches the exact stored type, so a
        // pointer to LeaderboardUser inside it could not be read back as one to LeaderboardItem.
        std::shared_ptr<LeaderboardItem> item = self->PlayerItem(figures.visualPlace, figures.visualScore);
        co_await row->Initialize(std::any(std::move(item)), token);
    }
    // Cleared once more, as it may have been set during the awaits; a leftover would make the next
    // Animate only recentre instead of playing the change.
    self->_playerMock.reset();
}

std::pair<std::shared_ptr<LeaderboardMockView>, std::shared_ptr<LeaderboardMockView>>
LeaderboardView::Placeholders() const {
    std::shared_ptr<LeaderboardMockView> shown;
    std::shared_ptr<LeaderboardMockView> hidden;
    auto list = Alive(_listView);
    if (!list) return {};
    for (auto& view : list->ActiveInstances<LeaderboardMockView>()) {
        const auto mock = view->MockModel();
        // Active rows that have no placeholder model are passed over.
        if (!mock) continue;
        if (mock->Visible && !shown) shown = view;
        if (!mock->Visible && !hidden) hidden = view;
    }
    return {shown, hidden};
}

Task<> LeaderboardView::Animate(CancellationToken token) {
    auto self = SharedFromThis<LeaderboardView>();
    // Released when the animation ends, fails or is cancelled.
    Core::Common::InputBlock block(self);
    // A placeholder kept from an earlier run means the change has been played: the list just jumps
    // back to it, with no second count or sound.
    if (auto mock = Alive(std::weak_ptr<LeaderboardMockView>(self->_playerMock))) {
        co_await ScrollRectExtensions::ScrollToCenter(Alive(self->_scrollRect), mock->GetRectTransform(), 0.f,
                                                      Ease::Linear, token);
        co_return;
    }
    // Scrolling has to finish first, because the change starts the floating row at the position
    // the placeholder has on screen by then.
    co_await self->AnimateScrollPosition(token);
    co_await self->AnimateChangePosition(token);
}

Task<> LeaderboardView::AnimateScrollPosition(CancellationToken token) {
    auto self = SharedFromThis<LeaderboardView>();
    auto [shown, hidden] = self->Placeholders();
    auto scroll = Alive(self->_scrollRect);
    if (!shown && !hidden) {
        // With no placeholder there is nothing to centre on, so the list goes to a fixed position.
        if (scroll) scroll->SetVerticalNormalizedPosition(1.f);
        co_return;
    }
    // The list lays its rows out in the frame's render phase: centre once that has run.
    co_await Engine::Tasks::EndOfFrame(token);
    // The old place is preferred, since the move starts there. The row may have been destroyed
    // while waiting for the frame, hence the check before use.
    const auto& target = shown ? shown : hidden;
    if (!Engine::Scene::IsAlive(target)) co_return;
    co_await ScrollRectExtensions::ScrollToCenter(scroll, target->GetRectTransform(), 0.f, Ease::Linear,
                                                  token);
}

// Handles three cases. Without placeholders the player's ordinary row counts to the new figures;
// with both, the floating row travels from the old to the new one; with a single one, it settles
// there and counts.
Task<> LeaderboardView::AnimateChangePosition(CancellationToken token) {
    auto self = SharedFromThis<LeaderboardView>();
    const auto figures = self->PlayerFigures();
    const auto reward = self->_owner ? self->_owner->GetReward(self->_board, figures.actualPlace) : nullptr;
    auto [shown, hidden] = self->Placeholders();
    if (!shown && !hidden) {
        auto list = Alive(self->_listView);
        if (!list) co_return;
        for (auto& row : list->ActiveInstances<LeaderboardUserViewBase>()) {
            const auto user = row->UserModel();
            if (user && user->IsPlayer && user->Place == figures.actualPlace) {
                row->Refresh(figures.actualPlace, figures.actualScore, reward, RefreshDuration);
                break;
            }
        }
        co_return;
    }
    // The move needs the floating row; without one the list stays as generated.
    auto row = Alive(self->_playerView);
    if (!row) co_return;
    auto scroll = Alive(self->_scrollRect);
    const auto current = shown ? shown : hidden;
    // The placeholder keeps its height but hides its content, leaving a gap for the floating row
    // to cover. The row is positioned before it is switched on, so it does not show up at a stale
    // spot.
    current->SetInvisible();
    row->GetTransform()->SetPosition(current->GetTransform()->Position());
    row->GetGameObject()->SetActive(true);

    if (shown && hidden) {
        if (figures.visualPlace == figures.actualPlace) {
            self->_playerMock = shown;
            co_return;
        }
        row->Refresh(figures.actualPlace, figures.actualScore, reward, MoveDuration);
        // All parts run together: while the row travels, the old placeholder closes, the new one
        // opens and the list scrolls to the new one.
        std::vector<Task<>> together;
        together.push_back(self->AnimatePlayerChange(hidden->GetRectTransform(), row->GetRectTransform(),
                                                     MoveDuration, token));
        together.push_back(ScrollRectExtensions::ScrollToCenter(scroll, hidden->GetRectTransform(),
                                                                MoveDuration, Ease::Linear, token));
        together.push_back(shown->Hide(MoveDuration, token));
        together.push_back(hidden->Show(MoveDuration, token));
        together.push_back(row->PlayActive(token));
        co_await Engine::Tasks::WhenAll(std::move(together));
        // Set only now: while it is empty, OnScrolled returns early and does not pull the row away
        // from the tween as the list scrolls.
        self->_playerMock = hidden;
        co_return;
    }

    row->Refresh(figures.actualPlace, figures.actualScore, reward, RefreshDuration);
    // The usual path when the place has not changed, as GenerateItems then makes one placeholder.
    // The score may still differ: the row counts from 100 to 150, say, where it stands, and the
    // animation ends without waiting for that count.
    if (figures.visualPlace == figures.actualPlace) {
        self->_playerMock = current;
        co_return;
    }
    // Not awaited here, so the length of the clip does not hold up the end of the move.
    row->PlayActive(token).Forget();
    std::vector<Task<>> together;
    together.push_back(self->AnimatePlayerChange(current->GetRectTransform(), row->GetRectTransform(),
                                                 RefreshDuration, token));
    together.push_back(ScrollRectExtensions::ScrollToCenter(scroll, current->GetRectTransform(),
                                                            RefreshDuration, Ease::Linear, token));
    together.push_back(current->Show(RefreshDuration, token));
    co_await Engine::Tasks::WhenAll(std::move(together));
    self->_playerMock = current;
}

Task<> LeaderboardView::AnimatePlayerChange(std::shared_ptr<Engine::Scene::RectTransform> source,
                                            std::shared_ptr<Engine::Scene::RectTransform> target,
                                            float duration, CancellationToken token) {
    auto self = SharedFromThis<LeaderboardView>();
    // The row waits half the duration, then takes the full duration to travel. With 0.75 s the
    // sound comes at 0.375 s and the row arrives at about 1.125 s.
    co_await Engine::Tasks::Delay(duration * 0.5, token);
    if (self->_audio && self->_placeChangeSound.HasGuid())
        self->_audio->PlaySound(self->_placeChangeSound, {});
    if (!Engine::Scene::IsAlive(source) || !Engine::Scene::IsAlive(target)) co_return;
    // The start is fixed once while the end is read on every step. From 0 towards a source at -300
    // the row is at -150 halfway; if the source has shifted to -200 by the end, the row lands on
    // -200.
    const Engine::Scene::Vec3 start = target->Position();
    std::weak_ptr<Engine::Scene::RectTransform> weakSource = source;
    std::weak_ptr<Engine::Scene::RectTransform> weakTarget = target;
    // Shared by the tween's getter and setter, which outlive this scope's locals if the coroutine
    // ends early.
    auto ratio = std::make_shared<float>(0.f);
    auto tween = Engine::Tween::Tweens::To([ratio] { return *ratio; },
                                           [ratio, start, weakSource, weakTarget](float value) {
                                               *ratio = value;
                                               auto from = Alive(weakSource);
                                               auto to = Alive(weakTarget);
                                               if (!from || !to) return;
                                               const float r = std::clamp(value, 0.f, 1.f);
                                               // The source moves with the list: follow where it is now.
                                               to->SetPosition(start + (from->Position() - start) * r);
                                           },
                                           1.f, duration);
    co_await tween->AwaitCompletion(token);
}

// Runs unawaited and without a cancellation token; does nothing until an animation has set the
// placeholder.
void LeaderboardView::ScrollToPlayer() {
    auto scroll = Alive(_scrollRect);
    auto row = Alive(_playerView);
    auto mock = Alive(std::weak_ptr<LeaderboardMockView>(_playerMock));
    if (!scroll || !row || !mock) return;
    ScrollRectExtensions::ScrollToCenter(scroll, mock->GetRectTransform(), RefreshDuration, Ease::Linear)
        .Forget();
}

// Keeps the floating row on its placeholder, but stops it at the top or bottom of the viewport
// once the placeholder scrolls out. The scroll value itself is not used.
void LeaderboardView::OnScrolled(Engine::Scene::Vec2) {
    auto row = Alive(_playerView);
    auto mock = Alive(std::weak_ptr<LeaderboardMockView>(_playerMock));
    auto scroll = Alive(_scrollRect);
    if (!row || !mock || !scroll) return;
    auto viewport = scroll->Viewport();
    if (!viewport) return;
    const auto rect = viewport->GetRect();
    const Engine::Scene::Vec3 centre{rect.x + rect.width / 2.f, rect.y + rect.height / 2.f, 0.f};
    // Measured from the viewport's centre in its local space, so that one symmetric limit serves
    // both edges.
    Engine::Scene::Vec3 point = viewport->InverseTransformPoint(mock->GetTransform()->Position()) - centre;
    // Half the height left over by the row: a viewport of 1200 and a row of 200 give 500, so a
    // placeholder at 800 holds the row at 500. A row taller than the viewport gives 0, which keeps
    // the bounds of std::clamp in order.
    const float room = std::max(0.f, (rect.height - row->GetRectTransform()->Height()) / 2.f);
    point.y = std::clamp(point.y, -room, room);
    row->GetTransform()->SetPosition(viewport->TransformPoint(point + centre));
}

std::shared_ptr<LeaderboardListView> LeaderboardView::ListView() const {
    return Alive(_listView);
}

void LeaderboardView::OnDestroy() {
    // The only strong reference to a row kept here, so it is let go together with the owner.
    _playerMock.reset();
    _owner.reset();
}

}  // namespace Game::Leaderboards
