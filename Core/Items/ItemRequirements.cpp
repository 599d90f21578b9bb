/*
 * Decides whether a permanent item is held by building an acquired pack for it and asking the item
 * manager. EvalCurrent, EvalTarget and Check each cast the requirement first, and one of another
 * type gets an empty value or false.
 */
#include "Core/Items/ItemRequirements.h"

#include <mutex>

#include "Core/Items/ItemManager.h"
#include "Core/Items/PermanentPack.h"
#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Core/Requirements/RequirementCheckerCatalog.h"
#include "Core/Requirements/RequirementExtensions.h"
#include "Engine/Container/Injector.h"

namespace Core::Items {

using Core::Interface::Requirements::IRequirement;

void ItemHeldChecker::Register() {
    // The flag is shared by all calls, so repeated or concurrent calls register both entries once.
    static std::once_flag once;
    std::call_once(once, [] {
        Core::Json::JsonPolymorphBuilder::Register<RequirementItemHeld>(
            "Core.Items.RequirementItemHeld, Core.Items", Core::Json::JsonPolymorphAttribute());
        Core::Requirements::RequirementCheckerCatalog::Shared().Add<ItemHeldChecker>();
    });
}

void ItemHeldChecker::InjectMore(Engine::Container::Injector& injector) {
    // The manager may be absent; Held then answers false instead of failing.
    _items = injector.TryGet<ItemManager>();
}

void ItemHeldChecker::Dispose() {
    RequirementCheckerBase::Dispose();
    _items.reset();
}

bool ItemHeldChecker::Held(const RequirementItemHeld& requirement) const {
    // Has tests flags, so a held status with further flags besides Acquired still counts.
    return _items && _items->Has(std::make_shared<PermanentPack>(
                         requirement.Item(), Core::Interface::Items::PermanentStatus::Acquired));
}

std::any ItemHeldChecker::EvalCurrent(const IRequirement& requirement) {
    if (const auto* held = dynamic_cast<const RequirementItemHeld*>(&requirement)) return Held(*held);
    // An any without a value, which differs from one holding false: false means the item is not
    // held.
    return {};
}

std::any ItemHeldChecker::EvalTarget(const IRequirement& requirement) {
    if (const auto* held = dynamic_cast<const RequirementItemHeld*>(&requirement)) return held->Value();
    return {};
}

bool ItemHeldChecker::Check(const IRequirement& requirement) {
    // The fact is handed on for comparison with the requirement's value, so an item that is not
    // held does not by itself mean failure.
    if (const auto* held = dynamic_cast<const RequirementItemHeld*>(&requirement))
        return Core::Requirements::RequirementExtensions::Check(*held, Held(*held));
    return false;
}

}  // namespace Core::Items
