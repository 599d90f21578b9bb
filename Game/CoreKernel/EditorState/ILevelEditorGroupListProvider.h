#pragma once

#include <memory>
#include <vector>

#include "Game/Interface/LevelEditor/ILevel.h"
#include "Game/Interface/LevelEditor/ILevelMeta.h"

namespace Game::CoreKernel::EditorState {

// What the group list panel and the group selection dialog read.
class ILevelEditorGroupListProvider {
public:
    virtual ~ILevelEditorGroupListProvider() = default;
    // The level being edited, or null.
    virtual std::shared_ptr<Game::LevelEditor::ILevel> CurrentLevel() const = 0;
    // The catalogue as last fetched; empty when there is none.
    virtual std::vector<std::shared_ptr<Game::LevelEditor::IGroupMeta>> Data() const = 0;
};

}  // namespace Game::CoreKernel::EditorState
