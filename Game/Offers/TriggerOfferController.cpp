/*
 * Binds an offer's display triggers when it starts, checks requirements on each firing and shows
 * or queues the offer. Initialize and Dispose are the two ends of the binding, with _bound marking
 * that there is something to undo.
 */
#include "Game/Offers/TriggerOfferController.h"

#include "Core/Requirements/RequirementChecker.h"
#include "Core/Triggers/Trigger.h"
#include "Core/Triggers/TriggerManager.h"
#include "Game/Offers/OfferConfig.h"
#include "Game/Offers/OfferModel.h"
#include "Game/Offers/TriggerOfferSettings.h"

namespace Game::Offers {

const TriggerOfferSettings* TriggerOfferController::Settings() const {
    const auto& config = Model()->Config();
    return config ? dynamic_cast<const TriggerOfferSettings*>(config->Settings.get()) : nullptr;
}

void TriggerOfferController::Initialize() {
    OfferController::Initialize();
    const auto* settings = Settings();
    const auto triggers = Model()->Context().Triggers;
    // Checked after the base call: a controller disposed by then has already passed its unbinding,
    // so new bindings would stay behind.
    if (!settings || !triggers || IsDisposed()) return;
    _bound = true;
    // Weak: the trigger manager outlives offers and must not keep one running.
    std::weak_ptr<OfferController> weak = shared_from_this();
    const void* target = Core::Triggers::Trigger::Key(this);
    for (const auto& entry : settings->DisplayTriggers) {
        // The callback owns a copy of the entry, and the locked pointer keeps the controller alive
        // until the display call returns.
        triggers->Bind(entry.Trigger(), target, [weak, entry] {
            if (auto self = std::static_pointer_cast<TriggerOfferController>(weak.lock()))
                self->OnDisplayTrigger(entry);
        });
    }
}

void TriggerOfferController::OnDisplayTrigger(const Core::Interface::Triggers::TriggerData& entry) {
    if (IsDisposed() || Model()->IsFulfill()) return;
    const auto* settings = Settings();
    if (!settings) return;
    const auto checker = Model()->Context().Checker;
    const auto passes = [&](const Core::Interface::Requirements::RequirementList& list) {
        // Without a checker only an empty list passes, so unmet requirements are never skipped.
        return checker ? checker->Check(list) : list.empty();
    };
    if (!passes(entry.Requirements()) || !passes(settings->DisplayRequirements)) return;
    ExecuteDisplay(entry.Trigger());
}

void TriggerOfferController::UnbindDisplayTriggers() {
    // Clears the flag at once, so a repeated Dispose unbinds nothing twice.
    if (!std::exchange(_bound, false)) return;
    const auto* settings = Settings();
    const auto triggers = Model()->Context().Triggers;
    if (!settings || !triggers) return;
    const void* target = Core::Triggers::Trigger::Key(this);
    for (const auto& entry : settings->DisplayTriggers) triggers->Unbind(entry.Trigger(), target);
}

void TriggerOfferController::Dispose() {
    // Comes first, while the model and settings it reads are still in place.
    UnbindDisplayTriggers();
    OfferController::Dispose();
}

void TriggerOfferController::ExecuteDisplay(const std::string& source) {
    if (source == ApplicationStartedTrigger || source == GameStateChangedTrigger) {
        EnqueueDisplay(source);
        return;
    }
    Model()->Display(source);
}

}  // namespace Game::Offers
