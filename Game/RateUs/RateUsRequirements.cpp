/*
 * Evaluates the two rate-us requirement kinds, the number of shows within a period and the time
 * since the last show, against the player's profile. Register makes the kinds readable from JSON
 * and adds this checker to the shared catalog. EvalCurrent and EvalTarget give the two sides of
 * the comparison, while Check computes the current side again and compares it itself.
 */
#include "Game/RateUs/RateUsRequirements.h"

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Core/Requirements/RequirementCheckerCatalog.h"
#include "Core/Requirements/RequirementExtensions.h"
#include "Core/Requirements/RequirementTypes.h"
#include "Game/RateUs/RateUsProfile.h"

namespace Game::RateUs {

namespace {

// Seconds since the last show: one at 1700000000 read at 1700003600 gives 3600. With no show yet
// the whole unix time is returned, so the player counts as having waited for decades rather than
// for no time.
std::int64_t Timeout(const RateUsProfile& profile) {
    const std::int64_t now = Core::Common::TimeMachine::NowUnixSeconds(true);
    return profile.Shows().empty() ? now : now - profile.Shows().back();
}

}  // namespace

void RateUsRequirements::Register() {
    // The general requirement types are registered first, then the two kinds of this feature.
    Core::Requirements::RequirementTypes::Register();
    Core::Json::JsonPolymorphBuilder::Register<RequirementRateUsCNT>(
        "Game.RateUs.RequirementRateUsCNT, Game.RateUs", Core::Json::JsonPolymorphAttribute());
    Core::Json::JsonPolymorphBuilder::Register<RequirementRateUsTimeout>(
        "Game.RateUs.RequirementRateUsTimeout, Game.RateUs", Core::Json::JsonPolymorphAttribute());
    Core::Requirements::RequirementCheckerCatalog::Shared().Add<RateUsRequirements>();
}

void RateUsRequirements::InjectMore(Engine::Container::Injector& injector) {
    _profiles = injector.TryGet<Core::Interface::Profile::IProfileManager>();
}

std::any RateUsRequirements::EvalCurrent(const Core::Interface::Requirements::IRequirement& requirement) {
    // Without a profile manager the result holds a bool, not a number; a reader of the std::any
    // must allow for that.
    if (!_profiles) return false;
    auto profile = _profiles->Get<RateUsProfile>();
    // The requirement's dynamic type selects the value: an int32 count or an int64 number of
    // seconds. std::any_cast needs the exact type, so changing either affects whoever unpacks it.
    if (auto count = dynamic_cast<const RequirementRateUsCNT*>(&requirement))
        return static_cast<std::int32_t>(profile->GetPlaceCount(count->GetPeriod()));
    if (dynamic_cast<const RequirementRateUsTimeout*>(&requirement)) return Timeout(*profile);
    return false;
}

// The target comes from the requirement alone, so unlike the current value it is available without
// a profile.
std::any RateUsRequirements::EvalTarget(const Core::Interface::Requirements::IRequirement& requirement) {
    if (auto count = dynamic_cast<const RequirementRateUsCNT*>(&requirement)) return count->Value();
    if (auto timeout = dynamic_cast<const RequirementRateUsTimeout*>(&requirement)) return timeout->Value();
    return false;
}

// Answers false, that is not met, when the profile manager is absent or the requirement is of
// another kind.
bool RateUsRequirements::Check(const Core::Interface::Requirements::IRequirement& requirement) {
    if (!_profiles) return false;
    auto profile = _profiles->Get<RateUsProfile>();
    if (auto count = dynamic_cast<const RequirementRateUsCNT*>(&requirement))
        return Core::Requirements::RequirementExtensions::Check(
            *count, static_cast<std::int32_t>(profile->GetPlaceCount(count->GetPeriod())));
    if (auto timeout = dynamic_cast<const RequirementRateUsTimeout*>(&requirement))
        return Core::Requirements::RequirementExtensions::Check(*timeout, Timeout(*profile));
    return false;
}

}  // namespace Game::RateUs
