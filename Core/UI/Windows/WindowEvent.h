/*
 * Carries a window's phase, view type and model to event listeners. WindowManager::Announce builds
 * one per phase, taking the type from the dereferenced view.
 */
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "Core/Events/EventMembers.h"
#include "Core/Events/EventOf.h"
#include "Core/Interface/UI/WindowEventTypes.h"
#include "Core/UI/Windows/WindowModel.h"

namespace Core::UI {

// One phase of one window: the concrete class of its view and the model being shown.
class WindowEvent final : public Core::Events::EventOf<WindowEvent> {
public:
    // These refer to the interface's constants instead of repeating the text, so listeners that
    // know only the interface compare against the same strings.
    static constexpr const char* SHOW_PREPARATION = Core::Interface::UI::WindowEventTypes::SHOW_PREPARATION;
    static constexpr const char* SHOW_INITIATION = Core::Interface::UI::WindowEventTypes::SHOW_INITIATION;
    static constexpr const char* SHOW_COMPLETION = Core::Interface::UI::WindowEventTypes::SHOW_COMPLETION;
    static constexpr const char* HIDE_INITIATION = Core::Interface::UI::WindowEventTypes::HIDE_INITIATION;
    static constexpr const char* HIDE_COMPLETION = Core::Interface::UI::WindowEventTypes::HIDE_COMPLETION;

    // std::type_index has no default constructor, so an event cannot be made without a view type.
    WindowEvent(std::string type, std::type_index window, std::shared_ptr<WindowModel> model)
        : EventOf(std::move(type)), _window(window), _model(std::move(model)) {}

    std::type_index Window() const { return _window; }
    const std::shared_ptr<WindowModel>& Model() const { return _model; }

    // The names are plain strings: renaming an accessor does not rename the member listeners see.
    static void DescribeMembers(Core::Events::EventMembers<WindowEvent>& members) {
        members.Property("Window", &WindowEvent::Window).Property("Model", &WindowEvent::Model);
    }

private:
    std::type_index _window;
    std::shared_ptr<WindowModel> _model;
};

}  // namespace Core::UI
