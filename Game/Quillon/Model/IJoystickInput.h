#pragma once

#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Math.h"

namespace Game::Quillon {

// The steering input of the cleaner piece: an analog vector with a change event.
class IJoystickInput {
public:
    virtual ~IJoystickInput() = default;
    virtual Engine::Scene::Vec2 Input() const = 0;
    // Stores the vector; raises OnInputChanged only when notify is set.
    virtual void SetInput(Engine::Scene::Vec2 input, bool notify) = 0;
    virtual Engine::Runtime::Signal<Engine::Scene::Vec2>& OnInputChanged() = 0;
};

}  // namespace Game::Quillon
