/*
 * Gives buttons the kit's default look or an icon, and hides elements through a style-sheet class.
 * Both AddDefButton forms end in the labelled one, which builds the button through
 * VisualElementExtension and then adds the default class.
 */
#include "Core/UISolution/VisualStyleExtension.h"

#include "Core/UISolution/ButtonStyle.h"
#include "Core/UISolution/VisualElementExtension.h"

namespace Core::UISolution::VisualStyleExtension {

// The state is inverted because the class means hidden; the element stays in its parent either
// way.
void SetVisibleByClass(Engine::UI::Elements::VisualElement& element, bool state) {
    element.EnableInClassList(HIDE_CLASS, !state);
}

std::shared_ptr<Engine::UI::Elements::Button> AddDefButton(Engine::UI::Elements::VisualElement& element,
                                                           const std::string& label,
                                                           std::function<void()> onClick) {
    auto button = VisualElementExtension::AddButton(element, label, std::move(onClick));
    button->AddToClassList(ButtonStyle::DEFAULT);
    return button;
}

std::shared_ptr<Engine::UI::Elements::Button> AddDefButton(Engine::UI::Elements::VisualElement& element,
                                                           std::function<void()> onClick) {
    return AddDefButton(element, std::string(), std::move(onClick));
}

Engine::UI::Elements::Button& SetIcon(Engine::UI::Elements::Button& button, const std::string& iconClass) {
    if (iconClass.empty()) return button;
    button.AddToClassList(iconClass);
    // The text goes only once there is an icon class to replace it, so an empty class leaves a
    // labelled button readable.
    button.SetText({});
    return button;
}

}  // namespace Core::UISolution::VisualStyleExtension
