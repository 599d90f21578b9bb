#pragma once

#include <string>

#include "Game/Interface/Quillon/GameParams.h"

namespace Game::Interface::Quillon {

// A level-editor play-test: the level comes as text, not from the progression.
class EditorGameParams : public GameParams {
public:
    std::string GroupID;
    std::string LevelID;
    // The level file's JSON text (the wrapper with "Version" and "Data").
    std::string LevelContent;
};

}  // namespace Game::Interface::Quillon
