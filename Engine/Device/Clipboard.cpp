#include "Engine/Device/Clipboard.h"

#include <mutex>
#include <optional>
#include <stdexcept>

namespace Engine::Device {
namespace {

struct State {
    std::mutex mutex;
    std::string text;
    std::optional<Clipboard::Backend> backend;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

std::string Clipboard::Text() {
    State& state = Current();
    std::unique_lock lock(state.mutex);
    if (state.backend) {
        auto get = state.backend->get;
        lock.unlock();
        return get();
    }
    return state.text;
}

void Clipboard::SetText(std::string_view text) {
    State& state = Current();
    std::unique_lock lock(state.mutex);
    if (state.backend) {
        auto set = state.backend->set;
        lock.unlock();
        set(std::string(text));
        return;
    }
    state.text = std::string(text);
}

void Clipboard::SetBackend(Backend backend) {
    if (!backend.get || !backend.set) throw std::invalid_argument("Clipboard backend needs get and set");
    State& state = Current();
    std::lock_guard lock(state.mutex);
    state.backend = std::move(backend);
}

void Clipboard::ResetBackend() {
    State& state = Current();
    std::lock_guard lock(state.mutex);
    state.backend.reset();
}

}  // namespace Engine::Device
