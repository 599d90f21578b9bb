/*
 * Registers five tutorial configs under the type names that JSON data gives them. It shares no
 * state with LevelTutorialsJsonTypes: each has its own once flag, and
 * LevelTutorialsInstaller::RegisterTypes calls both.
 */
#include "Game/Quillon/Tutorials/QuillonTutorialsJsonTypes.h"

#include <mutex>

#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Game/Quillon/Tutorials/AdPlaceLockTutorialScriptConfig.h"
#include "Game/Quillon/Tutorials/BoxTutorialConfig.h"
#include "Game/Quillon/Tutorials/CarpetTutorialConfig.h"
#include "Game/Quillon/Tutorials/FirstAdSlowerTutorialConfig.h"
#include "Game/Quillon/Tutorials/FirstLevelFailTutorialConfig.h"

namespace Game::Quillon::Tutorials {

void QuillonTutorialsJsonTypes::Register() {
    static std::once_flag once;
    // Makes repeated calls harmless, so each reader of the config can call Register without asking
    // whether it has already run.
    std::call_once(once, [] {
        using Core::Json::JsonPolymorphAttribute;
        using Core::Json::JsonPolymorphBuilder;
        // A new tutorial config needs an entry of this form, plus its header above. The template
        // argument picks the class to create and the string is what the data must contain, so the
        // two have to be changed as a pair.
        JsonPolymorphBuilder::Register<BoxTutorialConfig>(
            "Game.Quillon.Tutorials.BoxTutorialConfig, Game.Quillon.Tutorials", JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<CarpetTutorialConfig>(
            "Game.Quillon.Tutorials.CarpetTutorialConfig, Game.Quillon.Tutorials", JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<AdPlaceLockTutorialScriptConfig>(
            "Game.Quillon.Tutorials.AdPlaceLockTutorialScriptConfig, Game.Quillon.Tutorials",
            JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<FirstAdSlowerTutorialConfig>(
            "Game.Quillon.Tutorials.FirstAdSlowerTutorialConfig, Game.Quillon.Tutorials",
            JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<FirstLevelFailTutorialConfig>(
            "Game.Quillon.Tutorials.FirstLevelFailTutorialConfig, Game.Quillon.Tutorials",
            JsonPolymorphAttribute());
    });
}

}  // namespace Game::Quillon::Tutorials
