#pragma once

#include <any>
#include <memory>

#include "Core/Interface/Items/ItemReference.h"
#include "Core/Requirements/Requirement.h"
#include "Core/Requirements/RequirementCheckerBase.h"

namespace Core::Items {

class ItemManager;

// Whether the player holds the permanent item as acquired; the fact is compared with
// "Value".
//     {"__type":"RequirementItemHeld","Item":"<item GUID>","Value":true}
class RequirementItemHeld final : public Core::Requirements::Requirement<bool> {
public:
    template <class V>
    void Describe(V& v) {
        Requirement::Describe(v);
        v("Item", _item);
    }
    const Core::Interface::Items::ItemReference& Item() const { return _item; }
    void SetItem(Core::Interface::Items::ItemReference item) { _item = std::move(item); }

private:
    Core::Interface::Items::ItemReference _item;
};

// Answers the held-item requirement from the item manager; an item no provider owns is not
// held.
class ItemHeldChecker final : public Core::Requirements::RequirementCheckerBase<RequirementItemHeld> {
public:
    // The requirement class and this checker; idempotent.
    static void Register();

    std::any EvalCurrent(const Core::Interface::Requirements::IRequirement& requirement) override;
    std::any EvalTarget(const Core::Interface::Requirements::IRequirement& requirement) override;
    bool Check(const Core::Interface::Requirements::IRequirement& requirement) override;
    void Dispose() override;
    void SetItems(std::shared_ptr<ItemManager> items) { _items = std::move(items); }

protected:
    void InjectMore(Engine::Container::Injector& injector) override;

private:
    bool Held(const RequirementItemHeld& requirement) const;

    std::shared_ptr<ItemManager> _items;
};

}  // namespace Core::Items
