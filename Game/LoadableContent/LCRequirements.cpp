/*
 * Answers countdown requirements from the loadable content models that the manager holds. The
 * current value is the countdown of the model whose reference equals the requirement's, the target
 * is the requirement's own value, and Check passes the requirement and that countdown to the
 * shared comparison. Register puts the checker in the shared catalog, and InjectMore supplies the
 * manager that the lookup depends on.
 */
#include "Game/LoadableContent/LCRequirements.h"

#include <limits>

#include "Core/Json/JsonPolymorphBuilder.h"
#include "Core/Requirements/RequirementCheckerCatalog.h"
#include "Core/Requirements/RequirementExtensions.h"
#include "Engine/Container/Injector.h"
#include "Game/LoadableContent/LCManager.h"
#include "Game/LoadableContent/LCModel.h"

namespace Game::LoadableContent {

void LCRequirements::Register() {
    Core::Json::JsonPolymorphBuilder::Register<RequirementCountdownLC>(
        "Game.LoadableContent.RequirementCountdownLC, Game.LoadableContent",
        Core::Json::JsonPolymorphAttribute());
    Core::Requirements::RequirementCheckerCatalog::Shared().Add<LCRequirements>();
}

void LCRequirements::InjectMore(Engine::Container::Injector& injector) {
    // The checker is made in every application container, also where no content is bound.
    _manager = injector.TryGet<LCManager>();
}

void LCRequirements::Dispose() {
    RequirementCheckerBase::Dispose();
    // From here on Countdown takes its no-manager path.
    _manager.reset();
}

std::int64_t LCRequirements::Countdown(const RequirementCountdownLC& requirement) const {
    if (_manager) {
        const auto& reference = requirement.LCReference();
        auto model = _manager->GetModel<Game::ExportedContent::ContentModel>(
            [&](const Game::ExportedContent::ContentModel& candidate) {
                // The lookup is typed on the content base class, so this cast passes over content
                // that isn't loadable before references are compared.
                const auto* loadable = dynamic_cast<const ILCModel*>(&candidate);
                return loadable && loadable->Reference() == reference;
            });
        if (model) return model->Countdown();
    }
    // A missing manager or model reads as the largest 64-bit value, so absent content doesn't look
    // like content whose countdown has reached 0.
    return std::numeric_limits<std::int64_t>::max();
}

std::any LCRequirements::EvalCurrent(const Core::Interface::Requirements::IRequirement& requirement) {
    const auto* countdown = dynamic_cast<const RequirementCountdownLC*>(&requirement);
    // The any then holds a bool, not an int64, so a caller must check the held type before
    // casting.
    if (!countdown) return false;
    return Countdown(*countdown);
}

std::any LCRequirements::EvalTarget(const Core::Interface::Requirements::IRequirement& requirement) {
    const auto* countdown = dynamic_cast<const RequirementCountdownLC*>(&requirement);
    if (!countdown) return false;
    return countdown->Value();
}

bool LCRequirements::Check(const Core::Interface::Requirements::IRequirement& requirement) {
    const auto* countdown = dynamic_cast<const RequirementCountdownLC*>(&requirement);
    if (!countdown) return false;
    return Core::Requirements::RequirementExtensions::Check(*countdown, Countdown(*countdown));
}

}  // namespace Game::LoadableContent
