/*
 * Chooses a template for each pack and lets the base list spawn PackView elements from it. Spawn
 * wraps GetAssetReference in a factory that the base list can call with a type-erased model.
 */
#include "Core/Items/UI/PackListView.h"

#include <any>

#include "Core/Items/UI/PackView.h"

namespace Core::Items::UI {

Core::Common::TemplateReference PackListView::GetAssetReference(
    const Core::Interface::Items::PackPtr& pack) const {
    if (pack) {
        for (const auto& entry : _overrides) {
            if (!(entry.ItemReference() == pack->Reference())) continue;
            if (!entry.ViewReference().AssetGUID().empty()) return entry.ViewReference();
            // The first match ends the search even without a template of its own, so a later
            // override of the same item is not consulted.
            break;
        }
    }
    return ElementTemplate();
}

Engine::Tasks::Task<> PackListView::Spawn(const std::vector<Core::Interface::Items::PackPtr>& packs,
                                          const Engine::Tasks::CancellationToken& token) {
    auto self = SharedFromThis<PackListView>();
    // Captures the list weakly, so the factory does not keep it alive. The any_cast needs exactly
    // a PackPtr; another type, or a list that is gone, gives an empty reference.
    Factory factory = [weak = std::weak_ptr<PackListView>(self)](const std::any& model) {
        auto list = weak.lock();
        const auto* pack = std::any_cast<Core::Interface::Items::PackPtr>(&model);
        return list && pack ? list->GetAssetReference(*pack) : Core::Common::TemplateReference();
    };
    return ListView::Spawn<Core::Interface::Items::PackPtr, PackView>(packs, factory, token);
}

}  // namespace Core::Items::UI
