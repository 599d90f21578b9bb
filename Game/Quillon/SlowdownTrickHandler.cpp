/*
 * Slows sensitive mechanics for a limited time. Activate adds a use restriction and a time
 * modifier, then starts a detached countdown that takes both away through Release. The config is
 * looked up again on each TimeScale call, not kept from the start.
 */
#include "Game/Quillon/SlowdownTrickHandler.h"

#include "Engine/Tasks/Awaitables.h"
#include "Game/Interface/Quillon/CellMechanicProperty.h"
#include "Game/Quillon/QuillonGameContext.h"

namespace Game::Quillon {

SlowdownTrickHandler::SlowdownTrickHandler(
    QuillonGameContext& context, TimeModifierList& timeModifiers, ConfigLookup config,
    std::shared_ptr<Core::Interface::Audio::IAudioManager> audioManager,
    Engine::Tasks::CancellationToken levelToken)
    : _context(context),
      _timeModifiers(timeModifiers),
      _config(std::move(config)),
      _audioManager(std::move(audioManager)),
      _levelToken(std::move(levelToken)) {}

Engine::Tasks::Task<bool> SlowdownTrickHandler::Activate() {
    const auto config = _config ? _config() : nullptr;
    _context.AddRestriction(_restriction);
    if (config && config->UseSound && _audioManager) _audioManager->PlaySound(*config->UseSound, _levelToken);
    _timeModifiers.Add(shared_from_this());
    // Without a config the countdown is zero and TimeScale gives 1, so the trick passes with no
    // slowdown.
    const double seconds = config ? static_cast<double>(config->Duration) : 0.0;
    // The weak pointer keeps the timer from prolonging the handler's life.
    Countdown(weak_from_this(), seconds, _levelToken).Forget();
    return Engine::Tasks::FromResult(true);
}

bool SlowdownTrickHandler::CanApply(const Game::Interface::Quillon::ICellMechanic& mechanic) const {
    return mechanic.HasProperty(Game::Interface::Quillon::CellMechanicProperty::TimeTrickSensitive);
}

float SlowdownTrickHandler::TimeScale() const {
    const auto config = _config ? _config() : nullptr;
    return config ? config->Ratio : 1.f;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param) a coroutine keeps its arguments by value
Engine::Tasks::Task<> SlowdownTrickHandler::Countdown(std::weak_ptr<SlowdownTrickHandler> handler,
                                                      double seconds,
                                                      Engine::Tasks::CancellationToken token) {
    // A cancelled wait must not reach Release, which uses references to objects of the level.
    co_await Engine::Tasks::Delay(seconds, token);
    if (auto self = handler.lock()) self->Release();
}

// Undoes both additions of Activate; leaving the restriction would block the trick button for the
// rest of the level.
void SlowdownTrickHandler::Release() {
    _timeModifiers.Remove(this);
    _context.RemoveRestriction(_restriction);
}

}  // namespace Game::Quillon
