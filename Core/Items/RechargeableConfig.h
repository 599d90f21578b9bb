#pragma once

#include <cstdint>

#include "Core/Interface/Items/ItemReference.h"

namespace Core::Items {

// One refill rule of an item configuration.
struct RechargeableConfig {
    Core::Interface::Items::ItemReference Item;
    std::int32_t Interval = 0;  // seconds per unit
    std::int32_t Maximum = 0;   // the stock up to which the item refills
    // Should restore consumable item amount up to maximum upon receiving unlimited item
    bool Restore = false;
    // Should cleanup consumable item amount up which overflows maximum upon exceeding capacity increase time
    bool Cleanup = false;

    template <class V>
    void Describe(V& v) {
        v("Item", Item);
        v("Interval", Interval);
        v("Maximum", Maximum);
        v("Restore", Restore);
        v("Cleanup", Cleanup);
    }

    friend bool operator==(const RechargeableConfig&, const RechargeableConfig&) = default;
};

}  // namespace Core::Items
