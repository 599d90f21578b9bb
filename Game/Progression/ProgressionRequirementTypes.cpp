/*
 * Registers the general requirement types first, then adds this module's kind to two shared
 * registries: the JSON one lets a configuration name it, the checker one lets a parsed condition
 * be evaluated.
 */
#include "Game/Progression/ProgressionRequirementTypes.h"

#include "Core/Json/JsonPolymorphBuilder.h"
#include "Core/Requirements/RequirementCheckerCatalog.h"
#include "Core/Requirements/RequirementTypes.h"
#include "Game/Progression/CoreLevelChecker.h"

namespace Game::Progression {

void ProgressionRequirementTypes::Register() {
    Core::Requirements::RequirementTypes::Register();
    Core::Json::JsonPolymorphBuilder::Register<RequirementCoreLevel>(
        "Game.Progression.RequirementCoreLevel, Game.Progression", Core::Json::JsonPolymorphAttribute());
    Core::Requirements::RequirementCheckerCatalog::Shared().Add<CoreLevelChecker>();
}

}  // namespace Game::Progression
