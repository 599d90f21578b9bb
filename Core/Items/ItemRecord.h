#pragma once

#include <memory>
#include <string>

#include "Core/Interface/Items/IPack.h"
#include "Core/Interface/Items/ItemReference.h"
#include "Core/Interface/Profile/ProfileRecord.h"

namespace Core::Items {

// The persisted state of one item of one kind, keyed in its profile by the item's GUID.
// "Reference" is always its first key.
class ItemRecord : public Core::Interface::Profile::ProfileRecord {
public:
    ItemRecord() = default;
    explicit ItemRecord(Core::Interface::Items::ItemReference reference) : _reference(std::move(reference)) {}

    const Core::Interface::Items::ItemReference& Reference() const { return _reference; }
    std::string Key() const { return _reference.AssetGUID(); }

    // Whether the pack (negated when asked) may be applied: false for a pack of another
    // kind or item, or one whose result would leave the stored range.
    virtual bool Check(const Core::Interface::Items::IPack& pack, bool negate) const = 0;
    // True when applied; a pack of another kind or item changes nothing.
    virtual bool Apply(const Core::Interface::Items::IPack& pack) = 0;
    virtual Core::Interface::Items::PackPtr ToPack() const = 0;

    // A copy of the stored state, and putting such a copy back: how a transaction that
    // fails half-way undoes what it changed.
    virtual std::shared_ptr<ItemRecord> Snapshot() const = 0;
    virtual void Restore(const ItemRecord& snapshot) = 0;

    template <class V>
    void Describe(V& v) {
        v("Reference", _reference);
    }

private:
    Core::Interface::Items::ItemReference _reference;
};

}  // namespace Core::Items
