#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Container/IInjectable.h"
#include "Engine/Input/InputTypes.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Math.h"
#include "Engine/UI/EventInterfaces.h"
#include "Game/Quillon/Model/IJoystickInput.h"

namespace Game::Quillon {

// The swipe area of the level screen: turns the steering keys (W/S/A/D and the arrows)
// and strokes of the pointer into one of four directions for the joystick. A stroke turns
// the piece once one axis dominates the other by the threshold; after an accepted turn the
// same touch needs a clearer stroke for the next one.
class JoystickView final : public Engine::Scene::Component,
                           public Engine::UI::IPointerDownHandler,
                           public Engine::UI::IPointerUpHandler,
                           public Engine::Container::IInjectable {
public:
    // Where the frame's pointer and keys are read: the engine's input unless replaced.
    struct InputSource {
        std::function<Engine::Scene::Vec2()> PointerPosition;
        std::function<bool(Engine::Input::Key)> KeyHeld;
    };

    void Inject(Engine::Container::Injector& injector) override;
    void SetJoystick(std::shared_ptr<IJoystickInput> joystick) { _joystick = std::move(joystick); }
    void SetInputSource(InputSource source) { _source = std::move(source); }

    void OnPointerDown(Engine::UI::PointerEventData& data) override;
    void OnPointerUp(Engine::UI::PointerEventData& data) override;

    bool IsTouching() const { return _isTouching; }
    Engine::Scene::Vec2 SwipeVector() const { return _inputVector; }

protected:
    void Awake() override;
    void Update() override;

private:
    static double GameTimeMs();
    Engine::Scene::Vec2 Pointer() const;
    bool Held(Engine::Input::Key key) const;
    void ResetThresholds();
    void Analyse();

    std::shared_ptr<IJoystickInput> _joystick;
    InputSource _source;
    Engine::Scene::Vec2 _startPosition{};
    Engine::Scene::Vec2 _inputVector{};
    bool _isTouching = false;
    std::vector<float> _xMovements;
    std::vector<float> _yMovements;
    double _lastAnalysisTime = 0.0;
    int _timeRecord = 45;
    int _trashHold = 25;
};

}  // namespace Game::Quillon
