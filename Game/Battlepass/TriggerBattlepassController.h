#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Requirements/RequirementList.h"
#include "Core/Interface/Triggers/TriggerData.h"
#include "Game/Battlepass/BattlepassConfig.h"
#include "Game/Battlepass/BattlepassController.h"
#include "Game/Interface/LiveOps/TriggerRunController.h"

namespace Game::Battlepass {

// When a pass is produced, prepared (activated) and displayed: automatically and on named
// triggers, each behind its requirement lists.
class TriggerBattlepassSettings final : public BattlepassSettings {
public:
    static constexpr const char* Controller = "TriggerBattlepassController";
    static constexpr const char* TypeName = "TriggerBattlepassSettings";
    static constexpr const char* NullName = "null";

    template <class V>
    void Describe(V& v) {
        using Core::Interface::Requirements::JsonConverterRequirementList;
        v("AutoProduce", AutoProduce);
        v("AutoPrepare", AutoPrepare);
        v("AutoDisplay", AutoDisplay);
        v("ProduceTriggers", ProduceTriggers);
        v("PrepareTriggers", PrepareTriggers);
        v("DisplayTriggers", DisplayTriggers);
        v("ProduceRequirements", ProduceRequirements, JsonConverterRequirementList());
        v("PrepareRequirements", PrepareRequirements, JsonConverterRequirementList());
        v("QualifyRequirements", QualifyRequirements, JsonConverterRequirementList());
        v("DisplayRequirements", DisplayRequirements, JsonConverterRequirementList());
    }
    std::string ControllerType() const override { return Controller; }

    bool AutoProduce = true;
    bool AutoPrepare = true;
    bool AutoDisplay = true;
    std::vector<Core::Interface::Triggers::TriggerData> ProduceTriggers;
    std::vector<Core::Interface::Triggers::TriggerData> PrepareTriggers;
    std::vector<Core::Interface::Triggers::TriggerData> DisplayTriggers;
    Core::Interface::Requirements::RequirementList ProduceRequirements;
    Core::Interface::Requirements::RequirementList PrepareRequirements;
    // Carried with the settings; nothing reads it yet.
    Core::Interface::Requirements::RequirementList QualifyRequirements;
    Core::Interface::Requirements::RequirementList DisplayRequirements;
};

// The controller of every pass: produces a run at installation (when none is unfinished),
// activates it at once and displays a new one, and does each again on its triggers. Produce
// triggers stay bound for the controller's life, prepare and display triggers while a run is
// processed; the bindings keep nothing alive.
class TriggerBattlepassController
    : public Game::Interface::LiveOps::TriggerRunController<BattlepassController, TriggerBattlepassSettings> {
public:
    using TriggerRunController::TriggerRunController;

protected:
    void OnProduce(bool initial) override;
    void OnProcessStart() override;
    void OnProcessFinal() override;

private:
    void TryPrepare(const TriggerData& entry);
    void TryDisplay(const TriggerData& entry);
};

}  // namespace Game::Battlepass
