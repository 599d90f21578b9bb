#pragma once

#include <memory>

#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Component.h"

namespace Core::UI {

class StateViewContainer;

// An on/off toggle drawn by a state view ("On", "Off"). OnClick (bound to a button's click)
// flips it and raises Changed; SetState changes it quietly unless asked to notify.
class StateButton : public Engine::Scene::Component {
public:
    static constexpr const char* ON = "On";
    static constexpr const char* OFF = "Off";

    bool State() const { return _state; }
    void SetState(bool state, bool notify);
    void OnClick() { SetState(!_state, true); }

    // Held weakly: it lives in the button's tree.
    void SetContainer(const std::shared_ptr<StateViewContainer>& container) { _container = container; }

    Engine::Runtime::Signal<> Changed;

private:
    std::weak_ptr<StateViewContainer> _container;
    bool _state = false;
};

}  // namespace Core::UI
