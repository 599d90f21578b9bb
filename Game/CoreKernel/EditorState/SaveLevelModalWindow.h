/*
 * Declares the window that asks where to save the board and starts the save. The chosen names are
 * plain strings kept up to date by the input elements, so saving reads the strings and not the
 * elements.
 */
#pragma once

#include <memory>
#include <string>

#include "Core/UISolution/ModalWindow.h"

namespace Game::CoreKernel::EditorState {

class GroupsLevelsManager;

// Saves the board under a chosen or new group and a level name, on the server or locally.
class SaveLevelModalWindow final : public Core::UISolution::ModalWindow {
public:
    // Used by Show in place of an empty group or level name; they are ordinary text and are saved
    // as they stand if left unchanged.
    static constexpr const char* DefaultGroup = "Group Name";
    static constexpr const char* DefaultLevel = "Level Name";

    SaveLevelModalWindow(std::shared_ptr<Engine::UI::Elements::VisualElement> root,
                         std::shared_ptr<GroupsLevelsManager> groupListProvider);
    // The names are suggestions: the group is selected if it is in the list, otherwise it stays
    // chosen with nothing selected in the dropdown.
    void Show(const std::string& group, const std::string& level);

    const std::string& ChosenGroup() const { return _returnedGroupName; }
    const std::string& ChosenLevel() const { return _returnedLevelName; }
    Engine::UI::Elements::DropdownField& Groups() const { return *_groups; }
    Engine::UI::Elements::TextField& NewGroupName() const { return *_newGroupName; }
    Engine::UI::Elements::TextField& LevelName() const { return *_levelName; }
    Engine::UI::Elements::Button& SaveButton() const { return *_save; }
    Engine::UI::Elements::Button& LocalSaveButton() const { return *_localSave; }

protected:
    void BeforeShow() override;

private:
    void Save(bool local);

    std::shared_ptr<GroupsLevelsManager> _groupListProvider;
    // Two alternative views of the group choice; BeforeShow makes the first visible and hides the
    // second.
    std::shared_ptr<Engine::UI::Elements::VisualElement> _selectedGroupPanel, _newGroupPanel;
    std::shared_ptr<Engine::UI::Elements::DropdownField> _groups;
    std::shared_ptr<Engine::UI::Elements::TextField> _newGroupName, _levelName;
    std::shared_ptr<Engine::UI::Elements::Button> _save, _localSave;
    // _offeredGroupName keeps the name Show started with, while _returnedGroupName follows the
    // user's choice.
    std::string _returnedLevelName, _returnedGroupName, _offeredGroupName;
};

}  // namespace Game::CoreKernel::EditorState
