#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/UI/Elements/Controls.h"

namespace Game::CoreKernel::EditorState {

// The group row (dropdown and add button) and the new-group row (name field and back
// button) that the group selection and the save dialog share; one of them shows at a time.
struct GroupRows {
    std::shared_ptr<Engine::UI::Elements::VisualElement> selectedGroupPanel, newGroupPanel;
    std::shared_ptr<Engine::UI::Elements::DropdownField> groups;
    std::shared_ptr<Engine::UI::Elements::TextField> newGroupName;
    std::shared_ptr<Engine::UI::Elements::Button> add, back;

    // Both report the chosen group name.
    static GroupRows Build(Engine::UI::Elements::VisualElement& body,
                           const std::function<void(const std::string&)>& chosen);
    void ShowNewGroup(bool state) const;
};

}  // namespace Game::CoreKernel::EditorState
