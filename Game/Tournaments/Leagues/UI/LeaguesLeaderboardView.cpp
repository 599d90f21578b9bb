/*
 * Adds podium rows and promotion and demotion markers to a league's list of rows, and animates the
 * podium when the player's place changes. The rows are prepared first: a podium row may carry a
 * second user, the one it turns into. The animation later finds such a row by that second user's
 * place, so both halves must agree on what the old (visual) and new (actual) places mean. The
 * demotion swap plays before the base class moves the player's row, and the promotion swap after
 * it. The list view at the end picks the template that fits the model type.
 */
#include "Game/Tournaments/Leagues/UI/LeaguesLeaderboardView.h"

#include <algorithm>

#include "Core/Interface/Audio/IAudioManager.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/Leaderboards/ILeaderboardOwner.h"
#include "Game/Tournaments/Leagues/ILeaguesLadder.h"
#include "Game/Tournaments/Leagues/UI/LeaguesLeaderboardItems.h"
#include "Game/Tournaments/Leagues/UI/LeaguesRowViews.h"

namespace Game::Tournaments::Leagues {

using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;
using Game::Leaderboards::LeaderboardItem;
using Game::Leaderboards::LeaderboardItems;
using Game::Leaderboards::LeaderboardMock;
using Game::Leaderboards::LeaderboardUser;

namespace {

// Compares pointers, not contents. A null item, meaning no placeholder was found, gives -1 as long
// as the list holds no null entry.
std::ptrdiff_t IndexOf(const LeaderboardItems& items, const std::shared_ptr<LeaderboardItem>& item) {
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? -1 : found - items.begin();
}

}  // namespace

// Leaders go first because they work on the first _topAmount indices. A marker inserted before
// that would take up one of those indices and push a user off the podium.
void LeaguesLeaderboardView::GenerateExtras(LeaderboardItems& items) const {
    GenerateLeaders(items);
    GenerateChanges(items);
}

// Turns the top rows into podium rows. When the player enters, leaves or moves within the podium,
// the rows concerned get two users: the one shown first and the one shown after the swap. Without
// an owner both places are 0, hence equal, and just the plain podium rows are made.
void LeaguesLeaderboardView::GenerateLeaders(LeaderboardItems& items) const {
    const auto& owner = Owner();
    const std::int32_t visual = owner ? owner->GetPlayerVisualPlace(Board()) : 0;
    const std::int32_t actual = owner ? owner->GetPlayerActualPlace(Board()) : 0;
    // A move wholly below the podium is left as it is: with a top of 3, going from 8 to 5 changes
    // nothing here, while 5 to 2 or 2 to 5 does.
    if (visual != actual && (_topAmount >= visual || _topAmount >= actual)) {
        std::shared_ptr<LeaderboardItem> atVisual;
        std::shared_ptr<LeaderboardItem> atActual;
        // The visible placeholder marks the old place and the hidden one the new place. The first
        // of each kind counts.
        for (const auto& item : items) {
            auto mock = std::dynamic_pointer_cast<LeaderboardMock>(item);
            if (!mock) continue;
            if (mock->Visible && !atVisual) atVisual = item;
            if (!mock->Visible && !atActual) atActual = item;
        }
        const auto v = IndexOf(items, atVisual);
        const auto a = IndexOf(items, atActual);
        const auto size = static_cast<std::ptrdiff_t>(items.size());
        // Example with a top of 3 and a move from 3 to 1: the list hidden, A, B, visible has a = 0
        // and v = 3. Index 0 becomes A turning into the player, index 2 becomes the player turning
        // into B, and index 3 is erased. That leaves three rows, and the loop below makes A a
        // plain podium row.
        if (v >= 0 && a >= 0) {
            if (_topAmount >= actual) {
                // The row of the new place first shows its neighbour towards the old place.
                const auto next = a < v ? a + 1 : a - 1;
                auto neighbour = next >= 0 && next < size
                                     ? std::dynamic_pointer_cast<LeaderboardUser>(items[next])
                                     : nullptr;
                if (neighbour)
                    items[a] = std::make_shared<LeaderboardLeagueLeader>(
                        *neighbour, std::static_pointer_cast<LeaderboardUser>(atActual));
            }
            if (_topAmount >= visual) {
                // The row next to the old place, towards the new one, first shows the player.
                const auto next = v < a ? v + 1 : v - 1;
                // At either end of the list there may be no neighbour, and then no row is
                // replaced.
                if (next >= 0 && next < size) {
                    auto replaced = std::dynamic_pointer_cast<LeaderboardUser>(items[next]);
                    items[next] = std::make_shared<LeaderboardLeagueLeader>(
                        *std::static_pointer_cast<LeaderboardUser>(atVisual), std::move(replaced));
                }
            }
            // Erasing comes last, since v and a are indices into the list as it was. Replacing an
            // entry does not shift them, but removing one would.
            std::erase(items, atVisual);
        }
    }
    // A negative top is raised to 0 before the cast, which would otherwise turn it into a huge
    // unsigned number. A short list limits the podium to its own length.
    const auto podium =
        std::min<std::size_t>(items.size(), static_cast<std::size_t>(std::max(0, _topAmount)));
    for (std::size_t i = 0; i < podium; ++i) {
        // Rows prepared above keep the user they turn into. Wrapping them again would lose it.
        if (std::dynamic_pointer_cast<LeaderboardLeagueLeader>(items[i])) continue;
        if (auto user = std::dynamic_pointer_cast<LeaderboardUser>(items[i]))
            items[i] = std::make_shared<LeaderboardLeagueLeader>(*user, nullptr);
    }
}

// Inserts a marker below the row at the promotion place and another below the row at the demotion
// place. An owner that is not a league ladder gets no markers, and a place that no row has gets
// none either.
void LeaguesLeaderboardView::GenerateChanges(LeaderboardItems& items) const {
    const auto leagues = std::dynamic_pointer_cast<const ILeaguesLadder>(Owner());
    if (!leagues) return;
    struct Marker {
        std::int32_t place;
        const char* state;
        bool placed = false;
    };
    Marker markers[] = {{leagues->Promotion(), LeaderboardLeagueChange::PROMOTION},
                        {leagues->Demotion(), LeaderboardLeagueChange::DEMOTION}};
    // From the end, so that the marker follows the last row of its place (the player's
    // placeholder beside a rival of the same place).
    for (auto i = static_cast<std::ptrdiff_t>(items.size()) - 1; i >= 0; --i) {
        auto user = std::dynamic_pointer_cast<LeaderboardUser>(items[static_cast<std::size_t>(i)]);
        if (!user) continue;
        for (auto& marker : markers) {
            // The flag keeps a marker to one insertion, so the upper row of a shared place does
            // not get a second one.
            if (marker.placed || user->Place != marker.place) continue;
            marker.placed = true;
            items.insert(items.begin() + i + 1,
                         std::make_shared<LeaderboardLeagueChange>(marker.place, marker.state));
        }
    }
}

// Searches by the user a row will show, not the one it shows now. Plain podium rows have no second
// user and are passed over.
std::shared_ptr<LeaderboardLeagueLeaderView> LeaguesLeaderboardView::PodiumRowTurningInto(
    std::int32_t place) const {
    auto list = ListView();
    if (!list) return nullptr;
    for (auto& row : list->ActiveInstances<LeaderboardLeagueLeaderView>()) {
        auto leader = row->LeaderModel();
        if (leader && leader->NewUser && leader->NewUser->Place == place) return row;
    }
    return nullptr;
}

// The three steps wait for one another: the old podium place is handed over, the row travels, then
// the new podium place is taken. The shared pointer keeps the view alive across the waits, which a
// bare this would not.
Task<> LeaguesLeaderboardView::AnimateChangePosition(CancellationToken token) {
    auto self = SharedFromThis<LeaguesLeaderboardView>();
    co_await self->AnimateLeaderDemotion(token);
    co_await self->LeaderboardView::AnimateChangePosition(token);
    co_await self->AnimateLeaderPromotion(token);
}

// Plays when the old place was on the podium. The row to find is the one whose next user now
// stands at the player's old place. With a top of 3, a move from 2 to 5 plays this and no
// promotion, 5 to 2 the reverse, and 3 to 1 both.
Task<> LeaguesLeaderboardView::AnimateLeaderDemotion(CancellationToken token) {
    auto self = SharedFromThis<LeaguesLeaderboardView>();
    const auto& owner = self->Owner();
    if (!owner) co_return;
    const std::int32_t visual = owner->GetPlayerVisualPlace(self->Board());
    const std::int32_t actual = owner->GetPlayerActualPlace(self->Board());
    if (self->_topAmount == 0 || visual == actual || self->_topAmount < visual) co_return;
    auto row = self->PodiumRowTurningInto(visual);
    if (!row) co_return;
    co_await Engine::Tasks::Delay(PodiumDelay, token);
    // The row can be destroyed during the delay, so it is checked again before it is used.
    if (Engine::Scene::IsAlive(row)) co_await row->PlayDemotion(token);
}

// The counterpart for the new place, where the row's next user is the player. The places are read
// afresh after the row has moved, so the owner must still report two different places at that
// point, or no promotion plays.
Task<> LeaguesLeaderboardView::AnimateLeaderPromotion(CancellationToken token) {
    auto self = SharedFromThis<LeaguesLeaderboardView>();
    const auto& owner = self->Owner();
    if (!owner) co_return;
    const std::int32_t visual = owner->GetPlayerVisualPlace(self->Board());
    const std::int32_t actual = owner->GetPlayerActualPlace(self->Board());
    if (self->_topAmount == 0 || visual == actual || self->_topAmount < actual) co_return;
    auto row = self->PodiumRowTurningInto(actual);
    if (!row) co_return;
    co_await Engine::Tasks::Delay(PodiumDelay, token);
    if (!Engine::Scene::IsAlive(row)) co_return;
    // The sound is optional and starts together with the animation. It comes after the check
    // above, so a destroyed row makes no sound.
    if (self->Audio() && self->_topPromotionSound.HasGuid())
        self->Audio()->PlaySound(self->_topPromotionSound, {});
    co_await row->PlayPromotion(token);
}

// Podium rows and markers are recognised by model type before the base list is asked. Other models
// keep the base list's choice.
Core::Common::TemplateReference LeaguesLeaderboardListView::GetAssetReference(
    std::size_t index, const std::shared_ptr<LeaderboardItem>& model) const {
    if (std::dynamic_pointer_cast<LeaderboardLeagueLeader>(model)) return _leaderReference;
    if (std::dynamic_pointer_cast<LeaderboardLeagueChange>(model)) return _changeReference;
    return LeaderboardListView::GetAssetReference(index, model);
}

}  // namespace Game::Tournaments::Leagues
