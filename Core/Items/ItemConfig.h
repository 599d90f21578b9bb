#pragma once

#include <vector>

#include "Core/Interface/Items/IPack.h"
#include "Core/Interface/Items/ItemReference.h"
#include "Core/Interface/Items/TransactionType.h"
#include "Core/Items/AbstractItemConfig.h"

namespace Core::Items {

// The item module's configuration: its items and which of them are the two currencies.
class ItemConfig : public AbstractItemConfig {
public:
    Core::Interface::Items::ItemReference Soft;
    Core::Interface::Items::ItemReference Hard;

    // The type of spending that item: Soft, Hard, else Game; the soft currency first.
    Core::Interface::Items::TransactionType GetType(
        const Core::Interface::Items::ItemReference& reference) const {
        using Core::Interface::Items::TransactionType;
        if (reference == Soft) return TransactionType::Soft;
        if (reference == Hard) return TransactionType::Hard;
        return TransactionType::Game;
    }
    Core::Interface::Items::TransactionType GetType(
        const std::vector<Core::Interface::Items::PackPtr>& packs) const {
        if (packs.empty() || !packs.front()) return Core::Interface::Items::TransactionType::Game;
        return GetType(packs.front()->Reference());
    }

    template <class V>
    void Describe(V& v) {
        AbstractItemConfig::Describe(v);
        v("Soft", Soft);
        v("Hard", Hard);
    }
};

}  // namespace Core::Items
