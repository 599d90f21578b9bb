/*
 * Slows time-sensitive mechanics for a configured duration. Activate adds a use restriction to the
 * context and the handler to the modifier list, whose scale computation then asks CanApply and
 * TimeScale; Countdown waits and calls Release, which takes both out again. ForLevel builds a
 * handler that owns what its references point to, and Dispose gives up that ownership after
 * cancelling the timer.
 */
#include "Game/Quillon/Manager/SlowdownTrickHandler.h"

#include "Engine/Container/Container.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/CoreKernel/Tricks/TrickHandlerTypes.h"
#include "Game/CoreKernel/Tricks/TricksManager.h"
#include "Game/Interface/Quillon/CellMechanicProperty.h"
#include "Game/Quillon/Config/SlowdownTrickConfig.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"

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

std::shared_ptr<SlowdownTrickHandler> SlowdownTrickHandler::ForLevel(Engine::Container::Container& level) {
    const auto context = level.Resolve<QuillonGameContext>();
    const auto gameplay = level.Resolve<QuillonGameplayManager>();
    // The tricks manager takes its handlers while it is made: it is looked up at the first use.
    struct Lookup {
        // Weak, because the container keeps the handler as a single and a strong reference here
        // would close a cycle.
        std::weak_ptr<Engine::Container::Container> scene;
        std::weak_ptr<Game::CoreKernel::Tricks::TricksManager> tricks;
    };
    auto lookup = std::make_shared<Lookup>(Lookup{level.weak_from_this(), {}});
    auto source = std::make_shared<Engine::Tasks::CancellationTokenSource>();
    auto handler = std::make_shared<SlowdownTrickHandler>(
        *context, gameplay->TimeModifiers(),
        [lookup]() -> std::shared_ptr<const SlowdownTrickConfig> {
            auto tricks = lookup->tricks.lock();
            if (!tricks) {
                const auto scene = lookup->scene.lock();
                tricks = scene ? scene->TryResolve<Game::CoreKernel::Tricks::TricksManager>() : nullptr;
                // Kept for later calls; being weak, an expired manager is looked up again on the
                // next use.
                lookup->tricks = tricks;
            }
            return tricks ? tricks->GetConfig<SlowdownTrickConfig>() : nullptr;
        },
        level.TryResolve<Core::Interface::Audio::IAudioManager>(), source->Token());
    // The handler itself stores plain references to the context and the list, so it needs these
    // owners to keep them valid.
    handler->_contextOwner = context;
    handler->_modifiersOwner = gameplay;
    handler->_levelSource = std::move(source);
    return handler;
}

void SlowdownTrickHandler::Register() {
    Game::CoreKernel::Tricks::TrickHandlerTypes::Add(
        typeid(SlowdownTrickHandler), [](Engine::Container::Container& c) {
            c.Bind<SlowdownTrickHandler, Game::CoreKernel::Tricks::ITrickHandler>()
                .FromFactory([](Engine::Container::Container& level) { return ForLevel(level); })
                .AsSingle()
                .NonLazy();
        });
}

void SlowdownTrickHandler::Dispose() {
    // Cancelled first, so that the countdown does not release a second time later.
    if (_levelSource) _levelSource->Cancel();
    if (!_modifiersOwner) return;
    // A level's own handler lets go of its level: a running trick's modifier entry would
    // otherwise keep the gameplay and this handler alive through each other.
    Release();
    // Dropped only after Release, which still works through references into the objects these
    // owners keep alive.
    _modifiersOwner.reset();
    _contextOwner.reset();
}

Engine::Tasks::Task<bool> SlowdownTrickHandler::Activate() {
    const auto config = _config ? _config() : nullptr;
    // The restriction keeps out a second start: two entries of this handler would multiply,
    // turning a ratio of 0.5 into 0.25.
    _context.AddRestriction(_restriction);
    if (config && config->UseSound && _audioManager) _audioManager->PlaySound(*config->UseSound, _levelToken);
    _timeModifiers.Add(shared_from_this());
    // Without a configuration the trick lasts 0 seconds and TimeScale answers 1, so nothing is
    // slowed.
    const double seconds = config ? static_cast<double>(config->Duration) : 0.0;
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

// Static and given a weak pointer, so that a waiting timer does not keep the handler alive.
Engine::Tasks::Task<> SlowdownTrickHandler::Countdown(std::weak_ptr<SlowdownTrickHandler> handler,
                                                      double seconds,
                                                      Engine::Tasks::CancellationToken token) {
    co_await Engine::Tasks::Delay(seconds, token);
    // The locked pointer holds the handler through Release, where leaving the list may drop the
    // last other reference.
    if (auto self = handler.lock()) self->Release();
}

void SlowdownTrickHandler::Release() {
    _timeModifiers.Remove(this);
    _context.RemoveRestriction(_restriction);
}

}  // namespace Game::Quillon
