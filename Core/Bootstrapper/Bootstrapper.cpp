#include "Core/Bootstrapper/Bootstrapper.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Core/Bootstrapper/DebugConsoleHolder.h"
#include "Core/Common/Base/PayloadGenerator.h"
#include "Core/Common/Device/Constants.h"
#include "Core/Common/Device/Device.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/SignalEvent.h"
#include "Core/Interface/Diagnostics/IDiagnostics.h"
#include "Core/Interface/Diagnostics/ScopeGuard.h"
#include "Core/Interface/GameStarter/IGameStarter.h"
#include "Core/Interface/Setup/ISetupManager.h"
#include "Core/Interface/Setup/RequiredSetup.h"
#include "Engine/Container/Injector.h"
#include "Engine/Device/Display.h"
#include "Engine/Log/Log.h"
#include "Engine/Runtime/MainLoop.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Sdk/DeviceBridge.h"
#include "Engine/Tasks/Scheduler.h"
#include "Engine/Tween/Tweens.h"

namespace Core::Bootstrapper {

using Core::Common::Constants;
using Core::Common::Device;
using Core::Events::ApplicationEventSignal;
using Core::Interface::Diagnostics::ScopeGuard;

Bootstrapper::Bootstrapper() {
    // The engine may report these at any time; they are dropped until the dispatcher is in.
    auto& events = Engine::Runtime::MainLoop::Instance().Events();
    Watch(events.Pause, ApplicationEventSignal::PAUSE);
    Watch(events.Resume, ApplicationEventSignal::RESUME);
    Watch(events.Focus, ApplicationEventSignal::FOCUS);
    Watch(events.Unfocus, ApplicationEventSignal::UNFOCUS);
    Watch(events.Quit, ApplicationEventSignal::QUIT);
}

Bootstrapper::~Bootstrapper() {
    for (auto& [signal, handle] : _lifecycle) signal->Remove(handle);
}

void Bootstrapper::Watch(Engine::Runtime::Signal<>& signal, const char* type) {
    _lifecycle.emplace_back(&signal, signal.Add([this, type] {
        if (!IsDestroyed()) Send(type);
    }));
}

void Bootstrapper::Inject(Engine::Container::Injector& injector) {
    _dispatcher = injector.Get<Core::Events::EventDispatcher>();
    _starter = injector.Get<Core::Interface::GameStarter::IGameStarter>();
    _setupManager = injector.Get<Core::Interface::Setup::ISetupManager>();
    _diagnostics = injector.TryGet<Core::Interface::Diagnostics::IDiagnostics>();
    Send(ApplicationEventSignal::INITIAL);
}

void Bootstrapper::Send(const char* type) {
    if (_dispatcher) _dispatcher->Dispatch(Core::Events::SignalEvent(type));
}

int Bootstrapper::TargetFrameRate(float refreshRate) {
    const double whole = std::ceil(static_cast<double>(refreshRate));
    return whole > 60.0 ? static_cast<int>(whole) : 60;
}

Engine::Sdk::DeviceBridge& Bootstrapper::AndroidBridge() {
    static Engine::Sdk::DeviceBridge* bridge = new Engine::Sdk::DeviceBridge();
    return *bridge;
}

std::string Bootstrapper::StartInfoThread() {
    std::string session = Core::Common::PayloadGenerator::Generate();
    if (Constants::Editor() || !(Device::Android() || Device::Amazon())) return session;
    const std::string identity = "uid=" + Device::UserID() + ",sguid=" + session;
    AndroidBridge().RenameThreads("GmsDynamite", identity);
    AndroidBridge().RenameThreads("Binder", identity);
    return session;
}

void Bootstrapper::Awake() {
    Engine::Scene::DontDestroyOnLoad(GetGameObject());
    Engine::Runtime::Time::SetTargetFrameRate(TargetFrameRate(Engine::Device::Display::RefreshRate()));
    auto& lowMemory = Engine::Runtime::MainLoop::Instance().Events().LowMemory;
    _lifecycle.emplace_back(&lowMemory, lowMemory.Add([] {
        Engine::Log::Info("------------------------ LOW MEMORY ------------------------");
    }));
    // Log lines carry no stack traces here, the desktop never dims the screen on its own and
    // there is no physics simulation to stop: those engine settings have nothing to change.
    Engine::Tween::Tweens::SetSafeMode(!Constants::Debug());
    Engine::Tween::Tweens::SetCapacity(300, 100);
    Engine::Tasks::Scheduler::Main().SetLogForgottenCancellations(Constants::Editor() &&
                                                                  _propagateOperationCanceledException);
    if (!Constants::Editor() && (Constants::Debug() || Constants::Admin())) {
        auto console = Engine::Scene::GameObject::Create("DebugConsole");
        console->AddComponent<DebugConsoleHolder>();
        Engine::Scene::DontDestroyOnLoad(console);
    }
    _sessionGUID = StartInfoThread();
}

void Bootstrapper::Start() {
    if (_diagnostics) _diagnostics->SetTag("Game.SessionGUID", _sessionGUID);
    StartGame().Forget();
}

Engine::Tasks::Task<> Bootstrapper::StartGame() {
    auto self = SharedFromThis<Bootstrapper>();
    if (!_starter || !_setupManager)
        throw std::logic_error("The bootstrapper was started without being injected");
    auto starter = _starter;
    auto setupManager = _setupManager;

    ScopeGuard scope(_diagnostics ? _diagnostics->StartScope("Bootstrapper", "StartGame", "") : nullptr);
    {
        auto child = ScopeGuard::Child(scope.Scope(), "Enter");
        Engine::Tasks::Task<> enter = starter->Enter(child.Scope());
        co_await enter;
        self->Send(ApplicationEventSignal::STARTUP);
    }
    {
        auto child = ScopeGuard::Child(scope.Scope(), "RequiredSetup");
        Engine::Tasks::Task<> setup =
            setupManager->Setup(Core::Interface::Setup::RequiredSetup::ID_LIST(), child.Scope());
        co_await setup;
        self->Send(ApplicationEventSignal::SETUPED);
    }
    {
        auto child = ScopeGuard::Child(scope.Scope(), "Start");
        Engine::Tasks::Task<> start = starter->Start(child.Scope());
        co_await start;
        self->Send(ApplicationEventSignal::STARTED);
    }
}

}  // namespace Core::Bootstrapper
