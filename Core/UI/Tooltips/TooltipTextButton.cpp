/*
 * Opens a text tooltip from a button tap: Inject supplies the controller, Awake hooks the button,
 * and ShowTooltip builds a new model from the current parameters and text.
 */
#include "Core/UI/Tooltips/TooltipTextButton.h"

#include "Core/UI/Tooltips/TooltipController.h"
#include "Core/UI/Tooltips/TooltipModel.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Button.h"

namespace Core::UI {

void TooltipTextButton::Inject(Engine::Container::Injector& injector) {
    _controller = injector.TryGet<TooltipController>();
}

void TooltipTextButton::Awake() {
    auto button = GetComponent<Engine::UI::Button>();
    if (!button) button = GetGameObject()->AddComponent<Engine::UI::Button>();
    // Weak, because the listener is stored in a button on this same object and a strong pointer
    // would keep both alive.
    std::weak_ptr<TooltipTextButton> weak = SharedFromThis<TooltipTextButton>();
    // The button lives and dies with this object: its listener needs no removal.
    button->OnClick().AddListener([weak] {
        auto self = weak.lock();
        if (Engine::Scene::IsAlive(self)) self->ShowTooltip();
    });
}

void TooltipTextButton::ShowTooltip() {
    auto controller = _controller;
    // Without a bound controller a tap does nothing.
    if (!controller) return;
    controller->Show(TooltipModel::CreateTextTooltip(Parameters(), _text));
}

}  // namespace Core::UI
