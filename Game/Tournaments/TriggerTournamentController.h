#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Requirements/RequirementList.h"
#include "Core/Interface/Triggers/TriggerData.h"
#include "Game/Tournaments/TournamentConfig.h"
#include "Game/Tournaments/TournamentController.h"

namespace Core::Requirements {
class RequirementChecker;
}
namespace Core::Triggers {
class TriggerManager;
}

namespace Game::Tournaments {

// When a run is produced, prepared (initiated), qualified (activated) and displayed:
// automatically and on named triggers, each behind its requirement lists.
class TriggerTournamentSettings : public TournamentSettings {
public:
    static constexpr const char* Controller = "TriggerTournamentController";

    template <class V>
    void Describe(V& v) {
        using Core::Interface::Requirements::JsonConverterRequirementList;
        v("AutoProduce", AutoProduce);
        v("AutoPrepare", AutoPrepare);
        v("AutoQualify", AutoQualify);
        v("AutoDisplay", AutoDisplay);
        v("ProduceTriggers", ProduceTriggers);
        v("PrepareTriggers", PrepareTriggers);
        v("QualifyTriggers", QualifyTriggers);
        v("DisplayTriggers", DisplayTriggers);
        v("ProduceRequirements", ProduceRequirements, JsonConverterRequirementList());
        v("PrepareRequirements", PrepareRequirements, JsonConverterRequirementList());
        v("QualifyRequirements", QualifyRequirements, JsonConverterRequirementList());
        v("DisplayRequirements", DisplayRequirements, JsonConverterRequirementList());
    }
    std::string ControllerType() const override { return Controller; }

    bool AutoProduce = true;
    bool AutoPrepare = true;
    bool AutoQualify = true;
    bool AutoDisplay = true;
    std::vector<Core::Interface::Triggers::TriggerData> ProduceTriggers;
    std::vector<Core::Interface::Triggers::TriggerData> PrepareTriggers;
    std::vector<Core::Interface::Triggers::TriggerData> QualifyTriggers;
    std::vector<Core::Interface::Triggers::TriggerData> DisplayTriggers;
    Core::Interface::Requirements::RequirementList ProduceRequirements;
    Core::Interface::Requirements::RequirementList PrepareRequirements;
    Core::Interface::Requirements::RequirementList QualifyRequirements;
    Core::Interface::Requirements::RequirementList DisplayRequirements;
};

// The controller of every tournament: produces a run at installation (when none is
// unfinished), prepares and qualifies it at once, displays a new one, and takes each step
// again on its triggers. Produce triggers stay bound for the controller's life, the others
// while a run is processed; the bindings keep nothing alive.
class TriggerTournamentController : public TournamentController {
public:
    using TournamentController::TournamentController;

    void Inject(Engine::Container::Injector& injector) override;
    void SetTriggers(std::shared_ptr<Core::Triggers::TriggerManager> triggers,
                     std::shared_ptr<Core::Requirements::RequirementChecker> checker);

protected:
    void OnInstall() override;
    void OnProduce(bool initial) override;
    void OnProcessStart() override;
    void OnProcessFinal() override;
    void OnDispose() override;

private:
    using Attempt = void (TriggerTournamentController::*)(const Core::Interface::Triggers::TriggerData&);

    // The settings, or null with the mismatch logged.
    const TriggerTournamentSettings* Settings() const;
    bool Passes(const Core::Interface::Requirements::RequirementList& requirements) const;
    void Bind(const std::vector<Core::Interface::Triggers::TriggerData>& entries, const void* target,
              Attempt attempt);
    void Unbind(const std::vector<Core::Interface::Triggers::TriggerData>& entries, const void* target);
    void TryProduce(const Core::Interface::Triggers::TriggerData& entry);
    void TryPrepare(const Core::Interface::Triggers::TriggerData& entry);
    void TryQualify(const Core::Interface::Triggers::TriggerData& entry);
    void TryDisplay(const Core::Interface::Triggers::TriggerData& entry);

    std::shared_ptr<Core::Triggers::TriggerManager> _triggers;
    std::shared_ptr<Core::Requirements::RequirementChecker> _checker;
    // Kept for the unbinding after the config is gone.
    std::shared_ptr<TournamentSettings> _settings;
    const void* _runTarget = nullptr;
};

}  // namespace Game::Tournaments
