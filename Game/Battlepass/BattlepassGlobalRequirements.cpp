/*
 * Answers a level requirement for the global pass from the model that BattlepassGlobalManager
 * holds. Register makes the requirement class known to JSON and adds the checker to the shared
 * catalog; InjectMore or SetManager then supplies the manager. Check passes the result of Reached
 * on for the verdict, while EvalCurrent and EvalTarget give the two values behind it.
 */
#include "Game/Battlepass/BattlepassGlobalRequirements.h"

#include <algorithm>
#include <mutex>

#include "Core/Json/JsonPolymorphBuilder.h"
#include "Core/Requirements/RequirementCheckerCatalog.h"
#include "Core/Requirements/RequirementExtensions.h"
#include "Engine/Container/Injector.h"
#include "Game/Battlepass/BattlepassGlobalModel.h"

namespace Game::Battlepass {

using Core::Interface::Requirements::IRequirement;

void BattlepassGlobalRequirementChecker::Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        Core::Json::JsonPolymorphBuilder::Register<RequirementBattlepassLevel>(
            "Game.Battlepass.RequirementBattlepassLevel, Game.Battlepass",
            Core::Json::JsonPolymorphAttribute());
        Core::Requirements::RequirementCheckerCatalog::Shared().Add<BattlepassGlobalRequirementChecker>();
    });
}

void BattlepassGlobalRequirementChecker::InjectMore(Engine::Container::Injector& injector) {
    // May stay null: without a manager Reached is false and EvalCurrent gives 0.
    _manager = injector.TryGet<BattlepassGlobalManager>();
}

void BattlepassGlobalRequirementChecker::Dispose() {
    RequirementCheckerBase::Dispose();
    _manager.reset();
}

bool BattlepassGlobalRequirementChecker::Reached(const RequirementBattlepassLevel& requirement) const {
    const auto model = _manager ? _manager->Model() : nullptr;
    if (!model || !model->Data()) return false;
    const int shown = model->Data()->LevelAutoShow();
    if (shown < 0) return false;
    const auto& levels = requirement.Levels();
    // Takes the first listed level not below the one shown. With levels 5, 10, 15 and 6 shown,
    // that is 10, and a progress Level of 9 meets it, since 9 + 1 >= 10. The list must be
    // ascending for the first match to be the nearest.
    const auto next =
        std::find_if(levels.begin(), levels.end(), [shown](std::int32_t level) { return level >= shown; });
    if (next == levels.end()) return false;
    return model->GetCurrentProgress().Level + 1 >= *next;
}

std::any BattlepassGlobalRequirementChecker::EvalCurrent(const IRequirement& requirement) {
    // A foreign requirement type yields an empty any, which a caller can tell from the 0 of a
    // missing pass.
    if (!dynamic_cast<const RequirementBattlepassLevel*>(&requirement)) return {};
    const auto model = _manager ? _manager->Model() : nullptr;
    return model ? model->GetCurrentProgress().Level : 0;
}

std::any BattlepassGlobalRequirementChecker::EvalTarget(const IRequirement& requirement) {
    if (const auto* level = dynamic_cast<const RequirementBattlepassLevel*>(&requirement))
        return level->Value();
    return {};
}

bool BattlepassGlobalRequirementChecker::Check(const IRequirement& requirement) {
    if (const auto* level = dynamic_cast<const RequirementBattlepassLevel*>(&requirement))
        return Core::Requirements::RequirementExtensions::Check(*level, Reached(*level));
    return false;
}

}  // namespace Game::Battlepass
