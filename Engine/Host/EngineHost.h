#pragma once

#include <memory>
#include <string>

#include "Engine/Runtime/MainLoop.h"

namespace Engine::Audio {
class AudioSystem;
}
namespace Engine::Net {
class HttpClient;
}
namespace Engine::Render {
class IRenderBackend;
}
namespace Engine::Window {
class Window;
}

namespace Engine::Host {

struct HostOptions {
    std::string title = "Cleaner";
    int width = 540;
    int height = 960;
    // No window and no sound device: frames are computed and drawn nowhere.
    bool headless = false;
    // A hidden window that still renders (screenshots under the dummy or offscreen driver).
    bool hiddenWindow = false;
    // Folder whose "catalog.json" lists the shipped assets; none when empty.
    std::string contentFolder;
};

// Brings the engine facilities up in their frame order and runs the loop: the window (or
// a headless backend), input, the render and UI systems, audio, the HTTP client and the
// asset catalog. One at a time; its end puts back the screen facts it found, so that a test
// process may make hosts of other sizes than the default screen.
class EngineHost {
public:
    static std::unique_ptr<EngineHost> Create(const HostOptions& options = {});
    ~EngineHost();
    EngineHost(const EngineHost&) = delete;
    EngineHost& operator=(const EngineHost&) = delete;

    bool Headless() const { return _window == nullptr; }
    Engine::Window::Window* GetWindow() const { return _window.get(); }
    const std::shared_ptr<Engine::Render::IRenderBackend>& Backend() const { return _backend; }
    const std::shared_ptr<Engine::Audio::AudioSystem>& Audio() const { return _audio; }
    const std::shared_ptr<Engine::Net::HttpClient>& Http() const { return _http; }

    // One frame with the given delta (headless runs step with a fixed delta).
    void Step(float dt = 1.f / 60.f);
    // Paced frames until quit is requested (window closed) or `maxFrames` ran (0: no limit).
    void Run(long maxFrames = 0);
    // Writes the next drawn frame to a PNG just before it is shown. The result of the
    // last request is in ScreenshotWritten (false where nothing is drawn).
    void RequestScreenshot(std::string path) { _screenshotPath = std::move(path); }
    bool ScreenshotWritten() const { return _screenshotWritten; }

private:
    EngineHost() = default;
    void Present();

    std::unique_ptr<Engine::Window::Window> _window;
    std::shared_ptr<Engine::Render::IRenderBackend> _backend;
    std::shared_ptr<Engine::Audio::AudioSystem> _audio;
    std::shared_ptr<Engine::Net::HttpClient> _http;
    Engine::Runtime::Subscription _httpPoll;
    Engine::Runtime::Subscription _present;
    std::string _screenshotPath;
    bool _screenshotWritten = false;
    // The screen and display as Create found them.
    struct ScreenFacts {
        int width = 0;
        int height = 0;
        int displayScreenWidth = 0;
        int displayScreenHeight = 0;
        float refreshRate = 0.f;
    };
    ScreenFacts _found;
};

}  // namespace Engine::Host
