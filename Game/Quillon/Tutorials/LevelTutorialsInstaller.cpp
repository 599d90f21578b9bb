#include "Game/Quillon/Tutorials/LevelTutorialsInstaller.h"

#include "Engine/Container/Container.h"
#include "Game/Quillon/Tutorials/LevelTutorialsJsonTypes.h"
#include "Game/Quillon/Tutorials/QuillonTutorialsJsonTypes.h"
#include "Game/Tutorial/TutorialInstaller.h"
#include "Game/Tutorial/TutorialsConfig.h"
#include "Game/Tutorial/TutorialsInstaller.h"

namespace Game::Quillon::Tutorials {

void LevelTutorialsInstaller::RegisterTypes() {
    Game::Tutorial::TutorialInstaller::RegisterTypes();
    QuillonTutorialsJsonTypes::Register();
    LevelTutorialsJsonTypes::Register();
}

void LevelTutorialsInstaller::InstallBindings(Engine::Container::Container& container) {
    RegisterTypes();
    // Read at every level start, like the level's other settings: a small document.
    Game::Tutorial::TutorialsInstaller configs(Game::Tutorial::TutorialsConfig::FromAsset(ConfigAddress));
    container.Install(configs);
    container.Install<Game::Tutorial::TutorialInstaller>();
}

}  // namespace Game::Quillon::Tutorials
