#pragma once

#include <memory>
#include <string>

#include "Engine/Runtime/MainLoop.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace Engine::Window {

struct WindowOptions {
    std::string title = "Cleaner";
    int width = 540;
    int height = 960;
    bool resizable = true;
    // Hidden windows still render; used by screenshot tests and automation.
    bool hidden = false;
    // Software rendering (always used by SDL's offscreen driver).
    bool software = false;
    bool vsync = true;
};

// The desktop window that stands in for the phone's screen: portrait, resizable with its
// aspect kept. It pumps SDL events each frame into the input state and turns window
// events into the application lifecycle (minimise -> pause, restore -> resume, focus,
// close -> quit).
class Window {
public:
    // Opens the window; returns null (with the reason logged) when no video device works.
    static std::unique_ptr<Window> Open(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Handle() const { return _window; }
    SDL_Renderer* Renderer() const { return _renderer; }
    // Drawable size in pixels.
    int Width() const;
    int Height() const;
    // Display refresh rate in Hz (0 when unknown).
    float RefreshRate() const;
    const std::string& VideoDriver() const { return _driver; }

    // Pumps pending SDL events (also subscribed to the loop's PollEvents phase).
    void PumpEvents();
    void Present();
    bool CloseRequested() const { return _closeRequested; }

private:
    Window() = default;
    void Handle(const SDL_Event& event);
    void KeepAspect(int width, int height);

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    std::string _driver;
    float _aspect = 540.f / 960.f;
    bool _closeRequested = false;
    bool _minimized = false;
    bool _adjusting = false;
    Engine::Runtime::Subscription _pump;
};

// Whether SDL can open a video device here (a display, or the offscreen driver).
bool VideoAvailable();

}  // namespace Engine::Window
