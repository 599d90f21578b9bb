#pragma once

#include <memory>

#include "Engine/Scene/Component.h"

namespace Engine::UI {
class Button;
}

namespace Core::UI {

class StateViewContainer;

// One dot of a carousel's page row: "on" for the current page, "off" otherwise.
class InfiniteDotProgressView final : public Engine::Scene::Component {
public:
    void SetContainer(std::shared_ptr<StateViewContainer> container) { _container = std::move(container); }
    void SetButton(std::shared_ptr<Engine::UI::Button> button) { _button = std::move(button); }
    const std::shared_ptr<Engine::UI::Button>& Button() const { return _button; }

    void SetActive(bool state);

protected:
    // Both usually sit on this very object: holding them past destruction would keep it.
    void OnDestroy() override {
        _container.reset();
        _button.reset();
    }

private:
    std::shared_ptr<StateViewContainer> _container;
    std::shared_ptr<Engine::UI::Button> _button;
};

}  // namespace Core::UI
