#pragma once

#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Math.h"
#include "Game/Quillon/Model/IJoystickInput.h"

namespace Game::Quillon {

// The steering input of a headless level: whoever drives the session (a script, an
// autopilot, a test) sets the vector as a finger would.
class LevelSessionInput final : public IJoystickInput {
public:
    Engine::Scene::Vec2 Input() const override { return _input; }
    void SetInput(Engine::Scene::Vec2 input, bool notify) override {
        _input = input;
        if (notify) _onInputChanged.Invoke(input);
    }
    Engine::Runtime::Signal<Engine::Scene::Vec2>& OnInputChanged() override { return _onInputChanged; }

private:
    Engine::Scene::Vec2 _input{};
    Engine::Runtime::Signal<Engine::Scene::Vec2> _onInputChanged;
};

}  // namespace Game::Quillon
