/*
 * Opens a pass's screen as a queued action, then suspends until the screen has hidden or the token
 * cancels the wait.
 */
#include "Game/Battlepass/BattlepassDisplayAction.h"

#include "Core/Interface/UI/IUILifecycle.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tasks/WithCancellation.h"
#include "Game/Battlepass/BattlepassModel.h"

namespace Game::Battlepass {

Engine::Tasks::Task<> BattlepassDisplayAction::OnExecute(Engine::Tasks::CancellationToken token) {
    auto self = shared_from_this();
    if (!_battlepass || _battlepass->IsExpired() || _battlepass->Status() != BattlepassStatus::Active)
        throw Engine::Tasks::OperationCanceledException();
    auto screen = _battlepass->Show(_source);
    // With no screen there is nothing to wait for, so the action ends normally, not cancelled.
    if (!screen) co_return;
    auto hidden = screen->HideCompletion();
    co_await Engine::Tasks::WithCancellation(hidden, token);
}

}  // namespace Game::Battlepass
