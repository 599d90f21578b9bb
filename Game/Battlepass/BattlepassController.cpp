/*
 * Starts a pass's model and reports its progress: a coroutine waits for each phase the model has
 * not yet reached, then sends the matching event.
 */
#include "Game/Battlepass/BattlepassController.h"

namespace Game::Battlepass {

void BattlepassController::Activate() {
    if (Model() && Model()->Status() == BattlepassStatus::Unknown) Model()->Activate();
}

void BattlepassController::OnMade(BattlepassModel& model, bool created) {
    if (created) model.OnProduce();
}

Engine::Tasks::Task<> BattlepassController::Phases(std::shared_ptr<BattlepassModel> model) {
    // Keeps the controller alive while the coroutine is suspended.
    auto self = shared_from_this();
    Send(BattlepassEvent::INSTANCED, model);
    // A model already at Result skips this wait and the next, then still waits for its conclusion.
    if (model->Status() < BattlepassStatus::Active) co_await model->Activation();
    // A pass completed before it ran moves on without having been active.
    if (model->Record()->IsActivated()) Send(BattlepassEvent::ACTIVATED, model);
    if (model->Status() < BattlepassStatus::Result) co_await model->Completion();
    Send(BattlepassEvent::COMPLETED, model);
    if (model->Status() < BattlepassStatus::Fulfill) co_await model->Conclusion();
    Send(BattlepassEvent::CONCLUDED, model);
}

}  // namespace Game::Battlepass
