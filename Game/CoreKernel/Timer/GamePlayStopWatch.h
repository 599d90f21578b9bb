#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Advert/AdvertType.h"
#include "Engine/Tasks/Task.h"
#include "Game/Interface/GameFlow/IGamePlayStopWatch.h"

namespace Core::Interface::UI {
class IUILifecycle;
}
namespace Engine::Container {
class Injector;
}

namespace Game::CoreKernel::Timer {

// How long a level was actually played: game time from Begin to Crown, less the stretches in
// which a window, a full-screen ad or a lost focus held play. Pause requests nest; each
// release lands one frame late, so a window closing as another opens keeps the watch paused.
// Main thread only.
class GamePlayStopWatch final : public Core::Events::HandlesEvents<GamePlayStopWatch>,
                                public Game::Interface::GameFlow::IGamePlayStopWatch,
                                public std::enable_shared_from_this<GamePlayStopWatch> {
public:
    using Lifecycle = std::shared_ptr<Core::Interface::UI::IUILifecycle>;

    static void DeclareHandlers(Core::Events::HandlerTable<GamePlayStopWatch>& t);
    void Inject(Engine::Container::Injector&) {}

    float Elapsed() const override;
    void Begin() override;
    void Crown() override;
    void Pause() override;
    void Resume() override;

    bool IsPaused() const { return _pause; }
    bool IsCrowned() const { return _crown; }
    int OpenRequests() const { return _mutex; }

    void OnWindowShowInitiation(const Lifecycle& model);
    void OnWindowHideCompletion(const Lifecycle& model);
    void OnAdvertDisplay(Core::Interface::Advert::AdvertType type);
    void OnAdvertDisplayed(Core::Interface::Advert::AdvertType type);

private:
    // One shown window's open request, released by its hide completion event or, when that
    // event never comes (hidden during its show, destroyed while shown), by the end of its
    // hide completion phase.
    struct WindowHold {
        std::uint64_t id;
        std::weak_ptr<Core::Interface::UI::IUILifecycle> model;
    };

    static float Now();
    static Engine::Tasks::Task<> ReleaseNextFrame(std::weak_ptr<GamePlayStopWatch> self);
    static Engine::Tasks::Task<> ReleaseWhenHidden(std::weak_ptr<GamePlayStopWatch> self,
                                                   Engine::Tasks::Task<> hidden, std::uint64_t id);
    void Request();
    void DeferRelease();
    void Release();
    void Check();
    void ReleaseWindow(std::uint64_t id);

    float _beginTimestamp = 0.f;
    float _pauseTimestamp = 0.f;
    float _crownTimestamp = 0.f;
    bool _crown = false;
    int _mutex = 0;
    bool _pause = false;
    std::vector<WindowHold> _windows;
    std::uint64_t _nextWindow = 0;
};

}  // namespace Game::CoreKernel::Timer
