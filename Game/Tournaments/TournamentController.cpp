/*
 * Carries one tournament run through its phases: Phases awaits the model's phase waits in turn and
 * sends an event after each step, while Prepare and Qualify push the model over the first two
 * transitions.
 */
#include "Game/Tournaments/TournamentController.h"

#include "Game/Tournaments/TournamentFactory.h"
#include "Game/Tournaments/TournamentModel.h"

namespace Game::Tournaments {

void TournamentController::Prepare() {
    if (Model() && Model()->Status() == TournamentStatus::Unknown) Model()->Initiate();
}

void TournamentController::Qualify() {
    if (Model() && Model()->Status() == TournamentStatus::Initial) Model()->Activate();
}

void TournamentController::Cleanup() {
    // The local pointer keeps the model at hand for the erase and the event that follow its
    // cancellation.
    auto model = Model();
    if (!model) return;
    model->Destroy();
    if (Profile()) Profile()->Erase(model->Record());
    Send(TournamentEvent::DESTROYED, model);
}

Engine::Tasks::Task<> TournamentController::Phases(std::shared_ptr<TournamentModel> model) {
    // Keeps the controller alive while the coroutine is suspended.
    auto self = shared_from_this();
    Send(TournamentEvent::INSTANCED, model);
    // With a restored status of Active, the first two waits are skipped and the run stops at
    // Completion.
    if (model->Status() < TournamentStatus::Initial) co_await model->Initiation();
    Send(TournamentEvent::INITIATED, model);
    if (model->Status() < TournamentStatus::Active) co_await model->Activation();
    Send(TournamentEvent::ACTIVATED, model);
    if (model->Status() < TournamentStatus::Result) co_await model->Completion();
    Send(TournamentEvent::COMPLETED, model);
    if (model->Status() < TournamentStatus::Fulfill) co_await model->Conclusion();
    Send(TournamentEvent::CONCLUDED, model);
}

}  // namespace Game::Tournaments
