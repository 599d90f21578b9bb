/*
 * Registers three requirement classes and works out the current value, the target value and the
 * verdict for each. The entry points tell the classes apart by dynamic_cast and take the current
 * value from Cooldown, Count or Countdown, so EvalCurrent and Check judge by the same numbers.
 * Each of these getters copes with a missing profile or manager, which lets the checker answer
 * before injection and after disposal.
 */
#include "Game/Tournaments/Sprints/SprintsRequirements.h"

#include <limits>

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/Content/IContentModel.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Core/Requirements/RequirementCheckerCatalog.h"
#include "Core/Requirements/RequirementExtensions.h"
#include "Engine/Container/Injector.h"
#include "Game/Tournaments/Sprints/SprintsManager.h"
#include "Game/Tournaments/Sprints/SprintsRecord.h"

namespace Game::Tournaments::Sprints {

using Core::Interface::Requirements::IRequirement;
using Core::Requirements::RequirementExtensions;

void SprintsRequirementChecker::Register() {
    using Core::Json::JsonPolymorphAttribute;
    using Core::Json::JsonPolymorphBuilder;
    JsonPolymorphBuilder::Register<RequirementSprintCooldown>(
        "Game.Tournaments.Sprints.RequirementSprintCooldown, Game.Tournaments", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<RequirementSprintCount>(
        "Game.Tournaments.Sprints.RequirementSprintCount, Game.Tournaments", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<RequirementSprintsCountdown>(
        "Game.Tournaments.Sprints.RequirementSprintsCountdown, Game.Tournaments", JsonPolymorphAttribute());
    Core::Requirements::RequirementCheckerCatalog::Shared().Add<SprintsRequirementChecker>();
}

void SprintsRequirementChecker::InjectMore(Engine::Container::Injector& injector) {
    Set(injector.TryGet<Core::Interface::Profile::IProfileManager>(), injector.TryGet<SprintsManager>());
}

// The getters still answer after this, with the values they give for a missing profile and
// manager.
void SprintsRequirementChecker::Dispose() {
    RequirementCheckerBase::Dispose();
    _profiles.reset();
    _manager.reset();
}

// The profile stores the moment the cooldown ends, not its length: with an end of 1000 the result
// is 200 at 800 and -1 at 1001. Without a profile the end counts as 0, so the result is far below
// zero, as for a cooldown long past.
std::int64_t SprintsRequirementChecker::Cooldown() const {
    const auto profile = _profiles ? _profiles->Get<SprintsProfile>() : nullptr;
    const std::int64_t until = profile ? profile->NextTournamentCooldown() : 0;
    return until - Core::Common::TimeMachine::NowUnixSeconds(true);
}

std::int32_t SprintsRequirementChecker::Count(const TournamentReference& reference) const {
    const auto profile = _manager ? _manager->TournamentProfile() : nullptr;
    return profile ? profile->Count(reference) : 0;
}

// The run check has to come first: a started race must get the large value even when its campaign
// has little time left or is gone. With neither a run nor content the answer is 0.
std::int64_t SprintsRequirementChecker::Countdown(const TournamentReference& reference) const {
    if (Count(reference) > 0) return std::numeric_limits<std::int32_t>::max();
    const auto content = _manager ? _manager->ContentModel() : nullptr;
    return content ? content->Countdown() : 0;
}

// The std::any holds the getter's exact type, which std::any_cast must name: std::int64_t for
// cooldown and countdown, std::int32_t for the count. Any other requirement class gives an empty
// value.
std::any SprintsRequirementChecker::EvalCurrent(const IRequirement& requirement) {
    if (dynamic_cast<const RequirementSprintCooldown*>(&requirement)) return Cooldown();
    if (const auto* count = dynamic_cast<const RequirementSprintCount*>(&requirement))
        return Count(count->Reference());
    if (const auto* countdown = dynamic_cast<const RequirementSprintsCountdown*>(&requirement))
        return Countdown(countdown->Reference());
    return {};
}

std::any SprintsRequirementChecker::EvalTarget(const IRequirement& requirement) {
    if (const auto* cooldown = dynamic_cast<const RequirementSprintCooldown*>(&requirement))
        return cooldown->Value();
    if (const auto* count = dynamic_cast<const RequirementSprintCount*>(&requirement)) return count->Value();
    if (const auto* countdown = dynamic_cast<const RequirementSprintsCountdown*>(&requirement))
        return countdown->Value();
    return {};
}

// A requirement of another class counts as not met.
bool SprintsRequirementChecker::Check(const IRequirement& requirement) {
    if (const auto* cooldown = dynamic_cast<const RequirementSprintCooldown*>(&requirement))
        return RequirementExtensions::Check(*cooldown, Cooldown());
    if (const auto* count = dynamic_cast<const RequirementSprintCount*>(&requirement))
        return RequirementExtensions::Check(*count, Count(count->Reference()));
    if (const auto* countdown = dynamic_cast<const RequirementSprintsCountdown*>(&requirement))
        return RequirementExtensions::Check(*countdown, Countdown(countdown->Reference()));
    return false;
}

}  // namespace Game::Tournaments::Sprints
