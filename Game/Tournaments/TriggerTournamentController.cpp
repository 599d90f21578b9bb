#include "Game/Tournaments/TriggerTournamentController.h"

#include <typeinfo>

#include "Core/Events/TypeNames.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Triggers/Trigger.h"
#include "Core/Triggers/TriggerManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Game/Tournaments/TournamentModel.h"

namespace Game::Tournaments {

using Core::Interface::Triggers::TriggerData;

void TriggerTournamentController::Inject(Engine::Container::Injector& injector) {
    TournamentController::Inject(injector);
    SetTriggers(injector.TryGet<Core::Triggers::TriggerManager>(),
                injector.TryGet<Core::Requirements::RequirementChecker>());
}

void TriggerTournamentController::SetTriggers(
    std::shared_ptr<Core::Triggers::TriggerManager> triggers,
    std::shared_ptr<Core::Requirements::RequirementChecker> checker) {
    _triggers = std::move(triggers);
    _checker = std::move(checker);
}

const TriggerTournamentSettings* TriggerTournamentController::Settings() const {
    const auto& settings = _settings ? _settings : (Config() ? Config()->Settings() : nullptr);
    const auto* typed = dynamic_cast<const TriggerTournamentSettings*>(settings.get());
    if (!typed) {
        const std::string found = settings ? Core::Events::SimpleTypeName(typeid(*settings)) : std::string();
        Engine::Log::Error("[Tournament] TriggerTournamentSettings expected, but " + found + " found!");
    }
    return typed;
}

bool TriggerTournamentController::Passes(
    const Core::Interface::Requirements::RequirementList& requirements) const {
    return _checker ? _checker->Check(requirements) : requirements.empty();
}

void TriggerTournamentController::Bind(const std::vector<TriggerData>& entries, const void* target,
                                       Attempt attempt) {
    if (!_triggers) return;
    // Weak: the trigger manager outlives the controller and must not keep it.
    std::weak_ptr<TournamentController> weak = shared_from_this();
    for (const auto& entry : entries) {
        _triggers->Bind(entry.Trigger(), target, [weak, entry, attempt] {
            if (auto self = std::static_pointer_cast<TriggerTournamentController>(weak.lock()))
                (self.get()->*attempt)(entry);
        });
    }
}

void TriggerTournamentController::Unbind(const std::vector<TriggerData>& entries, const void* target) {
    if (!_triggers) return;
    for (const auto& entry : entries) _triggers->Unbind(entry.Trigger(), target);
}

void TriggerTournamentController::OnInstall() {
    const auto* settings = Settings();
    if (!settings || !Config() || !Profile()) return;
    _settings = Config()->Settings();
    const auto unfinished = Profile()->Get(Config()->Reference(), [](const TournamentRecord& record) {
        return record.Status() < TournamentStatus::Fulfill;
    });
    if (!unfinished && settings->AutoProduce && Passes(settings->ProduceRequirements)) Produce();
    Bind(settings->ProduceTriggers, Core::Triggers::Trigger::Key(this),
         &TriggerTournamentController::TryProduce);
}

void TriggerTournamentController::OnProduce(bool initial) {
    const auto* settings = Settings();
    if (!settings) return;
    if (settings->AutoPrepare && Passes(settings->PrepareRequirements)) Prepare();
    if (settings->AutoQualify && Passes(settings->QualifyRequirements)) Qualify();
    if (settings->AutoDisplay && Passes(settings->DisplayRequirements) && initial) Display();
}

void TriggerTournamentController::OnProcessStart() {
    const auto* settings = Settings();
    if (!settings || !Model()) return;
    _runTarget = Core::Triggers::Trigger::Key(Model().get());
    Bind(settings->PrepareTriggers, _runTarget, &TriggerTournamentController::TryPrepare);
    Bind(settings->QualifyTriggers, _runTarget, &TriggerTournamentController::TryQualify);
    Bind(settings->DisplayTriggers, _runTarget, &TriggerTournamentController::TryDisplay);
}

void TriggerTournamentController::OnProcessFinal() {
    const auto* settings = Settings();
    if (!settings || !_runTarget) return;
    Unbind(settings->PrepareTriggers, _runTarget);
    Unbind(settings->QualifyTriggers, _runTarget);
    Unbind(settings->DisplayTriggers, _runTarget);
    _runTarget = nullptr;
}

void TriggerTournamentController::OnDispose() {
    const auto* settings = Settings();
    if (!settings) return;
    Unbind(settings->ProduceTriggers, Core::Triggers::Trigger::Key(this));
}

void TriggerTournamentController::TryProduce(const TriggerData& entry) {
    const auto* settings = Settings();
    if (settings && Config() && Passes(entry.Requirements()) && Passes(settings->ProduceRequirements))
        Produce();
}

void TriggerTournamentController::TryPrepare(const TriggerData& entry) {
    const auto* settings = Settings();
    if (settings && Passes(entry.Requirements()) && Passes(settings->PrepareRequirements)) Prepare();
}

void TriggerTournamentController::TryQualify(const TriggerData& entry) {
    const auto* settings = Settings();
    if (settings && Passes(entry.Requirements()) && Passes(settings->QualifyRequirements)) Qualify();
}

void TriggerTournamentController::TryDisplay(const TriggerData& entry) {
    const auto* settings = Settings();
    if (settings && Passes(entry.Requirements()) && Passes(settings->DisplayRequirements)) Display();
}

}  // namespace Game::Tournaments
