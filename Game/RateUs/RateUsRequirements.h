#pragma once

#include <cstdint>
#include <memory>

#include "Core/Common/Time/Period.h"
#include "Core/Requirements/Requirement.h"
#include "Core/Requirements/RequirementCheckerBase.h"

namespace Core::Interface::Profile {
class IProfileManager;
}

namespace Game::RateUs {

// How often the rate-us window was shown within a period ("RateUsCNT").
class RequirementRateUsCNT final : public Core::Requirements::Requirement<std::int32_t> {
public:
    Core::Common::Period GetPeriod() const { return _period; }
    void SetPeriod(Core::Common::Period period) { _period = period; }

    template <class V>
    void Describe(V& v) {
        Requirement::Describe(v);
        v("Period", _period);
    }

private:
    Core::Common::Period _period = Core::Common::Period::D1;
};

// Seconds since the rate-us window was last shown; unix now when it never was
// ("RateUsTimeout").
class RequirementRateUsTimeout final : public Core::Requirements::Requirement<std::int64_t> {};

// Evaluates both over the player's RateUsProfile.
class RateUsRequirements final
    : public Core::Requirements::RequirementCheckerBase<RequirementRateUsCNT, RequirementRateUsTimeout> {
public:
    // Registers the two kinds for JSON and the checker in the catalog; safe to call again.
    static void Register();

    void SetProfiles(std::shared_ptr<Core::Interface::Profile::IProfileManager> profiles) {
        _profiles = std::move(profiles);
    }
    std::any EvalCurrent(const Core::Interface::Requirements::IRequirement& requirement) override;
    std::any EvalTarget(const Core::Interface::Requirements::IRequirement& requirement) override;
    bool Check(const Core::Interface::Requirements::IRequirement& requirement) override;

protected:
    void InjectMore(Engine::Container::Injector& injector) override;

private:
    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profiles;
};

}  // namespace Game::RateUs
