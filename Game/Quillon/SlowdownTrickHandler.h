#pragma once

#include <functional>
#include <memory>

#include "Core/Interface/Audio/IAudioManager.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Quillon/ITimeModifier.h"
#include "Game/Quillon/SlowdownTrickConfig.h"
#include "Game/Quillon/TimeModifierList.h"
#include "Game/Quillon/TrickUseRestriction.h"

namespace Game::Quillon {

class QuillonGameContext;

// Runs the slowdown trick: while it runs, every time-trick-sensitive mechanic (bots,
// spawners, warning cells) ticks at the config's ratio and the trick cannot be started
// again. Always owned by a shared_ptr; the context and the modifier list belong to the
// level and outlive the level's cancellation token.
class SlowdownTrickHandler final : public ITimeModifier,
                                   public std::enable_shared_from_this<SlowdownTrickHandler> {
public:
    // The first slowdown configuration of the trick list, looked up on each use.
    using ConfigLookup = std::function<std::shared_ptr<const SlowdownTrickConfig>()>;

    // The audio manager may be null: the trick runs without its sound.
    SlowdownTrickHandler(QuillonGameContext& context, TimeModifierList& timeModifiers, ConfigLookup config,
                         std::shared_ptr<Core::Interface::Audio::IAudioManager> audioManager,
                         Engine::Tasks::CancellationToken levelToken);

    // Starts the trick and answers true at once; the trick ends by its own timer, which
    // counts the engine's scaled frame time (it also runs while a window pauses the level)
    // and stops, touching nothing, when the level ends first.
    Engine::Tasks::Task<bool> Activate();
    void Deactivate() {}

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
};

}  // namespace Game::Quillon
