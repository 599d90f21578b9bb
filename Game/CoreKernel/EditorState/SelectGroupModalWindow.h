/*
 * Declares a dialog that holds its dropdown, text field and buttons by shared pointer and hands
 * them out as plain references, so a caller can drive or inspect them while the window lives. The
 * stored callback lasts for one showing, because every hide drops it.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Core/UISolution/ModalWindow.h"
#include "Game/CoreKernel/EditorState/ILevelEditorGroupListProvider.h"

namespace Game::CoreKernel::EditorState {

// Chooses a group of the catalogue or names a new one. The callback gets the name, or an
// empty one when the window was closed.
class SelectGroupModalWindow final : public Core::UISolution::ModalWindow {
public:
    using Callback = std::function<void(const std::string&)>;

    SelectGroupModalWindow(std::shared_ptr<Engine::UI::Elements::VisualElement> root,
                           std::shared_ptr<ILevelEditorGroupListProvider> groupProvider);
    void Show(Callback callback);

    Engine::UI::Elements::DropdownField& Groups() const { return *_groups; }
    Engine::UI::Elements::TextField& NewGroupName() const { return *_newGroupName; }
    Engine::UI::Elements::Button& AddButton() const { return *_add; }
    Engine::UI::Elements::Button& ReturnButton() const { return *_return; }

protected:
    void BeforeShow() override;
    // Releases the callback together with whatever it captured, so a later hide cannot answer an
    // earlier request. Code that hides the window before it answers must therefore have taken the
    // callback out first.
    void BeforeHide() override { _groupSelected = nullptr; }
    void CloseClicked() override;

private:
    void Answer(const std::string& name);

    std::shared_ptr<ILevelEditorGroupListProvider> _groupProvider;
    std::shared_ptr<Engine::UI::Elements::VisualElement> _selectedGroupPanel, _newGroupPanel;
    std::shared_ptr<Engine::UI::Elements::DropdownField> _groups;
    std::shared_ptr<Engine::UI::Elements::TextField> _newGroupName;
    std::shared_ptr<Engine::UI::Elements::Button> _add, _back, _return;
    std::string _returnedGroupName;
    Callback _groupSelected;
};

}  // namespace Game::CoreKernel::EditorState
