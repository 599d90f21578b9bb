/*
 * Opens the running pass's offer on request, through a manager that is injected or set by hand.
 */
#include "Game/Battlepass/UI/BattlepassPurchaseHelper.h"

#include "Engine/Container/Injector.h"
#include "Engine/Tasks/Task.h"
#include "Game/Battlepass/BattlepassGlobalModel.h"

namespace Game::Battlepass {

void BattlepassPurchaseHelper::Inject(Engine::Container::Injector& injector) {
    _manager = injector.TryGet<BattlepassGlobalManager>();
}

Engine::Tasks::Task<> BattlepassPurchaseHelper::OnInitialize(Engine::Tasks::CancellationToken) {
    return Engine::Tasks::CompletedTask();
}

bool BattlepassPurchaseHelper::Display() {
    auto model = _manager ? _manager->Model() : nullptr;
    // A missing manager, a missing model and a null from ShowOffer all give false.
    return model && model->ShowOffer(_source) != nullptr;
}

}  // namespace Game::Battlepass
