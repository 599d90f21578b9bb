#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Requirements/RequirementList.h"
#include "Core/Interface/Triggers/TriggerData.h"
#include "Game/Battlepass/BattlepassConfig.h"
#include "Game/Battlepass/BattlepassController.h"

namespace Core::Requirements {
class RequirementChecker;
}
namespace Core::Triggers {
class TriggerManager;
}

namespace Game::Battlepass {

// When a pass is produced, prepared (activated) and displayed: automatically and on named
// triggers, each behind its requirement lists.
class TriggerBattlepassSettings final : public BattlepassSettings {
public:
    static constexpr const char* Controller = "TriggerBattlepassController";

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
class TriggerBattlepassController : public BattlepassController {
public:
    using BattlepassController::BattlepassController;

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
    // The settings, or null with the mismatch logged.
    const TriggerBattlepassSettings* Settings() const;
    bool Passes(const Core::Interface::Requirements::RequirementList& requirements) const;
    void Bind(const std::vector<Core::Interface::Triggers::TriggerData>& entries, const void* target,
              void (TriggerBattlepassController::*attempt)(const Core::Interface::Triggers::TriggerData&));
    void Unbind(const std::vector<Core::Interface::Triggers::TriggerData>& entries, const void* target);
    void TryProduce(const Core::Interface::Triggers::TriggerData& entry);
    void TryPrepare(const Core::Interface::Triggers::TriggerData& entry);
    void TryDisplay(const Core::Interface::Triggers::TriggerData& entry);

    std::shared_ptr<Core::Triggers::TriggerManager> _triggers;
    std::shared_ptr<Core::Requirements::RequirementChecker> _checker;
    // The settings' produce triggers, kept for the unbinding after the config is gone.
    std::shared_ptr<BattlepassSettings> _settings;
    const void* _runTarget = nullptr;
};

}  // namespace Game::Battlepass
