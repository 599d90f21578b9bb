#pragma once

#include <string>

#include "Game/Interface/GameFlow/GameParams.h"

namespace Game::Interface::GameFlow {

// A level-editor play-test: the level comes as text, not from the progression, so the
// group is empty, the level -1 and the source "admin".
class EditorGameParams : public GameParams {
public:
    EditorGameParams() : GameParams(std::string(), -1, "admin") {}

    // Empty only without level content (the inherited rule would always hold).
    bool IsEmpty() const override { return LevelContent.empty(); }

    // The editor's group and level names (text ids of the level server).
    std::string GroupID;
    std::string LevelID;
    // The level file's JSON text (the wrapper with "Version" and "Data").
    std::string LevelContent;
};

}  // namespace Game::Interface::GameFlow
