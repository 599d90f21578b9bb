/*
 * Displays the offer and keeps the queue action running until the window has hidden or the token
 * cancels the wait; without a lifecycle it ends at once.
 */
#include "Game/Offers/OfferDisplayAction.h"

#include "Core/Interface/UI/IUILifecycle.h"
#include "Engine/Tasks/WithCancellation.h"
#include "Game/Offers/OfferModel.h"

namespace Game::Offers {

Engine::Tasks::Task<> OfferDisplayAction::OnExecute(Engine::Tasks::CancellationToken token) {
    // Held in the coroutine so the action outlives the suspension below.
    auto self = shared_from_this();
    auto lifecycle = _offer ? _offer->Display(_source) : nullptr;
    if (!lifecycle) co_return;
    auto closed = lifecycle->HideCompletion();
    co_await Engine::Tasks::WithCancellation(closed, token);
}

}  // namespace Game::Offers
