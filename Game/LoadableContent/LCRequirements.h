/*
 * Declares the checker that compares a campaign's remaining time with a requirement. The three
 * evaluation overrides take the general requirement interface and narrow it themselves, then share
 * one private countdown lookup through the injected manager.
 */
#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "Core/Requirements/RequirementCheckerBase.h"
#include "Game/LoadableContent/RequirementCountdownLC.h"

namespace Game::LoadableContent {

class LCManager;

// Answers RequirementCountdownLC from the loadable content manager's models.
class LCRequirements final : public Core::Requirements::RequirementCheckerBase<RequirementCountdownLC> {
public:
    // The requirement class and this checker; idempotent.
    static void Register();

    std::any EvalCurrent(const Core::Interface::Requirements::IRequirement& requirement) override;
    std::any EvalTarget(const Core::Interface::Requirements::IRequirement& requirement) override;
    bool Check(const Core::Interface::Requirements::IRequirement& requirement) override;
    void Dispose() override;

protected:
    void InjectMore(Engine::Container::Injector& injector) override;

private:
    std::int64_t Countdown(const RequirementCountdownLC& requirement) const;

    // Null when the container had none, and again after Dispose; Countdown tests it on every call.
    std::shared_ptr<LCManager> _manager;
};

}  // namespace Game::LoadableContent
