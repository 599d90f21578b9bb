/*
 * Declares the checker that ties RequirementLeague to the profile. Register has to run before
 * configs with this requirement are read, and a profile has to be supplied by injection or
 * SetProfile before the answers reflect the player.
 */
#pragma once

#include <any>
#include <memory>

#include "Core/Requirements/RequirementCheckerBase.h"
#include "Game/Tournaments/Leagues/LeaguesConfig.h"

namespace Core::Interface::Profile {
class IProfileManager;
}

namespace Game::Tournaments::Leagues {

// Answers RequirementLeague from the profile's current league, read afresh on each check.
class LeaguesRequirementChecker final : public Core::Requirements::RequirementCheckerBase<RequirementLeague> {
public:
    // The requirement class and this checker; idempotent.
    static void Register();

    // Supplies the profile without a container; passing null brings back the fallback to league 1.
    void SetProfile(std::shared_ptr<Core::Interface::Profile::IProfileManager> profile) {
        _profile = std::move(profile);
    }
    std::any EvalCurrent(const Core::Interface::Requirements::IRequirement& requirement) override;
    std::any EvalTarget(const Core::Interface::Requirements::IRequirement& requirement) override;
    bool Check(const Core::Interface::Requirements::IRequirement& requirement) override;
    void Dispose() override;

protected:
    void InjectMore(Engine::Container::Injector& injector) override;

private:
    // Shared by Check and EvalCurrent, so both see the same league and the same fallback.
    std::int32_t Current() const;

    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profile;
};

}  // namespace Game::Tournaments::Leagues
