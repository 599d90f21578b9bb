/*
 * Offers test buttons that fail in different ways, and forwards remote crash-report settings to
 * the options configuration. Each UPDATE event reaches OnRemoteConfigUpdate through the handler
 * table; it looks the config up and passes it, or null, to UpdateConfig. The buttons use neither
 * collaborator, so they also work on a default-constructed manager.
 */
#include "Core/Diagnostics/DiagnosticsManager.h"

#include <cstdlib>
#include <stdexcept>

#include "Core/Admin/Button.h"
#include "Core/Admin/CheatList.h"
#include "Core/RemoteConfig/RemoteConfigEvent.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/Task.h"

namespace Core::Diagnostics {

namespace {

using Core::Admin::Button;
using Core::Admin::CheatAction;

// Throws one call below the button's lambda, whereas "Exception" throws in the lambda itself.
[[noreturn]] void ThrowSyncException() {
    throw std::runtime_error("SyncException");
}

// Fails after 100 ms of scaled game time; nobody awaits it, so the task library reports it.
Engine::Tasks::Task<> ThrowAsyncException() {
    co_await Engine::Tasks::Delay(0.1);
    throw std::runtime_error("AsyncException");
}

}  // namespace

void DiagnosticsManager::Inject(Engine::Container::Injector& injector) {
    _configuration = injector.Get<ICrashReportOptionsConfiguration>();
    _repository = injector.TryGet<Core::Interface::RemoteConfig::IRemoteConfigRepository>();
}

void DiagnosticsManager::DeclareHandlers(Core::Events::HandlerTable<DiagnosticsManager>& table) {
    table.On(Core::RemoteConfig::RemoteConfigEvent::UPDATE, &DiagnosticsManager::OnRemoteConfigUpdate);
}

std::vector<Core::Admin::CheatList> DiagnosticsManager::Cheats() {
    // The lambdas that only abort or throw spell out CheatAction, since a body without a return
    // statement would be deduced as void.
    std::vector<std::shared_ptr<Core::Admin::CheatItem>> buttons{
        std::make_shared<Button>("Error",
                                 [] {
                                     Engine::Log::Error(TestError);
                                     return CheatAction::Hide;
                                 }),
        std::make_shared<Button>("Crash", []() -> CheatAction { std::abort(); }),
        std::make_shared<Button>("Exception",
                                 []() -> CheatAction { throw std::runtime_error("TestException"); }),
        std::make_shared<Button>("Sync Exception", []() -> CheatAction { ThrowSyncException(); }),
        std::make_shared<Button>("Async Exception",
                                 [] {
                                     // The exception comes after Execute has returned, so a try
                                     // block around the button cannot catch it.
                                     ThrowAsyncException().Forget();
                                     return CheatAction::None;
                                 }),
    };
    return {Core::Admin::CheatList("Debug", std::move(buttons), 0)};
}

void DiagnosticsManager::OnRemoteConfigUpdate() {
    if (!_configuration) return;
    if (!_repository) {
        _configuration->UpdateConfig(nullptr);
        return;
    }
    std::shared_ptr<CrashReportConfig> config;
    // The result needs no check: with nothing under the key config stays null, which asks for the
    // built-in config.
    _repository->TryGet(_configuration->ConfigID(), config);
    _configuration->UpdateConfig(std::move(config));
}

}  // namespace Core::Diagnostics
