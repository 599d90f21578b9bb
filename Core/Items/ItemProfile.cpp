/*
 * Stores item records in one map per pack kind and picks the map by the exact type_info passed in.
 * Get and Current only read, while Create adds a record and marks the profile dirty. Current
 * builds on Get and falls back to a pack made from the reference when there is no record.
 */
#include "Core/Items/ItemProfile.h"

#include "Core/Common/Base/KeyNotFoundException.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/PermanentPack.h"
#include "Core/Items/TransientPack.h"
#include "Core/Items/UnlimitedPack.h"

namespace Core::Items {

using Core::Interface::Items::ItemReference;

namespace {

template <class R>
std::shared_ptr<ItemRecord> Find(const ItemProfile::Map<R>& map, const ItemReference& reference) {
    // Starts as null, which is what a lookup without a match returns.
    std::shared_ptr<R> record;
    map.TryGetValue(reference.AssetGUID(), record);
    return record;
}

template <class R>
std::shared_ptr<ItemRecord> Add(ItemProfile::Map<R>& map, const ItemReference& reference) {
    // Does not look for an existing record with this GUID; that is left to the caller.
    auto record = std::make_shared<R>(reference);
    map.Set(reference.AssetGUID(), record);
    // A new record changes what the profile writes out, so it is marked here for every kind at
    // once.
    Core::Interface::Profile::ProfileRecord::SetDirty();
    return record;
}

}  // namespace

std::shared_ptr<ItemRecord> ItemProfile::Get(const std::type_info& kind,
                                             const ItemReference& reference) const {
    if (kind == typeid(ConsumablePack)) return Find(_consumables, reference);
    if (kind == typeid(TransientPack)) return Find(_transient, reference);
    if (kind == typeid(UnlimitedPack)) return Find(_unlimited, reference);
    if (kind == typeid(PermanentPack)) return Find(_permanent, reference);
    throw Core::Common::KeyNotFoundException();
}

std::shared_ptr<ItemRecord> ItemProfile::Create(const std::type_info& kind, const ItemReference& reference) {
    if (kind == typeid(ConsumablePack)) return Add(_consumables, reference);
    if (kind == typeid(TransientPack)) return Add(_transient, reference);
    if (kind == typeid(UnlimitedPack)) return Add(_unlimited, reference);
    if (kind == typeid(PermanentPack)) return Add(_permanent, reference);
    return nullptr;
}

Core::Interface::Items::PackPtr ItemProfile::Current(const std::type_info& kind,
                                                     const ItemReference& reference) const {
    // The kind is tested before Get is called because Get throws for an unknown type, whereas this
    // method answers null.
    if (kind == typeid(ConsumablePack) || kind == typeid(TransientPack) || kind == typeid(UnlimitedPack) ||
        kind == typeid(PermanentPack)) {
        if (auto record = Get(kind, reference)) return record->ToPack();
    }
    // The item has no record of this kind, so the pack is built on the spot and the maps stay as
    // they were.
    if (kind == typeid(ConsumablePack)) return std::make_shared<ConsumablePack>(reference);
    if (kind == typeid(TransientPack)) return std::make_shared<TransientPack>(reference);
    if (kind == typeid(UnlimitedPack)) return std::make_shared<UnlimitedPack>(reference);
    if (kind == typeid(PermanentPack)) return std::make_shared<PermanentPack>(reference);
    return nullptr;
}

}  // namespace Core::Items
