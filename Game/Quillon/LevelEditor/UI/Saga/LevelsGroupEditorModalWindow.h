#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Core/UISolution/ModalWindow.h"
#include "Engine/Tasks/Task.h"
#include "Engine/UI/Elements/Collections.h"
#include "Engine/UI/Elements/Controls.h"
#include "Game/Quillon/LevelEditor/UI/Saga/EditorSagaLevelView.h"
#include "Game/Quillon/LevelEditor/UI/Saga/LevelsGroupEditorManager.h"

namespace Game::Quillon::LevelEditor::UI {

// The "Saga Editor" dialog: reorders the saga, sets loop flags and difficulties and saves
// the list. It loads the list when made; a showing that finds unsaved changes loads it
// afresh, except after a save the server refused, whose edits stay to be saved again. Without
// a list it shows the lookup's error and "Save" stays disabled.
class LevelsGroupEditorModalWindow final : public Core::UISolution::ModalWindow {
public:
    static constexpr float ROW_HEIGHT = 80.f;
    static constexpr float MAX_LIST_HEIGHT = 1000.f;
    static constexpr float MIN_WIDTH = 900.f;

    LevelsGroupEditorModalWindow(std::shared_ptr<Engine::UI::Elements::VisualElement> root,
                                 std::shared_ptr<LevelsGroupEditorManager> levelsGroupEditorManager);
    ~LevelsGroupEditorModalWindow() override;

    bool HasChanges() const;
    bool IsLoading() const { return _loading > 0; }
    void SaveClicked();

    // Each acts on the first entry naming the entry's level.
    void ChangeOrder(const LevelsGroupRemoteData::Entry& entry, int dir);
    void ChangeLoopState(const LevelsGroupRemoteData::Entry& entry);
    void ChangeDifficulty(const LevelsGroupRemoteData::Entry& entry);

    const std::optional<LevelsGroupRemoteData>& SagaConfig() const { return _sagaConfig; }
    const std::vector<EditorSagaLevelData>& Items() const { return _sagaEntryItems; }
    Engine::UI::Elements::ListView& EntryList() const { return *_entryList; }
    Engine::UI::Elements::Button& SaveButton() const { return *_saveButton; }
    Engine::UI::Elements::Label& StatusLabel() const { return *_status; }

protected:
    void BeforeShow() override;

private:
    using Token = std::weak_ptr<LevelsGroupEditorModalWindow*>;
    static Engine::Tasks::Task<> LoadSagaConfig(Token window,
                                                std::shared_ptr<LevelsGroupEditorManager> manager,
                                                bool thenShow);
    static Engine::Tasks::Task<> Save(Token window, std::shared_ptr<LevelsGroupEditorManager> manager,
                                      LevelsGroupRemoteData sagaConfig);
    void OnShow();
    void UpdateContent();
    void ShowError();
    std::shared_ptr<Engine::UI::Elements::VisualElement> MakeEntryItem();
    void BindEntryItem(Engine::UI::Elements::VisualElement& element, int index);
    void ReplaceEntry(const LevelsGroupRemoteData::Entry& entry);

    std::shared_ptr<LevelsGroupEditorManager> _levelsGroupEditorManager;
    std::optional<LevelsGroupRemoteData> _sagaConfig;
    std::shared_ptr<Engine::UI::Elements::ListView> _entryList;
    std::shared_ptr<Engine::UI::Elements::Button> _saveButton;
    std::shared_ptr<Engine::UI::Elements::Label> _status;
    std::vector<EditorSagaLevelData> _sagaEntryItems;
    int _loading = 0;
    bool _keepEdits = false;
    // Cleared when the window goes: its loads and saves then reach nothing.
    std::shared_ptr<LevelsGroupEditorModalWindow*> _self;
};

}  // namespace Game::Quillon::LevelEditor::UI
