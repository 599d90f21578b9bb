/*
 * Loads the tutorials config and binds it, together with the tutorial services, into a level's
 * container. ReadConfig registers the JSON types before it opens the asset, because the config's
 * entries are created by their type names. InstallBindings reads nothing itself and uses the
 * config given to the constructor.
 */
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

std::shared_ptr<Game::Tutorial::TutorialsConfig> LevelTutorialsInstaller::ReadConfig() {
    RegisterTypes();
    return Game::Tutorial::TutorialsConfig::FromAsset(ConfigAddress);
}

void LevelTutorialsInstaller::InstallBindings(Engine::Container::Container& container) {
    // Built by hand because it carries the config.
    Game::Tutorial::TutorialsInstaller configs(_config);
    container.Install(configs);
    container.Install<Game::Tutorial::TutorialInstaller>();
}

}  // namespace Game::Quillon::Tutorials
