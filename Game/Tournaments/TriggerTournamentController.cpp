/*
 * Moves a run through prepare, qualify and display, first in OnProduce and again when a bound
 * trigger fires. The bindings made at process start are dropped at process end under the same run
 * key.
 */
#include "Game/Tournaments/TriggerTournamentController.h"

#include "Game/Tournaments/TournamentModel.h"

namespace Game::Tournaments {

void TriggerTournamentController::OnProduce(bool initial) {
    const auto* settings = Settings();
    if (!settings) return;
    // Prepare goes first because a run is initiated before it is activated; each step's
    // requirements are checked just before that step.
    if (settings->AutoPrepare && Passes(settings->PrepareRequirements)) Prepare();
    if (settings->AutoQualify && Passes(settings->QualifyRequirements)) Qualify();
    // A run that is not initial is not opened here, though its display triggers can still open it.
    if (settings->AutoDisplay && Passes(settings->DisplayRequirements) && initial) Display();
}

void TriggerTournamentController::OnProcessStart() {
    const auto* settings = Settings();
    if (!settings || !Model()) return;
    const void* run = BeginRunTarget();
    Bind(settings->PrepareTriggers, run, &TriggerTournamentController::TryPrepare);
    Bind(settings->QualifyTriggers, run, &TriggerTournamentController::TryQualify);
    Bind(settings->DisplayTriggers, run, &TriggerTournamentController::TryDisplay);
}

void TriggerTournamentController::OnProcessFinal() {
    const auto* settings = Settings();
    // Ended ahead of the checks, so that null settings do not leave the run target open.
    const void* run = EndRunTarget();
    if (!settings || !run) return;
    Unbind(settings->PrepareTriggers, run);
    Unbind(settings->QualifyTriggers, run);
    Unbind(settings->DisplayTriggers, run);
}

void TriggerTournamentController::TryPrepare(const TriggerData& entry) {
    const auto* settings = Settings();
    if (settings && Allows(entry, settings->PrepareRequirements)) Prepare();
}

void TriggerTournamentController::TryQualify(const TriggerData& entry) {
    const auto* settings = Settings();
    if (settings && Allows(entry, settings->QualifyRequirements)) Qualify();
}

void TriggerTournamentController::TryDisplay(const TriggerData& entry) {
    const auto* settings = Settings();
    if (settings && Allows(entry, settings->DisplayRequirements)) Display();
}

}  // namespace Game::Tournaments
