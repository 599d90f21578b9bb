/*
 * Answers season-pass requirements by finding the running pass's timer and testing its record.
 * Check gives the verdict, while EvalCurrent and EvalTarget give the two values to compare, the
 * target coming from the requirement alone. Check and EvalCurrent go through Counted, which treats
 * a missing lookup, a missing run and a record that fails the predicate alike, as no pass.
 * InjectMore sets the lookup and Dispose drops it, so outside that span requirements are judged as
 * if no pass were running.
 */
#include "Game/Battlepass/BattlepassRequirements.h"

#include <mutex>

#include "Core/Common/Time/PeriodExtensions.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Core/Requirements/RequirementCheckerCatalog.h"
#include "Core/Requirements/RequirementExtensions.h"
#include "Engine/Container/Injector.h"
#include "Game/Battlepass/BattlepassTimer.h"

namespace Game::Battlepass {

using Core::Interface::Requirements::IRequirement;

// The bound is strict: with a period worth 86400 seconds, a screen shown 86399 seconds ago passes
// and one shown 86400 seconds ago does not. A display time ahead of the clock gives a negative age
// and passes.
bool RequirementBattlepassDisplayPeriod::Predicate(const BattlepassRecord& record) const {
    return BattlepassTimer::Now() - record.DisplayTimestamp() <
           Core::Common::PeriodExtensions::Value(_period);
}

void BattlepassRequirementChecker::Register() {
    static std::once_flag once;
    // Later calls return without registering again; if the body throws, the flag stays unset and
    // the next call runs it from the top.
    std::call_once(once, [] {
        using Core::Json::JsonPolymorphAttribute;
        using Core::Json::JsonPolymorphBuilder;
        JsonPolymorphBuilder::Register<RequirementBattlepassActive>(
            "Game.Battlepass.RequirementBattlepassActive, Game.Battlepass", JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<RequirementBattlepassDisplayTimeout>(
            "Game.Battlepass.RequirementBattlepassDisplayTimeout, Game.Battlepass", JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<RequirementBattlepassCountdown>(
            "Game.Battlepass.RequirementBattlepassCountdown, Game.Battlepass", JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<RequirementBattlepassDisplayPeriod>(
            "Game.Battlepass.RequirementBattlepassDisplayPeriod, Game.Battlepass", JsonPolymorphAttribute());
        Core::Requirements::RequirementCheckerCatalog::Shared().Add<BattlepassRequirementChecker>();
    });
}

void BattlepassRequirementChecker::InjectMore(Engine::Container::Injector& injector) {
    // Made in every application container, also where no pass is bound.
    _runs = injector.TryGet<IBattlepassRuns>();
}

void BattlepassRequirementChecker::Dispose() {
    RequirementCheckerBase::Dispose();
    _runs.reset();
}

std::shared_ptr<BattlepassTimer> BattlepassRequirementChecker::Counted(
    const IRequirementBattlepass& requirement) const {
    if (!_runs) return nullptr;
    auto timer = _runs->RunningTimer(requirement.Reference());
    if (!timer || !timer->Record() || !requirement.Predicate(*timer->Record())) return nullptr;
    return timer;
}

std::int64_t BattlepassRequirementChecker::SinceDisplay(const IRequirementBattlepass& requirement) const {
    auto timer = Counted(requirement);
    // Without a counted timer nothing is taken off the clock: at 1700000000 a screen shown at
    // 1699999940 gives 60, and no run gives 1700000000, which reads as shown very long ago.
    return BattlepassTimer::Now() - (timer ? timer->Record()->DisplayTimestamp() : 0);
}

std::any BattlepassRequirementChecker::EvalCurrent(const IRequirement& requirement) {
    if (const auto* active = dynamic_cast<const RequirementBattlepassActive*>(&requirement))
        return Counted(*active) != nullptr;
    if (const auto* countdown = dynamic_cast<const RequirementBattlepassCountdown*>(&requirement)) {
        auto timer = Counted(*countdown);
        // No run leaves the value empty here, while Check puts 0 in its place.
        if (!timer) return {};
        return timer->Countdown();
    }
    if (const auto* timeout = dynamic_cast<const RequirementBattlepassDisplayTimeout*>(&requirement))
        return SinceDisplay(*timeout);
    // Counted applies the period too, so the age is exact only inside it: with 86400 seconds, a
    // screen shown 100 seconds ago gives 100, but one shown 90000 seconds ago gives the whole
    // clock.
    if (const auto* period = dynamic_cast<const RequirementBattlepassDisplayPeriod*>(&requirement))
        return SinceDisplay(*period);
    return {};
}

std::any BattlepassRequirementChecker::EvalTarget(const IRequirement& requirement) {
    if (const auto* active = dynamic_cast<const RequirementBattlepassActive*>(&requirement))
        return active->Value();
    if (const auto* countdown = dynamic_cast<const RequirementBattlepassCountdown*>(&requirement))
        return countdown->Value();
    if (const auto* timeout = dynamic_cast<const RequirementBattlepassDisplayTimeout*>(&requirement))
        return timeout->Value();
    // The period in seconds, the unit EvalCurrent uses for this type, and not the requirement's
    // own bool.
    if (const auto* period = dynamic_cast<const RequirementBattlepassDisplayPeriod*>(&requirement))
        return Core::Common::PeriodExtensions::Value(period->Period());
    return {};
}

bool BattlepassRequirementChecker::Check(const IRequirement& requirement) {
    using Core::Requirements::RequirementExtensions;
    if (const auto* active = dynamic_cast<const RequirementBattlepassActive*>(&requirement))
        return RequirementExtensions::Check(*active, Counted(*active) != nullptr);
    if (const auto* countdown = dynamic_cast<const RequirementBattlepassCountdown*>(&requirement)) {
        auto timer = Counted(*countdown);
        // A run that has ended and a missing run both compare as 0, but a DummyTimer's endless
        // pass compares as -1.
        return RequirementExtensions::Check(*countdown, timer ? timer->Countdown() : std::int64_t{0});
    }
    if (const auto* timeout = dynamic_cast<const RequirementBattlepassDisplayTimeout*>(&requirement))
        return RequirementExtensions::Check(*timeout, SinceDisplay(*timeout));
    if (const auto* period = dynamic_cast<const RequirementBattlepassDisplayPeriod*>(&requirement))
        return RequirementExtensions::Check(*period, Counted(*period) != nullptr);
    return false;
}

}  // namespace Game::Battlepass
