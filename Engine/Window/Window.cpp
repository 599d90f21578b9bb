/*
 * Opens an SDL window with a renderer and turns SDL's event queue into engine input and lifecycle
 * events. Open builds everything in order and undoes its own steps on failure; on success it
 * subscribes PumpEvents to the main loop and routes the clipboard through SDL. Each frame
 * PumpEvents passes the queued events to Handle, which converts positions to lower-left pixels and
 * enqueues input or invokes a lifecycle event. The destructor first cuts the links from the loop
 * and the clipboard, then frees the SDL objects.
 */
#include "Engine/Window/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cmath>

#include "Engine/Device/Clipboard.h"
#include "Engine/Input/Input.h"
#include "Engine/Log/Log.h"
#include "Engine/Text/Utf8.h"
#include "Engine/Window/KeyMap.h"

namespace Engine::Window {

namespace {

using Engine::Input::InputEvent;

// Splits one SDL text event into a Text input event per code point, skipping bytes that don't
// decode. The loop has no increment of its own: it relies on DecodeNext to move i forward, for
// Invalid as well, or it would never end.
void EnqueueText(const char* text) {
    auto& input = Engine::Input::Input::Instance();
    std::string_view bytes(text);
    for (std::size_t i = 0; i < bytes.size();) {
        char32_t cp = Engine::Text::Utf8::DecodeNext(bytes, i);
        if (cp == Engine::Text::Utf8::Invalid) continue;
        InputEvent e = InputEvent::Make(InputEvent::Kind::Text);
        e.character = cp;
        input.Enqueue(e);
    }
}

}  // namespace

bool VideoAvailable() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // SDL counts subsystem starts, so this balances the probe's own start and leaves video running
    // if a window already uses it.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
    // Without this hint SDL also makes mouse events out of touches, and one finger would arrive
    // twice: as a finger and as the left button.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Engine::Log::Warning(fmt::format("[Window] No video device: {}", SDL_GetError()));
        return nullptr;
    }
    std::unique_ptr<Window> window(new Window());
    window->_driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // The requested size fixes the ratio that KeepAspect holds later; 540 by 960 gives 0.5625.
    window->_aspect = static_cast<float>(options.width) / static_cast<float>(options.height);
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.hidden) flags |= SDL_WINDOW_HIDDEN;
    window->_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       options.width, options.height, flags);
    if (!window->_window) {
        Engine::Log::Warning(fmt::format("[Window] Unable to open the window: {}", SDL_GetError()));
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // The offscreen and dummy drivers have no graphics device behind them, so the accelerated
    // attempt is skipped.
    bool software = options.software || window->_driver == "offscreen" || window->_driver == "dummy";
    if (!software) {
        Uint32 rflags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        window->_renderer = SDL_CreateRenderer(window->_window, -1, rflags);
    }
    // Reached both when software was chosen and when the accelerated renderer could not be
    // created.
    if (!window->_renderer)
        window->_renderer = SDL_CreateRenderer(window->_window, -1, SDL_RENDERER_SOFTWARE);
    if (!window->_renderer) {
        Engine::Log::Warning(fmt::format("[Window] Unable to create a renderer: {}", SDL_GetError()));
        SDL_DestroyWindow(window->_window);
        // Returning destroys the Window object, whose destructor would destroy the SDL window a
        // second time if the pointer were still set.
        window->_window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(window->_renderer, SDL_BLENDMODE_BLEND);
    // The callback holds a bare pointer, which is why the destructor drops the subscription before
    // anything else. The order value lies 10 below ApplyOrder so that events are queued before the
    // input state applies them, in the same frame.
    Window* raw = window.get();
    window->_pump = Engine::Runtime::MainLoop::Instance().Subscribe(
        Engine::Runtime::Phase::PollEvents, [raw] { raw->PumpEvents(); },
        Engine::Input::Input::ApplyOrder - 10);
    Engine::Input::Input::Instance().AttachToLoop();
    SDL_StartTextInput();
    // With a video device the system clipboard is SDL's.
    Engine::Device::Clipboard::SetBackend(
        {[] {
             // SDL hands over a buffer that the caller must free, so the text is copied first;
             // null reads as an empty string.
             char* text = SDL_GetClipboardText();
             std::string copy = text ? text : "";
             SDL_free(text);
             return copy;
         },
         [](const std::string& text) { SDL_SetClipboardText(text.c_str()); }});
    return window;
}

// The order matters: the subscription goes first so the loop can't call into a dying window, then
// the clipboard stops using SDL, and the renderer goes before the window it draws to.
Window::~Window() {
    _pump.Reset();
    Engine::Device::Clipboard::ResetBackend();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    // The video subsystem stays initialised: its drivers are loaded once per process,
    // and unloading them would hide their allocations from leak reports.
    if (_window) SDL_DestroyWindow(_window);
}

// Asks the renderer rather than the window, because on a high-DPI display the output has more
// pixels than the window has units.
int Window::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int Window::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

float Window::RefreshRate() const {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(_window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0.f;
    return static_cast<float>(mode.refresh_rate);
}

void Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
}

void Window::Present() {
    SDL_RenderPresent(_renderer);
}

// Lets the height lead and corrects the width. At a ratio of 0.5625, a resize to 600 by 1000 wants
// 562.5, rounded to 563, so the window becomes 563 by 1000. The size event that follows is within
// one pixel of the wanted width and ends the chain; _adjusting blocks re-entry during the call
// itself.
void Window::KeepAspect(int width, int height) {
    if (_adjusting || height <= 0) return;
    int wanted = static_cast<int>(std::lround(static_cast<float>(height) * _aspect));
    if (std::abs(wanted - width) <= 1) return;
    _adjusting = true;
    SDL_SetWindowSize(_window, wanted, height);
    _adjusting = false;
}

void Window::Handle(const SDL_Event& event) {
    auto& input = Engine::Input::Input::Instance();
    auto& life = Engine::Runtime::MainLoop::Instance().Events();
    int windowW = 1, windowH = 1;
    SDL_GetWindowSize(_window, &windowW, &windowH);
    // Mouse positions come in window units and are scaled to output pixels. With a 540 by 960
    // window and a 1080 by 1920 output both scales are 2, so a click at (100, 10) becomes (200,
    // 1900). The max keeps a zero-sized window from dividing by zero.
    float scaleX = static_cast<float>(Width()) / static_cast<float>(std::max(1, windowW));
    float scaleY = static_cast<float>(Height()) / static_cast<float>(std::max(1, windowH));
    // SDL reports from the top left; the game reads pixels from the lower left.
    auto toScreen = [&](float x, float y) {
        return Engine::Input::PointerPosition{x * scaleX, static_cast<float>(Height()) - y * scaleY};
    };
    switch (event.type) {
        case SDL_QUIT:
            // The flag is set before the listeners run, so they already see CloseRequested() as
            // true; the loop is asked to quit after them.
            _closeRequested = true;
            life.Quit.Invoke();
            Engine::Runtime::MainLoop::Instance().RequestQuit();
            break;
        case SDL_APP_LOWMEMORY:
            life.LowMemory.Invoke();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                    // Pause and Resume are kept in pairs by _minimized: a repeated minimise is
                    // ignored, and so is a shown or restored event with no minimise before it,
                    // such as the one for a newly shown window.
                    if (!_minimized) {
                        _minimized = true;
                        life.Pause.Invoke();
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    if (_minimized) {
                        _minimized = false;
                        life.Resume.Invoke();
                    }
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    life.Focus.Invoke();
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    life.Unfocus.Invoke();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    KeepAspect(event.window.data1, event.window.data2);
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
            // Auto-repeat is dropped, so a held key gives one press until its release.
            if (!event.key.repeat) input.Enqueue(InputEvent::KeyPress(MapKey(event.key.keysym.sym)));
            break;
        case SDL_KEYUP:
            input.Enqueue(InputEvent::KeyRelease(MapKey(event.key.keysym.sym)));
            break;
        case SDL_TEXTINPUT:
            EnqueueText(event.text.text);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Left is 0, right is 1, and the middle and any extra buttons share 2.
            int button = event.button.button == SDL_BUTTON_LEFT    ? 0
                         : event.button.button == SDL_BUTTON_RIGHT ? 1
                                                                   : 2;
            auto at = toScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            input.Enqueue(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::MousePress(at.x, at.y, button)
                                                            : InputEvent::MouseRelease(at.x, at.y, button));
            break;
        }
        case SDL_MOUSEMOTION: {
            auto at = toScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            input.Enqueue(InputEvent::MouseMoveTo(at.x, at.y));
            break;
        }
        case SDL_MOUSEWHEEL:
            input.Enqueue(InputEvent::Scroll(event.wheel.preciseY, event.wheel.preciseX));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            InputEvent e = InputEvent::Make(event.type == SDL_FINGERDOWN ? InputEvent::Kind::TouchDown
                                            : event.type == SDL_FINGERUP ? InputEvent::Kind::TouchUp
                                                                         : InputEvent::Kind::TouchMove);
            // Finger 0 is the mouse; real fingers follow it.
            e.fingerId = static_cast<int>(event.tfinger.fingerId % 1000) + 1;
            // Finger positions are fractions of the window from 0 to 1, so they are multiplied by
            // the output size and skip toScreen. A y of 0.25 on a 960 pixel output gives 960 *
            // 0.75 = 720 from the bottom.
            e.position = {event.tfinger.x * static_cast<float>(Width()),
                          static_cast<float>(Height()) * (1.f - event.tfinger.y)};
            input.Enqueue(e);
            break;
        }
        default:
            break;
    }
}

}  // namespace Engine::Window
