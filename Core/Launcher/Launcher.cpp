/*
 * Runs the start-up sequence as one coroutine: Start sets Launch going, which logs, prepares the
 * assets, loads the bootstrap scene and then removes its own object. Each step has a child scope
 * inside one outer diagnostics scope. Exceptions from the asset and scene steps are caught and
 * logged, so control still reaches the clean-up at the end.
 */
#include "Core/Launcher/Launcher.h"

#include <exception>
#include <utility>

#include <fmt/format.h>

#include "Core/Common/Device/Device.h"
#include "Core/Interface/Diagnostics/DiagnosticsAPI.h"
#include "Core/Interface/Diagnostics/ScopeGuard.h"
#include "Engine/Log/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Text/TextUtil.h"

namespace Core::Launcher {

using Core::Interface::Diagnostics::DiagnosticsAPI;
using Core::Interface::Diagnostics::ScopeGuard;

namespace {

// The outcome is not inspected, but a failure is not silent either.
void LogFailure(const char* step, const std::exception_ptr& error) {
    Engine::Log::Error(
        fmt::format("[Launcher] {}: {}", step, Engine::Text::DescribeException(error, "unknown error")));
}

}  // namespace

std::string Launcher::StartLine(const std::string& version, const std::string& userId) {
    return "[Launcher] Start! Version: " + version + ", UserID: " + userId;
}

void Launcher::Start() {
    // Returns without waiting for the sequence; nothing awaits the task.
    Launch().Forget();
}

Engine::Tasks::Task<> Launcher::Launch() {
    // This reference lives in the coroutine frame and keeps the component's memory valid across
    // every suspension below.
    auto self = SharedFromThis<Launcher>();
    co_await Engine::Tasks::EndOfFrame();

    Engine::Log::Info(StartLine(Core::Common::Device::Version(), Core::Common::Device::UserID()));
    // Must come before the load: single mode closes the open scenes, and this object would go with
    // them.
    Engine::Scene::DontDestroyOnLoad(self->GetGameObject());
    ScopeGuard scope(DiagnosticsAPI::StartScope("Launcher", "Launcher", ""));

    {
        auto child = ScopeGuard::Child(scope.Scope(), "AssetSystem.Initialize");
        // Without an initializer the step does nothing, but its child scope is still opened and
        // closed.
        if (self->_initializeAssets) {
            std::exception_ptr error;
            try {
                // The call itself is inside the try as well, so an initializer that throws before
                // returning a task is handled the same way.
                Engine::Tasks::Task<> initialize = self->_initializeAssets();
                co_await initialize;
            } catch (...) {
                error = std::current_exception();
            }
            if (error) LogFailure("AssetSystem.Initialize", error);
        }
    }
    {
        auto child = ScopeGuard::Child(scope.Scope(), "Bootstrapper.LoadSceneAsync");
        std::exception_ptr error;
        try {
            Engine::Scene::LoadSceneParameters parameters;
            parameters.mode = Engine::Scene::LoadSceneMode::Single;
            parameters.activateOnLoad = true;
            parameters.priority = 100;
            auto load =
                Engine::Scene::SceneManager::Instance().LoadSceneTask(self->_bootstrapper, parameters);
            co_await load;
        } catch (...) {
            error = std::current_exception();
        }
        if (error) LogFailure("Bootstrapper.LoadSceneAsync", error);
    }
    {
        auto child = ScopeGuard::Child(scope.Scope(), "Splashscreen.WaitForEndOfFrame");
        co_await Engine::Tasks::EndOfFrame();
    }
    // Ends the outer scope after its children have closed and before the object is destroyed.
    scope.Dispose();
    Engine::Scene::Destroy(self->GetGameObject());
}

}  // namespace Core::Launcher
