/*
 * Shows the player's league row and refreshes it after transactions. Initialization fills the row
 * once; afterwards each handled transaction starts an independent task that plays an animation,
 * waits and fills the row again. Both paths build a new user from the injected data, so the row
 * depends on no state kept between refreshes. The row and the module can be destroyed during a
 * wait, and are therefore checked again after it.
 */
#include "Game/Tournaments/Leagues/UI/LeaguesPlaceholderView.h"

#include <any>
#include <limits>

#include "Core/Events/HandlerTable.h"
#include "Core/Items/TransactionEvent.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/Leaderboards/View/LeaderboardItem.h"
#include "Game/Leaderboards/View/LeaderboardUserView.h"
#include "Game/Tournaments/Leagues/LeaguesModel.h"

namespace Game::Tournaments::Leagues {

namespace {

const int ActiveHash = Engine::Animation::Animator::StringToHash(LeaguesPlaceholderView::ActiveState);

}  // namespace

// The order matters most without a live animator: UpdateState then reads the score with no delay,
// and running before the score handler would show the old one.
void LeaguesPlaceholderView::DeclareHandlers(Core::Events::HandlerTable<LeaguesPlaceholderView>& t) {
    t.On(Core::Items::TransactionEvent::COMPLETE, &LeaguesPlaceholderView::OnTransaction,
         std::numeric_limits<int>::max());
}

// Locking alone is not enough, because a destroyed scene object can still be held by a shared
// pointer somewhere. Callers get either a live row or null.
std::shared_ptr<Game::Leaderboards::LeaderboardUserView> LeaguesPlaceholderView::Row() const {
    auto row = _row.lock();
    return row && Engine::Scene::IsAlive(row) ? row : nullptr;
}

std::shared_ptr<Game::Leaderboards::LeaderboardUser> LeaguesPlaceholderView::UserOf(
    const LeaguePlaceholderInjection& injection) {
    const auto& leagues = injection.Leagues;
    auto user = std::make_shared<Game::Leaderboards::LeaderboardUser>(
        injection.Nickname, injection.Avatar, injection.Frame, leagues ? leagues->PlayerActualPlace() : 0,
        leagues ? leagues->PlayerActualScore() : 0);
    user->IsPlayer = true;
    return user;
}

// Without a row or injected data the filling is skipped, but the base initialization still runs.
Engine::Tasks::Task<> LeaguesPlaceholderView::OnInitialize(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<LeaguesPlaceholderView>();
    if (auto row = self->Row(); row && self->Injection()) {
        // The variable is typed as a pointer to the base item because std::any is read back by its
        // exact type. A pointer to the derived user would be a different type to the reader.
        std::shared_ptr<Game::Leaderboards::LeaderboardItem> user = UserOf(*self->Injection());
        co_await row->Initialize(std::any(std::move(user)), token);
    }
    co_await self->UIModule<>::OnInitialize(token);
}

void LeaguesPlaceholderView::OnTransaction() {
    UpdateState(DestroyCancellationToken()).Forget();
}

// Overlapping runs each keep their own wait. With the default delay of 1 second, transactions at 0
// and 0.4 seconds redraw the row at about 1 and 1.4 seconds.
Engine::Tasks::Task<> LeaguesPlaceholderView::UpdateState(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<LeaguesPlaceholderView>();
    auto animator = self->GetGameObject()->GetComponent<Engine::Animation::Animator>();
    // The delay belongs to the animation, so with no live animator the row is redrawn without
    // waiting.
    if (animator && Engine::Scene::IsAlive(animator)) {
        animator->Play(ActiveHash, 0, 0.f);
        co_await Engine::Tasks::Delay(self->_delayUpdate, token);
    }
    // A wait ended by the module's destruction has thrown before this point.
    auto row = self->Row();
    if (!row || !self->Injection() || !Engine::Scene::IsAlive(self)) co_return;
    std::shared_ptr<Game::Leaderboards::LeaderboardItem> user = UserOf(*self->Injection());
    // The pictures load in the background.
    row->Initialize(std::any(std::move(user)), self->DestroyCancellationToken()).Forget();
}

// A hidden module is inactive but not killed. Only destruction makes the method below return true.
bool LeaguesPlaceholderView::IsListenerActive() const {
    return Engine::Scene::IsAlive(this) && Owner().ActiveInHierarchy();
}

bool LeaguesPlaceholderView::IsListenerKilled() const {
    return !Engine::Scene::IsAlive(this);
}

}  // namespace Game::Tournaments::Leagues
