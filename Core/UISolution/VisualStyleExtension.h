#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/UI/Elements/Controls.h"

// Styling shortcuts of the window kit.
namespace Core::UISolution::VisualStyleExtension {

// The class the style sheet hides elements with.
inline constexpr const char* HIDE_CLASS = "hide_state";

// True removes the hiding class; false adds it unless it is there.
void SetVisibleByClass(Engine::UI::Elements::VisualElement& element, bool state);
// A button with the default look.
std::shared_ptr<Engine::UI::Elements::Button> AddDefButton(Engine::UI::Elements::VisualElement& element,
                                                           const std::string& label,
                                                           std::function<void()> onClick);
std::shared_ptr<Engine::UI::Elements::Button> AddDefButton(Engine::UI::Elements::VisualElement& element,
                                                           std::function<void()> onClick);
// Puts the icon class on the button and clears its text; an empty class changes nothing.
Engine::UI::Elements::Button& SetIcon(Engine::UI::Elements::Button& button, const std::string& iconClass);

}  // namespace Core::UISolution::VisualStyleExtension
