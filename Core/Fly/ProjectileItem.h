/*
 * Ties the shared projectile fields to one item reference and serves a lookup when the GUIDs are
 * equal.
 */
#pragma once

#include <string>
#include <utility>

#include "Core/Fly/ProjectileEntry.h"
#include "Core/Interface/Items/ItemReference.h"

namespace Core::Fly {

// The projectile of one item.
class ProjectileItem : public ProjectileEntry {
public:
    ProjectileItem() = default;
    explicit ProjectileItem(Core::Interface::Items::ItemReference item) : _itemReference(std::move(item)) {}

    bool Check(const std::string& key) const override {
        // A reference without a GUID serves no key; the test must stay ahead of the dereference.
        return _itemReference.Guid().has_value() && *_itemReference.Guid() == key;
    }
    const Core::Interface::Items::ItemReference& ItemReference() const { return _itemReference; }

    template <class V>
    void Describe(V& v) {
        // Describe is a template and so cannot be virtual; without this call the shared fields
        // would be left out.
        ProjectileEntry::Describe(v);
        v("Item", _itemReference);
    }

private:
    Core::Interface::Items::ItemReference _itemReference;
};

}  // namespace Core::Fly
