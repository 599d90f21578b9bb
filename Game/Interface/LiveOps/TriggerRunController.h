#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Core/Events/TypeNames.h"
#include "Core/Interface/Requirements/RequirementList.h"
#include "Core/Interface/Triggers/TriggerData.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Triggers/Trigger.h"
#include "Core/Triggers/TriggerManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"

namespace Game::Interface::LiveOps {

// The trigger-driven part of a run controller (TBase, a RunController): produces a run at
// installation when none is unfinished and the settings produce on their own, and again on
// the produce triggers, which stay bound for the controller's life; the subclass binds its
// run's step triggers while the run is processed. Every step passes the trigger's own
// requirements and the step's. The bindings keep nothing alive.
//
// TSettings is the feature's trigger settings type, with `TypeName`, `NullName` (how a
// missing settings object prints), `AutoProduce`, `ProduceTriggers` and
// `ProduceRequirements`.
template <class TBase, class TSettings>
class TriggerRunController : public TBase {
public:
    using TBase::TBase;
    using TriggerData = Core::Interface::Triggers::TriggerData;
    using RequirementList = Core::Interface::Requirements::RequirementList;

    void Inject(Engine::Container::Injector& injector) override {
        TBase::Inject(injector);
        SetTriggers(injector.TryGet<Core::Triggers::TriggerManager>(),
                    injector.TryGet<Core::Requirements::RequirementChecker>());
    }
    void SetTriggers(std::shared_ptr<Core::Triggers::TriggerManager> triggers,
                     std::shared_ptr<Core::Requirements::RequirementChecker> checker) {
        _triggers = std::move(triggers);
        _checker = std::move(checker);
    }

protected:
    void OnInstall() override {
        const auto* settings = Settings();
        if (!settings || !this->Config() || !this->Profile()) return;
        _settings = this->Config()->Settings();
        const auto unfinished = this->Profile()->Get(this->Config()->Reference(), [](const auto& record) {
            return record.Status() < TBase::Status::Fulfill;
        });
        if (!unfinished && settings->AutoProduce && Passes(settings->ProduceRequirements)) this->Produce();
        Bind(settings->ProduceTriggers, Core::Triggers::Trigger::Key(this),
             &TriggerRunController::TryProduce);
    }
    void OnDispose() override {
        const auto* settings = Settings();
        if (!settings) return;
        Unbind(settings->ProduceTriggers, Core::Triggers::Trigger::Key(this));
    }

    // The settings, or null with the mismatch logged.
    const TSettings* Settings() const {
        const auto& settings =
            _settings ? _settings : (this->Config() ? this->Config()->Settings() : nullptr);
        const auto* typed = dynamic_cast<const TSettings*>(settings.get());
        if (!typed) {
            const std::string found =
                settings ? Core::Events::SimpleTypeName(typeid(*settings)) : std::string(TSettings::NullName);
            Engine::Log::Error(std::string(TBase::Traits::Tag) + " " + TSettings::TypeName +
                               " expected, but " + found + " found!");
        }
        return typed;
    }
    bool Passes(const RequirementList& requirements) const {
        return _checker ? _checker->Check(requirements) : requirements.empty();
    }
    // A step a trigger asks for: both its own requirements and the step's pass.
    bool Allows(const TriggerData& entry, const RequirementList& step) const {
        return Passes(entry.Requirements()) && Passes(step);
    }
    template <class TSelf>
    void Bind(const std::vector<TriggerData>& entries, const void* target,
              void (TSelf::*attempt)(const TriggerData&)) {
        if (!_triggers) return;
        // Weak: the trigger manager outlives the controller and must not keep it.
        std::weak_ptr weak(this->shared_from_this());
        for (const auto& entry : entries) {
            _triggers->Bind(entry.Trigger(), target, [weak, entry, attempt] {
                if (auto self = std::static_pointer_cast<TSelf>(weak.lock())) (self.get()->*attempt)(entry);
            });
        }
    }
    void Unbind(const std::vector<TriggerData>& entries, const void* target) {
        if (!_triggers) return;
        for (const auto& entry : entries) _triggers->Unbind(entry.Trigger(), target);
    }
    // The running model as the target of its step triggers, from the start of its phases.
    const void* BeginRunTarget() {
        _runTarget = Core::Triggers::Trigger::Key(this->Model().get());
        return _runTarget;
    }
    // The target bound at the start, or null; forgotten.
    const void* EndRunTarget() {
        const void* target = _runTarget;
        _runTarget = nullptr;
        return target;
    }

private:
    void TryProduce(const TriggerData& entry) {
        const auto* settings = Settings();
        if (settings && this->Config() && Allows(entry, settings->ProduceRequirements)) this->Produce();
    }

    std::shared_ptr<Core::Triggers::TriggerManager> _triggers;
    std::shared_ptr<Core::Requirements::RequirementChecker> _checker;
    // Kept for the unbinding after the config is gone.
    std::shared_ptr<typename TBase::Traits::Settings> _settings;
    const void* _runTarget = nullptr;
};

}  // namespace Game::Interface::LiveOps
