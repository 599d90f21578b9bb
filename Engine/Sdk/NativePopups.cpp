#include "Engine/Sdk/NativePopups.h"

#include <SDL.h>
#include <fmt/format.h>

#include "Engine/Log/Log.h"

namespace Engine::Sdk {

int NativePopups::ScriptedAnswer(const PopupRequest& request) {
    int answer = _defaultAnswer;
    if (!_answers.empty()) {
        answer = _answers.front();
        _answers.pop_front();
    }
    if (answer != Closed && (answer < 0 || answer >= static_cast<int>(request.buttons.size())))
        answer = Closed;
    std::string buttons;
    for (std::size_t i = 0; i < request.buttons.size(); ++i) buttons += (i ? ", " : "") + request.buttons[i];
    Engine::Log::Info(
        fmt::format("[NativePopup] {}: {} [{}] -> {}", request.title, request.message, buttons, answer));
    return answer;
}

void NativePopups::Show(PopupRequest request, std::function<void(int button)> done) {
    if (request.buttons.empty()) request.buttons.push_back("OK");
    _shown.push_back(request);
    int answer = Closed;
    bool shown = false;
    if (_window && !_headless) {
        std::vector<SDL_MessageBoxButtonData> buttons;
        for (std::size_t i = 0; i < request.buttons.size(); ++i) {
            Uint32 flags = 0;
            if (i == 0) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
            if (i + 1 == request.buttons.size()) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
            buttons.push_back({flags, static_cast<int>(i), request.buttons[i].c_str()});
        }
        SDL_MessageBoxData data{};
        data.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
        data.window = _window;
        data.title = request.title.c_str();
        data.message = request.message.c_str();
        data.numbuttons = static_cast<int>(buttons.size());
        data.buttons = buttons.data();
        int pressed = Closed;
        if (SDL_ShowMessageBox(&data, &pressed) == 0) {
            shown = true;
            answer = pressed;
        } else {
            Engine::Log::Warning(
                fmt::format("[NativePopup] No message box ({}): answering from the script", SDL_GetError()));
        }
    }
    if (!shown) answer = ScriptedAnswer(request);
    _callbacks.Post([answer, done = std::move(done)] {
        if (done) done(answer);
    });
}

}  // namespace Engine::Sdk
