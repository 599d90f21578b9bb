#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Core::Purchasing {

// One store purchase not yet handled. It is written when the purchase starts (no
// TransactionId yet) and gets the store's transaction id when the store reports it paid;
// it leaves "Inventory.json" only after its reward is stored in the profile. Time is unix
// seconds of the game clock.
struct InventoryEntry {
    std::string ProductId;
    std::string Payload;
    std::string Source;
    std::string TransactionId;
    std::string Receipt;
    std::int64_t Time = 0;

    bool Paid() const { return !TransactionId.empty(); }

    template <class V>
    void Describe(V& v) {
        v("ProductId", ProductId);
        v("Payload", Payload);
        v("Source", Source);
        v("TransactionId", TransactionId);
        v("Receipt", Receipt);
        v("Time", Time);
    }
};

// The document of "Inventory.json".
struct Inventory {
    std::vector<InventoryEntry> Entries;

    template <class V>
    void Describe(V& v) {
        v("Entries", Entries);
    }
};

}  // namespace Core::Purchasing
