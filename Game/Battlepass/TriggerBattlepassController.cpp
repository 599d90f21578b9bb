#include "Game/Battlepass/TriggerBattlepassController.h"

#include <typeinfo>

#include "Core/Events/TypeNames.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Triggers/Trigger.h"
#include "Core/Triggers/TriggerManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Game/Battlepass/BattlepassModel.h"

namespace Game::Battlepass {

using Core::Interface::Triggers::TriggerData;

void TriggerBattlepassController::Inject(Engine::Container::Injector& injector) {
    BattlepassController::Inject(injector);
    SetTriggers(injector.TryGet<Core::Triggers::TriggerManager>(),
                injector.TryGet<Core::Requirements::RequirementChecker>());
}

void TriggerBattlepassController::SetTriggers(
    std::shared_ptr<Core::Triggers::TriggerManager> triggers,
    std::shared_ptr<Core::Requirements::RequirementChecker> checker) {
    _triggers = std::move(triggers);
    _checker = std::move(checker);
}

const TriggerBattlepassSettings* TriggerBattlepassController::Settings() const {
    const auto& settings = _settings ? _settings : (Config() ? Config()->Settings() : nullptr);
    const auto* typed = dynamic_cast<const TriggerBattlepassSettings*>(settings.get());
    if (!typed) {
        const std::string found =
            settings ? Core::Events::SimpleTypeName(typeid(*settings)) : std::string("null");
        Engine::Log::Error("[Battlepass] TriggerBattlepassSettings expected, but " + found + " found!");
    }
    return typed;
}

bool TriggerBattlepassController::Passes(
    const Core::Interface::Requirements::RequirementList& requirements) const {
    return _checker ? _checker->Check(requirements) : requirements.empty();
}

void TriggerBattlepassController::Bind(const std::vector<TriggerData>& entries, const void* target,
                                       void (TriggerBattlepassController::*attempt)(const TriggerData&)) {
    if (!_triggers) return;
    // Weak: the trigger manager outlives the controller and must not keep it.
    std::weak_ptr<BattlepassController> weak = shared_from_this();
    for (const auto& entry : entries) {
        _triggers->Bind(entry.Trigger(), target, [weak, entry, attempt] {
            if (auto self = std::static_pointer_cast<TriggerBattlepassController>(weak.lock()))
                (self.get()->*attempt)(entry);
        });
    }
}

void TriggerBattlepassController::Unbind(const std::vector<TriggerData>& entries, const void* target) {
    if (!_triggers) return;
    for (const auto& entry : entries) _triggers->Unbind(entry.Trigger(), target);
}

void TriggerBattlepassController::OnInstall() {
    const auto* settings = Settings();
    if (!settings || !Config() || !Profile()) return;
    _settings = Config()->Settings();
    const auto unfinished = Profile()->Get(Config()->Reference(), [](const BattlepassRecord& record) {
        return record.Status() < BattlepassStatus::Fulfill;
    });
    if (!unfinished && settings->AutoProduce && Passes(settings->ProduceRequirements)) Produce();
    Bind(settings->ProduceTriggers, Core::Triggers::Trigger::Key(this),
         &TriggerBattlepassController::TryProduce);
}

void TriggerBattlepassController::OnProduce(bool initial) {
    const auto* settings = Settings();
    if (!settings) return;
    if (settings->AutoPrepare && Passes(settings->PrepareRequirements)) Activate();
    if (initial && settings->AutoDisplay && Passes(settings->DisplayRequirements)) Display();
}

void TriggerBattlepassController::OnProcessStart() {
    const auto* settings = Settings();
    if (!settings || !Model()) return;
    _runTarget = Core::Triggers::Trigger::Key(Model().get());
    Bind(settings->PrepareTriggers, _runTarget, &TriggerBattlepassController::TryPrepare);
    Bind(settings->DisplayTriggers, _runTarget, &TriggerBattlepassController::TryDisplay);
}

void TriggerBattlepassController::OnProcessFinal() {
    const auto* settings = Settings();
    if (!settings || !_runTarget) return;
    Unbind(settings->PrepareTriggers, _runTarget);
    Unbind(settings->DisplayTriggers, _runTarget);
    _runTarget = nullptr;
}

void TriggerBattlepassController::OnDispose() {
    const auto* settings = Settings();
    if (!settings) return;
    Unbind(settings->ProduceTriggers, Core::Triggers::Trigger::Key(this));
}

void TriggerBattlepassController::TryProduce(const TriggerData& entry) {
    const auto* settings = Settings();
    if (!settings || !Config()) return;
    if (Passes(entry.Requirements()) && Passes(settings->ProduceRequirements)) Produce();
}

void TriggerBattlepassController::TryPrepare(const TriggerData& entry) {
    const auto* settings = Settings();
    if (settings && Passes(entry.Requirements()) && Passes(settings->PrepareRequirements)) Activate();
}

void TriggerBattlepassController::TryDisplay(const TriggerData& entry) {
    const auto* settings = Settings();
    if (settings && Passes(entry.Requirements()) && Passes(settings->DisplayRequirements)) Display();
}

}  // namespace Game::Battlepass
