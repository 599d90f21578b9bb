#pragma once

#include <optional>
#include <vector>

#include "Engine/Input/InputTypes.h"
#include "Engine/Scene/Math.h"

namespace Game::TouchInputController {

struct WrappedTouch {
    // Screen pixels from the lower left, z 0.
    Engine::Scene::Vec3 Position;
    int FingerId = -1;

    static WrappedTouch FromTouch(const Engine::Input::Touch& touch) {
        return {{touch.position.x, touch.position.y, 0.f}, touch.fingerId};
    }
};

// The engine's current touches, read anew on every call.
class TouchWrapper {
public:
    TouchWrapper() = delete;

    static int TouchCount();
    static bool IsFingerDown() { return TouchCount() > 0; }
    static std::optional<WrappedTouch> Touch0();
    static std::vector<WrappedTouch> Touches();
    // The mean of all touch positions; (0, 0) without touches.
    static Engine::Scene::Vec2 AverageTouchPos();
};

}  // namespace Game::TouchInputController
