#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Container/IInjectable.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"

namespace Core::Events {
class EventDispatcher;
}
namespace Core::Interface::Diagnostics {
class IDiagnostics;
}
namespace Core::Interface::GameStarter {
class IGameStarter;
}
namespace Core::Interface::Setup {
class ISetupManager;
}
namespace Engine::Sdk {
class DeviceBridge;
}

namespace Core::Bootstrapper {

// The bootstrap scene's entry component; it survives every later scene load.
// - Injected: sends "ApplicationEventSignal.INITIAL".
// - Awake: process-wide engine settings (frame rate, tweening, task diagnostics, the log
//   console of debug and admin builds) and the session id.
// - First frame: tags "Game.SessionGUID" and starts the start sequence: the boot state
//   (then STARTUP), the required set-ups (then SETUPED), the first real state (then
//   STARTED). A failing step ends the sequence there and its error is logged.
// - Engine lifecycle: pause, resume, focus, unfocus and quit become the application events
//   of the same names once injected (dropped before); low memory is only logged.
class Bootstrapper final : public Engine::Scene::Component, public Engine::Container::IInjectable {
public:
    Bootstrapper();
    ~Bootstrapper() override;

    void Inject(Engine::Container::Injector& injector) override;

    // The larger of 60 and the refresh rate taken up to a whole number (59.94 Hz -> 60).
    static int TargetFrameRate(float refreshRate);
    // Makes the session id ("{guid}:{number:0000000000}") and, on a phone build, hands
    // "uid={user id},sguid={session id}" to the maker's thread-renaming utility.
    static std::string StartInfoThread();
    // The engine's bridge to the phone's OS that StartInfoThread calls.
    static Engine::Sdk::DeviceBridge& AndroidBridge();

    // Empty until the component wakes.
    const std::string& SessionGUID() const { return _sessionGUID; }

    // Inside the editor only: forgotten tasks then report their cancellations as errors.
    bool PropagateOperationCanceledException() const { return _propagateOperationCanceledException; }
    void SetPropagateOperationCanceledException(bool propagate) {
        _propagateOperationCanceledException = propagate;
    }

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Tasks::Task<> StartGame();
    void Send(const char* type);
    void Watch(Engine::Runtime::Signal<>& signal, const char* type);

    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<Core::Interface::GameStarter::IGameStarter> _starter;
    std::shared_ptr<Core::Interface::Setup::ISetupManager> _setupManager;
    std::shared_ptr<Core::Interface::Diagnostics::IDiagnostics> _diagnostics;
    std::string _sessionGUID;
    bool _propagateOperationCanceledException = false;
    std::vector<std::pair<Engine::Runtime::Signal<>*, Engine::Runtime::Signal<>::Handle>> _lifecycle;
};

}  // namespace Core::Bootstrapper
