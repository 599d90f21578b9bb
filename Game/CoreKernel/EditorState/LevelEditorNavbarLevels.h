#pragma once

#include <memory>
#include <string>

#include "Core/Events/HandlesEvents.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/UI/Elements/Controls.h"

namespace Game::CoreKernel::EditorState {

class GroupsLevelsManager;

// The editor's top bar: levels panel, reload, load and save buttons, the current level's
// name and the close button. Made through the container so that it hears the level events.
class LevelEditorNavbarLevels : public Core::Events::HandlesEvents<LevelEditorNavbarLevels> {
public:
    static constexpr const char* NewLevelText = "New unsaved level";

    LevelEditorNavbarLevels(std::shared_ptr<Engine::UI::Elements::VisualElement> root,
                            std::shared_ptr<GroupsLevelsManager> groupsLevelsManager);
    static void DeclareHandlers(Core::Events::HandlerTable<LevelEditorNavbarLevels>& table);

    void SetLevelName(const std::string& text) { _levelNameLabel->SetText(text); }
    const std::string& LevelName() const { return _levelNameLabel->Text(); }
    // "GroupsLevelsEvent.LEVEL_LOADED" and "GroupsLevelsEvent.LEVEL_SAVED".
    void OnLevelSaved();

    Engine::Runtime::Signal<> MenuClicked, LoadLevelClicked, SaveLevelClicked, ExitClicked;
    Engine::UI::Elements::Button& MenuButton() const { return *_menu; }
    Engine::UI::Elements::Button& ReloadButton() const { return *_reload; }
    Engine::UI::Elements::Button& LoadButton() const { return *_load; }
    Engine::UI::Elements::Button& SaveButton() const { return *_save; }
    Engine::UI::Elements::Button& CloseButton() const { return *_close; }

private:
    std::shared_ptr<GroupsLevelsManager> _groupsLevelsManager;
    std::shared_ptr<Engine::UI::Elements::VisualElement> _container;
    std::shared_ptr<Engine::UI::Elements::Label> _levelNameLabel;
    std::shared_ptr<Engine::UI::Elements::Button> _menu, _reload, _load, _save, _close;
};

}  // namespace Game::CoreKernel::EditorState
