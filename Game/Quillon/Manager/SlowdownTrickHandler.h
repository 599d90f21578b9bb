#pragma once

#include <functional>
#include <memory>

#include "Core/Interface/Audio/IAudioManager.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"
#include "Game/CoreKernel/Tricks/ITrickHandler.h"
#include "Game/Quillon/Manager/ITimeModifier.h"
#include "Game/Quillon/Manager/TimeModifierList.h"
#include "Game/Quillon/Model/TrickUseRestriction.h"

namespace Engine::Container {
class Container;
}

namespace Game::Quillon {

class QuillonGameContext;
class SlowdownTrickConfig;

// Runs the slowdown trick: while it runs, every time-trick-sensitive mechanic (bots,
// spawners, warning cells) ticks at the config's ratio and the trick cannot be started
// again. Always owned by a shared_ptr; the context and the modifier list belong to the
// level and outlive the level's cancellation token.
class SlowdownTrickHandler final : public ITimeModifier,
                                   public Game::CoreKernel::Tricks::ITrickHandler,
                                   public Engine::Container::IDisposable,
                                   public std::enable_shared_from_this<SlowdownTrickHandler> {
public:
    // The first slowdown configuration of the trick list, looked up on each use.
    using ConfigLookup = std::function<std::shared_ptr<const SlowdownTrickConfig>()>;

    // The audio manager may be null: the trick runs without its sound.
    SlowdownTrickHandler(QuillonGameContext& context, TimeModifierList& timeModifiers, ConfigLookup config,
                         std::shared_ptr<Core::Interface::Audio::IAudioManager> audioManager,
                         Engine::Tasks::CancellationToken levelToken);

    // The handler of a level scene: its settings come from the level's tricks manager, and
    // its timer ends when the scene's container is torn down. It keeps the level's context
    // and gameplay (which holds the modifier list) alive.
    static std::shared_ptr<SlowdownTrickHandler> ForLevel(Engine::Container::Container& level);
    // Lets the tricks installer of a level scene bind it.
    static void Register();

    // Starts the trick and answers true at once; the trick ends by its own timer, which
    // counts the engine's scaled frame time (it also runs while a window pauses the level)
    // and stops, touching nothing, when the level ends first.
    Engine::Tasks::Task<bool> Activate() override;
    void Deactivate() override {}
    void Dispose() override;

    bool CanApply(const Game::Interface::Quillon::ICellMechanic& mechanic) const override;
    float TimeScale() const override;

    const std::shared_ptr<TrickUseRestriction<SlowdownTrickHandler>>& Restriction() const {
        return _restriction;
    }

private:
    static Engine::Tasks::Task<> Countdown(std::weak_ptr<SlowdownTrickHandler> handler, double seconds,
                                           Engine::Tasks::CancellationToken token);
    void Release();

    QuillonGameContext& _context;
    TimeModifierList& _timeModifiers;
    ConfigLookup _config;
    std::shared_ptr<Core::Interface::Audio::IAudioManager> _audioManager;
    Engine::Tasks::CancellationToken _levelToken;
    std::shared_ptr<TrickUseRestriction<SlowdownTrickHandler>> _restriction =
        std::make_shared<TrickUseRestriction<SlowdownTrickHandler>>();
    // Set by ForLevel: the owners of the references above and the level's timer source.
    std::shared_ptr<void> _contextOwner;
    std::shared_ptr<void> _modifiersOwner;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _levelSource;
};

}  // namespace Game::Quillon
