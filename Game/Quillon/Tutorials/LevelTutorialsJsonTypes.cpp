/*
 * Maps the type names used in JSON to the config classes of seven tutorials, so that a polymorphic
 * read can create the right one. LevelTutorialsInstaller::RegisterTypes calls it before the config
 * asset is read.
 */
#include "Game/Quillon/Tutorials/LevelTutorialsJsonTypes.h"

#include <mutex>

#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Game/Quillon/Tutorials/Tutorial1.h"
#include "Game/Quillon/Tutorials/Tutorial2.h"
#include "Game/Quillon/Tutorials/TutorialLevel1.h"
#include "Game/Quillon/Tutorials/TutorialLevel2.h"
#include "Game/Quillon/Tutorials/TutorialLevel3.h"
#include "Game/Quillon/Tutorials/TutorialLevel4.h"
#include "Game/Quillon/Tutorials/TutorialLevel5.h"

namespace Game::Quillon::Tutorials {

void LevelTutorialsJsonTypes::Register() {
    static std::once_flag once;
    // Later calls skip the block, and a call made from another thread meanwhile waits until the
    // registrations are finished. If one of them throws, the flag stays unset and the next call
    // starts again from the first.
    std::call_once(once, [] {
        using Core::Json::JsonPolymorphAttribute;
        using Core::Json::JsonPolymorphBuilder;
        // The name is a literal and does not follow a rename of the C++ class. Data written with a
        // name needs that exact string here, including the part after the comma.
        JsonPolymorphBuilder::Register<TutorialLevel1Config>(
            "Game.Quillon.Tutorials.TutorialLevel1Config, Game.Quillon.Tutorials", JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<TutorialLevel2Config>(
            "Game.Quillon.Tutorials.TutorialLevel2Config, Game.Quillon.Tutorials", JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<TutorialLevel3Config>(
            "Game.Quillon.Tutorials.TutorialLevel3Config, Game.Quillon.Tutorials", JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<TutorialLevel4Config>(
            "Game.Quillon.Tutorials.TutorialLevel4Config, Game.Quillon.Tutorials", JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<TutorialLevel5Config>(
            "Game.Quillon.Tutorials.TutorialLevel5Config, Game.Quillon.Tutorials", JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<Tutorial1Config>(
            "Game.Quillon.Tutorials.Tutorial1Config, Game.Quillon.Tutorials", JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<Tutorial2Config>(
            "Game.Quillon.Tutorials.Tutorial2Config, Game.Quillon.Tutorials", JsonPolymorphAttribute());
    });
}

}  // namespace Game::Quillon::Tutorials
