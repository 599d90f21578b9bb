#pragma once

#include "Engine/Scene/Math.h"

namespace Engine::Render {

// The screen the game draws on: the window's drawable size on the desktop.
class Screen {
public:
    static int Width() { return _width; }
    static int Height() { return _height; }
    static float Dpi() { return _dpi; }
    // In pixels from the lower left; the whole screen on the desktop.
    static Engine::Scene::Rect SafeArea() {
        return _safeArea.width > 0
                   ? _safeArea
                   : Engine::Scene::Rect{0.f, 0.f, static_cast<float>(_width), static_cast<float>(_height)};
    }
    static void SetSize(int width, int height) {
        _width = width > 0 ? width : 1;
        _height = height > 0 ? height : 1;
    }
    static void SetDpi(float dpi) { _dpi = dpi; }
    static void SetSafeArea(Engine::Scene::Rect area) { _safeArea = area; }
    static void Reset() {
        _width = 1080;
        _height = 1920;
        _dpi = 160.f;
        _safeArea = {};
    }

private:
    static inline int _width = 1080;
    static inline int _height = 1920;
    static inline float _dpi = 160.f;
    static inline Engine::Scene::Rect _safeArea{};
};

}  // namespace Engine::Render
