#include "Engine/Device/Display.h"

#include <algorithm>
#include <mutex>

namespace Engine::Device {
namespace {

struct State {
    int screenWidth = 540;
    int screenHeight = 960;
    std::optional<int> displayWidth;
    std::optional<int> displayHeight;
    float dpi = 96.f;
    float refreshRate = 60.f;
    std::optional<ScreenRect> safeArea;
};

std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

State& Current() {
    static State state;
    return state;
}

}  // namespace

int Display::ScreenWidth() {
    std::lock_guard lock(Mutex());
    return Current().screenWidth;
}

int Display::ScreenHeight() {
    std::lock_guard lock(Mutex());
    return Current().screenHeight;
}

void Display::SetScreenSize(int width, int height) {
    std::lock_guard lock(Mutex());
    Current().screenWidth = std::max(width, 0);
    Current().screenHeight = std::max(height, 0);
}

int Display::DisplayWidth() {
    std::lock_guard lock(Mutex());
    return Current().displayWidth.value_or(Current().screenWidth);
}

int Display::DisplayHeight() {
    std::lock_guard lock(Mutex());
    return Current().displayHeight.value_or(Current().screenHeight);
}

void Display::SetDisplaySize(int width, int height) {
    std::lock_guard lock(Mutex());
    Current().displayWidth = std::max(width, 0);
    Current().displayHeight = std::max(height, 0);
}

float Display::Dpi() {
    std::lock_guard lock(Mutex());
    return Current().dpi;
}

void Display::SetDpi(float dpi) {
    std::lock_guard lock(Mutex());
    Current().dpi = dpi;
}

float Display::RefreshRate() {
    std::lock_guard lock(Mutex());
    return Current().refreshRate;
}

void Display::SetRefreshRate(float hertz) {
    std::lock_guard lock(Mutex());
    Current().refreshRate = hertz;
}

ScreenRect Display::SafeArea() {
    std::lock_guard lock(Mutex());
    const State& state = Current();
    if (state.safeArea) return *state.safeArea;
    return {0.f, 0.f, static_cast<float>(state.screenWidth), static_cast<float>(state.screenHeight)};
}

void Display::SetSafeArea(std::optional<ScreenRect> area) {
    std::lock_guard lock(Mutex());
    Current().safeArea = area;
}

void Display::Reset() {
    std::lock_guard lock(Mutex());
    Current() = State{};
}

}  // namespace Engine::Device
