#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Requirements/RequirementList.h"
#include "Core/Interface/Triggers/TriggerData.h"
#include "Game/Interface/LiveOps/TriggerRunController.h"
#include "Game/Tournaments/TournamentConfig.h"
#include "Game/Tournaments/TournamentController.h"

namespace Game::Tournaments {

// When a run is produced, prepared (initiated), qualified (activated) and displayed:
// automatically and on named triggers, each behind its requirement lists.
class TriggerTournamentSettings : public TournamentSettings {
public:
    static constexpr const char* Controller = "TriggerTournamentController";
    static constexpr const char* TypeName = "TriggerTournamentSettings";
    static constexpr const char* NullName = "";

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
class TriggerTournamentController
    : public Game::Interface::LiveOps::TriggerRunController<TournamentController, TriggerTournamentSettings> {
public:
    using TriggerRunController::TriggerRunController;

protected:
    void OnProduce(bool initial) override;
    void OnProcessStart() override;
    void OnProcessFinal() override;

private:
    void TryPrepare(const TriggerData& entry);
    void TryQualify(const TriggerData& entry);
    void TryDisplay(const TriggerData& entry);
};

}  // namespace Game::Tournaments
