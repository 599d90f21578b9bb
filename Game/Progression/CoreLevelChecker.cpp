#include "Game/Progression/CoreLevelChecker.h"

#include <stdexcept>

#include "Core/Requirements/RequirementExtensions.h"

namespace Game::Progression {

void CoreLevelChecker::InjectMore(Engine::Container::Injector& injector) {
    // Optional: the checker is made in every application container, also before the
    // progression exists in it; its checks then fail through the registry's log.
    _progression = injector.TryGet<Game::Interface::Progression::IProgressionManager>();
}

void CoreLevelChecker::Dispose() {
    RequirementCheckerBase::Dispose();
    _progression.reset();
}

std::int32_t CoreLevelChecker::CurrentLevel() const {
    if (!_progression) throw std::logic_error("No progression is bound");
    return _progression->GlobalLevelID() + 1;
}

std::any CoreLevelChecker::EvalCurrent(const Core::Interface::Requirements::IRequirement&) {
    return CurrentLevel();
}

std::any CoreLevelChecker::EvalTarget(const Core::Interface::Requirements::IRequirement& requirement) {
    return dynamic_cast<const RequirementCoreLevel&>(requirement).Value();
}

bool CoreLevelChecker::Check(const Core::Interface::Requirements::IRequirement& requirement) {
    return Core::Requirements::RequirementExtensions::Check(
        dynamic_cast<const RequirementCoreLevel&>(requirement), CurrentLevel());
}

}  // namespace Game::Progression
