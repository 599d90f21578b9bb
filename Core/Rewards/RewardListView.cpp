/*
 * Chooses a template for each entry and spawns the entries through the base list. Spawn filters
 * the entries first, then hands the base a factory that asks GetAssetReference once it is given a
 * model. Shown reads the live views back in their order on screen.
 */
#include "Core/Rewards/RewardListView.h"

#include <algorithm>
#include <any>

#include "Core/Rewards/RewardEntryView.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Scene/Transform.h"

namespace Core::Rewards {

namespace {

bool Exists(const Core::Common::TemplateReference& reference) {
    const auto& guid = reference.AssetGUID();
    return !guid.empty() && Engine::Scene::TemplateRegistry::Instance().Contains(guid);
}

}  // namespace

bool RewardListView::TryGetAssetReference(const Core::Interface::Items::PackPtr& pack,
                                          Core::Common::TemplateReference& out) const {
    if (!pack) return false;
    for (const auto& entry : _overrides) {
        // The first override for the item decides. If it names no template the search stops, even
        // when a later override for the same item has one, and `out` is left untouched.
        if (!(entry.ItemReference() == pack->Reference())) continue;
        if (entry.ViewReference().AssetGUID().empty()) return false;
        out = entry.ViewReference();
        return true;
    }
    return false;
}

Core::Common::TemplateReference RewardListView::GetAssetReference(const EntryPtr& entry) const {
    if (!entry) return ElementTemplate();
    Core::Common::TemplateReference reference;
    if (TryGetAssetReference(entry->Pack(), reference)) return reference;
    const auto& view = entry->View();
    // An entry's own template counts only when it is registered; an unknown one falls through to
    // the special or default element instead of failing the spawn.
    if (view && view->Reference && Exists(*view->Reference)) return *view->Reference;
    if (view && view->Special && !_specialElement.AssetGUID().empty()) return _specialElement;
    return ElementTemplate();
}

Engine::Tasks::Task<> RewardListView::Spawn(const std::vector<EntryPtr>& entries,
                                            const Engine::Tasks::CancellationToken& token) {
    auto self = SharedFromThis<RewardListView>();
    std::vector<EntryPtr> shown;
    for (const auto& entry : entries)
        if (entry && !(_hideHidden && entry->Hidden())) shown.push_back(entry);
    // The factory holds the list weakly, so keeping it inside the list can't make an ownership
    // cycle. A list that has gone, or a model of another type, yields an empty reference.
    Factory factory = [weak = std::weak_ptr<RewardListView>(self)](const std::any& model) {
        auto list = weak.lock();
        const auto* entry = std::any_cast<EntryPtr>(&model);
        return list && entry ? list->GetAssetReference(*entry) : Core::Common::TemplateReference();
    };
    return ListView::Spawn<EntryPtr, RewardEntryView>(shown, factory, token);
}

std::vector<std::shared_ptr<RewardEntryView>> RewardListView::Shown() const {
    auto shown = ActiveInstances<RewardEntryView>();
    // Active instances needn't come in display order, so the position among siblings decides.
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) {
        return a->GetTransform()->GetSiblingIndex() < b->GetTransform()->GetSiblingIndex();
    });
    return shown;
}

}  // namespace Core::Rewards
