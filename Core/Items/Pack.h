#pragma once

#include <string>
#include <utility>

#include "Core/Interface/Items/IPack.h"
#include "Core/Interface/Items/ItemReference.h"

namespace Core::Items {

// Base of the pack kinds: the item's reference ("Reference").
class Pack : public Core::Interface::Items::IPack {
public:
    Pack() = default;
    explicit Pack(Core::Interface::Items::ItemReference reference) : _reference(std::move(reference)) {}

    const Core::Interface::Items::ItemReference& Reference() const override { return _reference; }
    std::string ToString() const override { return _reference.AssetName(); }

    template <class V>
    void Describe(V& v) {
        v("Reference", _reference);
    }

protected:
    Core::Interface::Items::ItemReference _reference;
};

}  // namespace Core::Items
