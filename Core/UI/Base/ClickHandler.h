#pragma once

#include <functional>
#include <memory>

#include "Core/Common/Scene/EventSystemContainer.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Component.h"

namespace Engine::UI {
class Button;
}

namespace Core::UI {

// One callback for a click and for the back button: the close control of windows. Without
// OnClick both are ignored. The callback may destroy the handler's own object.
class ClickHandler : public Engine::Scene::Component,
                     public Core::Common::EventSystemContainer::IBackButtonListener {
public:
    std::function<void()> OnClick;

    void OnClickHandler();
    void OnBackButton() override { OnClickHandler(); }

    // Routes the button's clicks to OnClickHandler for as long as the button lives.
    void Bind(const std::shared_ptr<Engine::UI::Button>& button);
};

}  // namespace Core::UI
