/*
 * Carries two ids and a level's JSON text into the editor state, fixed at construction and read
 * through getters.
 */
#pragma once

#include <string>
#include <utility>

#include "Core/Interface/GameState/IGameStateParams.h"

namespace Game::Interface::GameFlow {

// Parameters of the level editor state.
class LevelEditorStateParams : public Core::Interface::GameState::IGameStateParams {
public:
    LevelEditorStateParams(std::string groupID, std::string levelID, std::string levelPreview)
        : _groupID(std::move(groupID)),
          _levelID(std::move(levelID)),
          _levelPreview(std::move(levelPreview)) {}

    // The getters return references into this object, so a caller that outlives it must copy the
    // string.
    const std::string& GroupID() const { return _groupID; }
    const std::string& LevelID() const { return _levelID; }
    // The level JSON to show.
    const std::string& LevelPreview() const { return _levelPreview; }

private:
    std::string _groupID;
    std::string _levelID;
    std::string _levelPreview;
};

}  // namespace Game::Interface::GameFlow
