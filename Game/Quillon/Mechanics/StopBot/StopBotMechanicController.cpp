/*
 * Runs the bot freeze: an activation adds the controller to the level's time modifiers, Tick
 * counts the time down and Deactivate takes it out again.
 */
#include "Game/Quillon/Mechanics/StopBot/StopBotMechanicController.h"

#include "Game/Quillon/Mechanics/StopBot/IStopBotSensitive.h"

namespace Game::Quillon {

bool StopBotMechanicController::CanApply(const Game::Interface::Quillon::ICellMechanic& mechanic) const {
    const auto* sensitive = dynamic_cast<const IStopBotSensitive*>(&mechanic);
    return sensitive != nullptr && sensitive->IsSensitive();
}

void StopBotMechanicController::ActivateBooster(StopBotMechanic& booster) {
    // Ending a running freeze first keeps the modifier from being added twice; listeners then get
    // false before the new true.
    Deactivate();
    _isActive = true;
    _duration = static_cast<float>(booster.Duration());
    if (_host.Add) _host.Add(shared_from_this());
    _onFreezeChanged.Invoke(true);
    booster.ActivateMechanic();
}

void StopBotMechanicController::Tick(float delta) {
    BoosterMechanicController<StopBotMechanic>::Tick(delta);
    if (!_isActive) return;
    _duration -= delta;
    // With a duration of 5 and ticks of 0.5, the tenth tick reaches 0 and ends the freeze.
    if (_duration <= 0.f) Deactivate();
}

void StopBotMechanicController::Deactivate() {
    // The modifier list may hold the last reference.
    const auto keep = weak_from_this().lock();
    if (_host.Remove) _host.Remove(this);
    // Read before the flag is cleared, so false is signalled only when a freeze was running.
    const bool wasActive = _isActive;
    _isActive = false;
    if (wasActive) _onFreezeChanged.Invoke(false);
}

}  // namespace Game::Quillon
