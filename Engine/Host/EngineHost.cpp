/*
 * Builds the engine around one main loop and takes it down again. Create picks a window or
 * headless backend, takes the screen size from it, attaches the systems to the loop and subscribes
 * Present to the end of the frame. Step and Run then only drive the loop, which calls everything
 * attached. The systems are process-wide singletons, so the destructor resets them and restores
 * the screen facts saved at the start.
 */
#include "Engine/Host/EngineHost.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "Engine/Assets/AssetSystem.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Device/Display.h"
#include "Engine/Host/AssetLoaders.h"
#include "Engine/Input/Input.h"
#include "Engine/Log/Log.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Render/RenderBackend.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/SdlBackend.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/UISystem.h"
#include "Engine/Window/Window.h"

namespace Engine::Host {

std::unique_ptr<EngineHost> EngineHost::Create(const HostOptions& options) {
    std::unique_ptr<EngineHost> host(new EngineHost());
    // Read before anything below changes these values, since the destructor writes them back.
    host->_found = {Engine::Render::Screen::Width(), Engine::Render::Screen::Height(),
                    Engine::Device::Display::ScreenWidth(), Engine::Device::Display::ScreenHeight(),
                    Engine::Device::Display::RefreshRate()};
    auto& loop = Engine::Runtime::MainLoop::Instance();
    if (!options.headless) {
        Engine::Window::WindowOptions windowOptions;
        windowOptions.title = options.title;
        windowOptions.width = options.width;
        windowOptions.height = options.height;
        windowOptions.hidden = options.hiddenWindow;
        host->_window = Engine::Window::Window::Open(windowOptions);
        // A failed window is not fatal: the null pointer selects the headless path from here on,
        // also for audio.
        if (!host->_window) Engine::Log::Warning("[Host] No window could be opened: running headless");
    }
    if (host->_window) {
        host->_backend = std::make_shared<Engine::Render::SdlBackend>(host->_window->Renderer());
        float refresh = host->_window->RefreshRate();
        // A rate of zero or less tells nothing, so the display keeps the rate it had.
        if (refresh > 0.f) Engine::Device::Display::SetRefreshRate(refresh);
    } else {
        host->_backend = std::make_shared<Engine::Render::HeadlessBackend>(options.width, options.height);
    }
    // The size comes from the backend, not the options, as a window may differ from what was asked
    // for. Screen and Display each keep a copy, so both must be set.
    Engine::Render::Screen::SetSize(host->_backend->Width(), host->_backend->Height());
    Engine::Device::Display::SetScreenSize(host->_backend->Width(), host->_backend->Height());

    Engine::Input::Input::Instance().AttachToLoop();
    Engine::Scene::SceneManager::Instance().AttachToLoop();
    auto& render = Engine::Render::RenderSystem::Instance();
    render.SetBackend(host->_backend);
    render.AttachToLoop();
    Engine::UI::UISystem::Instance().Attach();
    host->_audio = Engine::Audio::AudioSystem::CreateDefault(host->_window == nullptr);
    auto& assets = Engine::Assets::AssetSystem::Instance();
    // The loaders are in place before the bundle is loaded, so its assets find their kinds known.
    RegisterDefaultLoaders(assets);
    if (!options.contentFolder.empty()) {
        std::string error;
        if (!assets.LoadBundle(options.contentFolder, &error))
            Engine::Log::Warning(fmt::format("[Host] No content catalog: {}", error));
    }
    host->_http = Engine::Net::HttpClient::Create();
    host->_httpPoll = host->_http->AttachTo(loop);
    // The callback holds a bare pointer to the host, which is why the destructor drops this
    // subscription before all else.
    host->_present = loop.Subscribe(
        Engine::Runtime::Phase::EndOfFrame, [raw = host.get()] { raw->Present(); }, 1000);
    Engine::Log::Info(fmt::format("[Host] {} {}x{}", host->_window ? "Window" : "Headless",
                                  host->_backend->Width(), host->_backend->Height()));
    return host;
}

EngineHost::~EngineHost() {
    // The loop outlives the host, so its callbacks into the host and the HTTP client go first. The
    // window goes last, because the SDL backend was built on its renderer.
    _present.Reset();
    _httpPoll.Reset();
    if (_http) _http->CancelAll();
    Engine::UI::UISystem::Instance().Reset();
    Engine::Render::RenderSystem::Instance().Reset();
    Engine::Assets::AssetSystem::Instance().Reset();
    _audio.reset();
    _backend.reset();
    _window.reset();
    Engine::Render::Screen::SetSize(_found.width, _found.height);
    Engine::Device::Display::SetScreenSize(_found.displayScreenWidth, _found.displayScreenHeight);
    Engine::Device::Display::SetRefreshRate(_found.refreshRate);
}

void EngineHost::Present() {
    if (!_screenshotPath.empty()) {
        // Written before the window shows the frame. The path is cleared even on failure, so each
        // request gets one attempt.
        _screenshotWritten = _backend && _backend->WriteFramePng(_screenshotPath);
        if (_screenshotWritten) Engine::Log::Info(fmt::format("[Host] Frame written to {}", _screenshotPath));
        _screenshotPath.clear();
    }
    if (_window) _window->Present();
}

void EngineHost::Step(float dt) {
    Engine::Runtime::MainLoop::Instance().RunFrame(dt);
}

void EngineHost::Run(long maxFrames) {
    using Clock = std::chrono::steady_clock;
    auto& loop = Engine::Runtime::MainLoop::Instance();
    auto last = Clock::now();
    // Quit is checked before each frame, so a request made earlier means that no frame runs.
    for (long frame = 0; !loop.QuitRequested() && (maxFrames == 0 || frame < maxFrames); ++frame) {
        auto start = Clock::now();
        // Limits the step after a stall: a pause of 3 seconds advances the game by 0.25 seconds.
        float dt = std::min(0.25f, std::chrono::duration<float>(start - last).count());
        last = start;
        // The first frame has no earlier one to measure from and would get a delta near zero, so
        // it takes a nominal 1/60.
        loop.RunFrame(frame == 0 ? 1.f / 60.f : dt);
        if (_window) {
            // The floor of 1 keeps the division below valid for a rate of zero or less.
            int fps = std::max(1, Engine::Runtime::Time::TargetFrameRate());
            auto budget = std::chrono::duration<double>(1.0 / fps);
            auto spent = Clock::now() - start;
            // At 60 frames a second the budget is about 16.7 ms, so a frame that took 5 ms sleeps
            // for about 11.7 ms. Headless runs skip the wait and go at full speed.
            if (spent < budget) std::this_thread::sleep_for(budget - spent);
        }
    }
}

}  // namespace Engine::Host
