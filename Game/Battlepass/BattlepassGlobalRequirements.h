#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "Core/Requirements/Requirement.h"
#include "Core/Requirements/RequirementCheckerBase.h"
#include "Game/Offers/OfferReference.h"

namespace Game::Battlepass {

class BattlepassGlobalManager;

// True once the player's shown pass level reaches the next listed level above the one shown
// at the last automatic display; "Period" lists the levels, ascending.
class RequirementBattlepassLevel final : public Core::Requirements::Requirement<bool> {
public:
    template <class V>
    void Describe(V& v) {
        Requirement::Describe(v);
        v("Reference", _reference);
        v("Period", _levels);
    }
    const std::vector<std::int32_t>& Levels() const { return _levels; }
    void SetLevels(std::vector<std::int32_t> levels) { _levels = std::move(levels); }

private:
    Game::Offers::OfferReference _reference;
    std::vector<std::int32_t> _levels;
};

// Answers the level requirement from the game's running pass.
class BattlepassGlobalRequirementChecker final
    : public Core::Requirements::RequirementCheckerBase<RequirementBattlepassLevel> {
public:
    // The requirement class and this checker; idempotent.
    static void Register();

    std::any EvalCurrent(const Core::Interface::Requirements::IRequirement& requirement) override;
    std::any EvalTarget(const Core::Interface::Requirements::IRequirement& requirement) override;
    bool Check(const Core::Interface::Requirements::IRequirement& requirement) override;
    void Dispose() override;
    void SetManager(std::shared_ptr<BattlepassGlobalManager> manager) { _manager = std::move(manager); }
    // The fact the requirement's value is compared with.
    bool Reached(const RequirementBattlepassLevel& requirement) const;

protected:
    void InjectMore(Engine::Container::Injector& injector) override;

private:
    std::shared_ptr<BattlepassGlobalManager> _manager;
};

}  // namespace Game::Battlepass
