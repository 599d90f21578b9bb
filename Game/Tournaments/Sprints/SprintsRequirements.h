#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "Core/Requirements/Requirement.h"
#include "Core/Requirements/RequirementCheckerBase.h"
#include "Game/Tournaments/TournamentRecord.h"

namespace Core::Interface::Profile {
class IProfileManager;
}

namespace Game::Tournaments::Sprints {

class SprintsManager;

// Seconds of cooldown left after the last finished race; negative once it has passed.
class RequirementSprintCooldown final : public Core::Requirements::Requirement<std::int64_t> {
public:
    template <class V>
    void Describe(V& v) {
        Requirement::Describe(v);
    }
};

// A requirement about one sprint tournament, named by its reference.
template <class T>
class SprintTournamentRequirement : public Core::Requirements::Requirement<T> {
public:
    template <class V>
    void Describe(V& v) {
        Core::Requirements::Requirement<T>::Describe(v);
        v("TournamentReference", _reference);
    }
    const TournamentReference& Reference() const { return _reference; }
    void SetReference(TournamentReference reference) { _reference = std::move(reference); }

private:
    TournamentReference _reference;
};

// The runs of one sprint tournament in the sprint campaign, whatever their status.
class RequirementSprintCount final : public SprintTournamentRequirement<std::int32_t> {};

// The sprint campaign's seconds left while no run of the tournament exists; once one does,
// the largest 32-bit value, so a started race is never cut off by it.
class RequirementSprintsCountdown final : public SprintTournamentRequirement<std::int64_t> {};

// Answers the three sprint requirements from the profile and the sprints manager.
class SprintsRequirementChecker final
    : public Core::Requirements::RequirementCheckerBase<RequirementSprintCooldown, RequirementSprintCount,
                                                        RequirementSprintsCountdown> {
public:
    // The requirement classes and this checker; idempotent.
    static void Register();

    void Set(std::shared_ptr<Core::Interface::Profile::IProfileManager> profiles,
             std::shared_ptr<SprintsManager> manager) {
        _profiles = std::move(profiles);
        _manager = std::move(manager);
    }

    std::any EvalCurrent(const Core::Interface::Requirements::IRequirement& requirement) override;
    std::any EvalTarget(const Core::Interface::Requirements::IRequirement& requirement) override;
    bool Check(const Core::Interface::Requirements::IRequirement& requirement) override;
    void Dispose() override;

protected:
    void InjectMore(Engine::Container::Injector& injector) override;

private:
    std::int64_t Cooldown() const;
    std::int32_t Count(const TournamentReference& reference) const;
    std::int64_t Countdown(const TournamentReference& reference) const;

    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profiles;
    std::shared_ptr<SprintsManager> _manager;
};

}  // namespace Game::Tournaments::Sprints
