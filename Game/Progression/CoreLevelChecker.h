/*
 * Answers core level requirements by comparing the player's level, taken from the progression,
 * with the value the requirement holds.
 */
#pragma once

#include <any>
#include <memory>

#include "Core/Requirements/RequirementCheckerBase.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Progression/RequirementCoreLevel.h"

namespace Game::Progression {

// Evaluates RequirementCoreLevel against the progression.
class CoreLevelChecker final : public Core::Requirements::RequirementCheckerBase<RequirementCoreLevel> {
public:
    std::any EvalCurrent(const Core::Interface::Requirements::IRequirement& requirement) override;
    // The requirement must be a RequirementCoreLevel; the cast throws std::bad_cast for another
    // kind.
    std::any EvalTarget(const Core::Interface::Requirements::IRequirement& requirement) override;
    bool Check(const Core::Interface::Requirements::IRequirement& requirement) override;

    void Dispose() override;

protected:
    void InjectMore(Engine::Container::Injector& injector) override;

private:
    // Counts from 1, so a global level id of 0 is level 1. Throws std::logic_error while no
    // progression is bound.
    std::int32_t CurrentLevel() const;

    // Looked up once at injection and released in Dispose; null if none was bound at that time.
    std::shared_ptr<Game::Interface::Progression::IProgressionManager> _progression;
};

}  // namespace Game::Progression
