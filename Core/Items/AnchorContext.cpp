/*
 * Keeps a map from text keys to anchor ids, from which the flight code finds where an item's
 * projectiles start. The adders share that one map, so a later call replaces an id stored earlier
 * under the same key.
 */
#include "Core/Items/AnchorContext.h"

#include <typeinfo>

#include "Core/Items/ConsumablePack.h"
#include "Core/Items/PermanentPack.h"
#include "Core/Items/TransientPack.h"
#include "Core/Items/UnlimitedPack.h"

namespace Core::Items {

namespace {

// Exact dynamic types are compared, so each static_cast matches its branch. A pack of another type
// counts as granting nothing, as does a ConsumablePack of -1.
bool Grants(const Core::Interface::Items::IPack& pack) {
    const auto& kind = typeid(pack);
    if (kind == typeid(ConsumablePack)) return static_cast<const ConsumablePack&>(pack).Amount() > 0;
    if (kind == typeid(TransientPack)) return static_cast<const TransientPack&>(pack).Amount() > 0;
    if (kind == typeid(UnlimitedPack)) return static_cast<const UnlimitedPack&>(pack).Period() > 0;
    if (kind == typeid(PermanentPack))
        return static_cast<int>(static_cast<const PermanentPack&>(pack).Status()) > 0;
    return false;
}

}  // namespace

std::shared_ptr<AnchorContext> AnchorContext::AddAnchor(const std::string& key, const std::string& anchorID) {
    _anchors[key] = anchorID;
    // Chaining needs a context already owned by a shared_ptr; otherwise shared_from_this throws
    // std::bad_weak_ptr.
    return shared_from_this();
}

std::shared_ptr<AnchorContext> AnchorContext::AddItems(
    const std::vector<Core::Interface::Items::ItemReference>& keys, const std::string& anchorID) {
    for (const auto& key : keys) _anchors[key.AssetGUID()] = anchorID;
    return shared_from_this();
}

std::shared_ptr<AnchorContext> AnchorContext::AddPacks(
    const std::vector<Core::Interface::Items::PackPtr>& packs) {
    for (const auto& pack : packs)
        if (pack && Grants(*pack))
            _anchors[pack->Reference().AssetGUID()] = "pack_" + pack->Reference().AssetGUID();
    return shared_from_this();
}

bool AnchorContext::TryGetAnchor(const std::string& key, std::string& anchorID) const {
    auto it = _anchors.find(key);
    // On a miss anchorID keeps the caller's value.
    if (it == _anchors.end()) return false;
    anchorID = it->second;
    return true;
}

}  // namespace Core::Items
