#pragma once

#include <memory>
#include <vector>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Container/ITickable.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Tasks/Task.h"
#include "Game/Interface/Quillon/IQuillonTimeManager.h"

namespace Core::Events {
class EventDispatcher;
}
namespace Core::Interface::UI {
class IUILifecycle;
}
namespace Engine::Container {
class Injector;
}

namespace Game::Quillon {

class QuillonGameContext;

// The level's clock: while the level runs it adds each frame's time to the level's time
// passed, raises OnGameTick and ends the level at its time-out. It stands still before the
// start, after the time-out, while any window is shown and while a countdown holds it.
// Main thread only.
class QuillonTimeManager final : public Core::Events::HandlesEvents<QuillonTimeManager>,
                                 public Game::Interface::Quillon::IQuillonTimeManager,
                                 public Engine::Container::ITickable,
                                 public Engine::Container::IDisposable {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<QuillonTimeManager>& t);
    void Inject(Engine::Container::Injector& injector);

    // One frame of the engine's delta time.
    void Tick() override;
    void Dispose() override;

    // Raised with the tick's length in seconds, in subscription order.
    Engine::Runtime::Signal<float>& OnGameTick() override { return _onGameTick; }
    // Holds (true) or releases the clock around a countdown.
    void SetPause(bool waiting) { _waiting = waiting; }
    void SetWaiting(bool waiting) override { SetPause(waiting); }
    float ReviveTimeAmount() const;

    bool IsStarted() const { return _started; }
    bool IsPaused() const { return _paused; }
    bool IsWaiting() const { return _waiting; }

    void OnGameStart();
    void OnRevive();
    void OnGameContinue();
    void OnWindowOpening(const std::shared_ptr<Core::Interface::UI::IUILifecycle>& model);
    void OnWindowClosed(const std::shared_ptr<Core::Interface::UI::IUILifecycle>& model);

    // Runs one tick of the given length, as Tick does with the frame's.
    void Advance(float seconds);

private:
    struct Blocker {
        std::shared_ptr<Core::Interface::UI::IUILifecycle> model;
        Engine::Tasks::Task<> hideCompletion;
    };

    // A window whose hide completion ended without its event (hidden during its show,
    // destroyed while shown) would otherwise hold the clock for ever.
    void DropEndedWindows();
    void RecomputePause() { _paused = !_windowBlockers.empty(); }

    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<QuillonGameContext> _context;
    Engine::Runtime::Signal<float> _onGameTick;
    std::vector<Blocker> _windowBlockers;
    bool _started = false;
    bool _paused = false;
    bool _waiting = false;
};

}  // namespace Game::Quillon
