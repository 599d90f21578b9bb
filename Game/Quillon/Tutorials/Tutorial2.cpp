/*
 * Ties Tutorial2Config to Tutorial2 by returning the script type made for that class.
 */
#include "Game/Quillon/Tutorials/Tutorial2.h"

namespace Game::Quillon::Tutorials {

Game::Tutorial::TutorialScriptType Tutorial2Config::ScriptType() const {
    return Game::Tutorial::TutorialScriptType::Of<Tutorial2>();
}

}  // namespace Game::Quillon::Tutorials
