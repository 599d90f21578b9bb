/*
 * Activates and displays a pass's run, at production and again whenever a bound trigger fires.
 * Each route checks its own requirement list first. Bindings are keyed by the run pointer, so
 * OnProcessStart and OnProcessFinal must stay paired.
 */
#include "Game/Battlepass/TriggerBattlepassController.h"

namespace Game::Battlepass {

void TriggerBattlepassController::OnProduce(bool initial) {
    const auto* settings = Settings();
    if (!settings) return;
    if (settings->AutoPrepare && Passes(settings->PrepareRequirements)) Activate();
    // Comes after activation, so the display requirements are judged with the run already
    // activated if it could be.
    if (initial && settings->AutoDisplay && Passes(settings->DisplayRequirements)) Display();
}

void TriggerBattlepassController::OnProcessStart() {
    const auto* settings = Settings();
    if (!settings || !Model()) return;
    const void* run = BeginRunTarget();
    Bind(settings->PrepareTriggers, run, &TriggerBattlepassController::TryPrepare);
    Bind(settings->DisplayTriggers, run, &TriggerBattlepassController::TryDisplay);
}

void TriggerBattlepassController::OnProcessFinal() {
    const auto* settings = Settings();
    // Taken before the settings check, so the run target is ended even when there are no settings
    // to unbind.
    const void* run = EndRunTarget();
    if (!settings || !run) return;
    Unbind(settings->PrepareTriggers, run);
    Unbind(settings->DisplayTriggers, run);
}

void TriggerBattlepassController::TryPrepare(const TriggerData& entry) {
    const auto* settings = Settings();
    if (settings && Allows(entry, settings->PrepareRequirements)) Activate();
}

void TriggerBattlepassController::TryDisplay(const TriggerData& entry) {
    const auto* settings = Settings();
    if (settings && Allows(entry, settings->DisplayRequirements)) Display();
}

}  // namespace Game::Battlepass
