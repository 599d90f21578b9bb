#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine::Device {

// The system clipboard. Headless it is a store inside the process; the window layer
// installs a backend that reaches the real clipboard. Thread-safe.
class Clipboard {
public:
    struct Backend {
        std::function<std::string()> get;
        std::function<void(const std::string&)> set;
    };

    static std::string Text();
    static void SetText(std::string_view text);

    // Replaces the in-process store; a backend missing either function is refused
    // (std::invalid_argument "Clipboard backend needs get and set").
    static void SetBackend(Backend backend);
    static void ResetBackend();
};

}  // namespace Engine::Device
