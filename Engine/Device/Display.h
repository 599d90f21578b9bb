#pragma once

#include <optional>

namespace Engine::Device {

// A rectangle in screen pixels, origin at the lower left (as touches are).
struct ScreenRect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    bool operator==(const ScreenRect&) const = default;
};

// The screen as the game sees it. Headless defaults: a 540×960 portrait screen at 96 DPI
// and 60 Hz; the window layer sets the real values when it opens and on every resize.
// Screen is the game's drawing surface (the window's client area), display the monitor
// it is on. Thread-safe.
class Display {
public:
    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);

    // The monitor's resolution; the screen's size until the window layer sets one.
    static int DisplayWidth();
    static int DisplayHeight();
    static void SetDisplaySize(int width, int height);

    static float Dpi();
    static void SetDpi(float dpi);

    static float RefreshRate();
    static void SetRefreshRate(float hertz);

    // The area free of notches and rounded corners: the whole screen on the desktop,
    // unless a test or a simulated device sets one (none goes back to the whole screen).
    static ScreenRect SafeArea();
    static void SetSafeArea(std::optional<ScreenRect> area);

    // Back to the headless defaults (tests).
    static void Reset();
};

}  // namespace Engine::Device
