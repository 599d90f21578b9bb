/*
 * Lets config conditions depend on the player's league. Register makes the requirement known to
 * the JSON reader and puts its checker in the shared catalog; from then on Check and the two Eval
 * methods cast the given requirement to RequirementLeague and compare or report its value against
 * the profile's league.
 */
#include "Game/Tournaments/Leagues/LeaguesRequirementChecker.h"

#include <mutex>

#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Core/Requirements/RequirementCheckerCatalog.h"
#include "Core/Requirements/RequirementExtensions.h"
#include "Engine/Container/Injector.h"

namespace Game::Tournaments::Leagues {

using Core::Interface::Requirements::IRequirement;

void LeaguesRequirementChecker::Register() {
    static std::once_flag once;
    // Concurrent first callers wait here until both registrations are done; if one throws, the
    // flag stays unset and the next call tries again.
    std::call_once(once, [] {
        Core::Json::JsonPolymorphBuilder::Register<RequirementLeague>(
            "Game.Tournaments.Leagues.RequirementLeague, Game.Tournaments",
            Core::Json::JsonPolymorphAttribute());
        Core::Requirements::RequirementCheckerCatalog::Shared().Add<LeaguesRequirementChecker>();
    });
}

void LeaguesRequirementChecker::InjectMore(Engine::Container::Injector& injector) {
    _profile = injector.TryGet<Core::Interface::Profile::IProfileManager>();
}

void LeaguesRequirementChecker::Dispose() {
    RequirementCheckerBase::Dispose();
    _profile.reset();
}

// Without a profile the player counts as league 1, so "<= 2" passes and ">= 3" fails. The same
// holds after Dispose.
std::int32_t LeaguesRequirementChecker::Current() const {
    return _profile ? _profile->Get<LeaguesProfile>()->CurrentLeague() : 1;
}

// The any holds an std::int32_t, which a reader must name exactly in any_cast; a requirement of
// another type gives an empty any.
std::any LeaguesRequirementChecker::EvalCurrent(const IRequirement& requirement) {
    if (!dynamic_cast<const RequirementLeague*>(&requirement)) return {};
    return Current();
}

std::any LeaguesRequirementChecker::EvalTarget(const IRequirement& requirement) {
    const auto* league = dynamic_cast<const RequirementLeague*>(&requirement);
    if (!league) return {};
    return league->Value();
}

// A requirement of another type fails the check instead of throwing.
bool LeaguesRequirementChecker::Check(const IRequirement& requirement) {
    const auto* league = dynamic_cast<const RequirementLeague*>(&requirement);
    return league && Core::Requirements::RequirementExtensions::Check(*league, Current());
}

}  // namespace Game::Tournaments::Leagues
