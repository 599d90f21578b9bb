#pragma once

// Native popups.
// The real SDK: shows the platform's own modal dialog (title, message, up to three
// buttons) above the game and reports which button the player pressed.
// The stand-in: with a window it shows an SDL message box over it (modal: the frame
// waits for the answer, as the platform dialog holds the app); headless, or when the
// message box can not be shown (offscreen video), it logs the popup and answers with the
// scripted answer (button 0 unless told otherwise). The answer arrives on the main thread
// on a later frame.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Sdk/MainThreadQueue.h"

struct SDL_Window;

namespace Engine::Sdk {

struct PopupRequest {
    std::string title;
    std::string message;
    // Left to right; none gives one "OK" button.
    std::vector<std::string> buttons;
};

class NativePopups {
public:
    // The index of the pressed button, or this when the popup was closed without one.
    static constexpr int Closed = -1;

    explicit NativePopups(SDL_Window* window = nullptr) : _window(window) {}
    NativePopups(const NativePopups&) = delete;
    NativePopups& operator=(const NativePopups&) = delete;

    void SetWindow(SDL_Window* window) { _window = window; }
    SDL_Window* Window() const { return _window; }
    // Always answer from the script, even with a window (automation runs).
    void SetHeadless(bool headless) { _headless = headless; }

    void Show(PopupRequest request, std::function<void(int button)> done);
    const std::vector<PopupRequest>& Shown() const { return _shown; }

    // Script: answers of the next popups in order, then the default.
    void ScriptAnswer(int button) { _answers.push_back(button); }
    void SetDefaultAnswer(int button) { _defaultAnswer = button; }

private:
    int ScriptedAnswer(const PopupRequest& request);

    MainThreadQueue _callbacks;
    SDL_Window* _window = nullptr;
    bool _headless = false;
    std::deque<int> _answers;
    int _defaultAnswer = 0;
    std::vector<PopupRequest> _shown;
};

}  // namespace Engine::Sdk
