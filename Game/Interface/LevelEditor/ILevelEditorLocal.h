#pragma once

#include <memory>

#include "Engine/Tasks/Task.h"
#include "Game/Interface/LevelEditor/ILevel.h"
#include "Game/Interface/LevelEditor/LevelContent.h"

namespace Engine::UI::Elements {
class VisualElement;
}

namespace Game::LevelEditor {

// The game's own board editor as the editor shell drives it.
class ILevelEditorLocal {
public:
    virtual ~ILevelEditorLocal() = default;

    // Prepares the board model, views and input; the editor state's start waits for it.
    virtual Engine::Tasks::Task<void> Initialize() = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    // Starts a play test of the current board.
    virtual void PlayLevel() = 0;
    // Replaces the board by the level's content (migrated first); no content gives an
    // empty board. Completes once the board is built; a level that cannot be opened fails
    // the task and leaves the board as it was.
    virtual Engine::Tasks::Task<void> Populate(std::shared_ptr<const ILevel> level) = 0;
    // Adds a level's content to the board.
    virtual void Append(std::shared_ptr<const ILevel> level) = 0;
    // The board as a new level document (a JSON value), so a save writes it as an object.
    virtual LevelContent GetLevelData() = 0;
    // Builds the game's panels under the HUD's root element.
    virtual void CreatePanels(const std::shared_ptr<Engine::UI::Elements::VisualElement>& root) = 0;
};

// Hands a level to the level source's Save without waiting for the answer.
class ILevelEditorController {
public:
    virtual ~ILevelEditorController() = default;
    virtual void Store(std::shared_ptr<ILevel> level) = 0;
};

// A marker borne by the game's editor panels, so that panels can be found by kind.
class ILevelEditorPanel {
public:
    virtual ~ILevelEditorPanel() = default;
};

// Declared for editors with board layers; this game has none.
class ILayer {
public:
    virtual ~ILayer() = default;
    virtual int Index() const = 0;
    // An index into a colour palette.
    virtual int Color() const = 0;
};

class ILayersEditor {
public:
    virtual ~ILayersEditor() = default;
};

}  // namespace Game::LevelEditor
