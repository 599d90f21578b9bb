#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Core::Json {
class JsonReader;
class JsonWriter;
}  // namespace Core::Json

namespace Core::Purchasing {

// A member that holds a JSON value as its text, written into the document as the value
// itself; empty is null. Purchasing keeps what a seller put there without reading it.
class JsonConverterJsonText {
public:
    void WriteJson(Core::Json::JsonWriter& writer, const std::string& member) const;
    void ReadJson(const Core::Json::JsonReader& reader, std::string& member) const;
};

// One store purchase not yet handled. It is written when the purchase starts (no
// TransactionId yet) and gets the store's transaction id when the store reports it paid;
// it leaves "Inventory.json" only after its reward is stored in the profile. Time is unix
// seconds of the game clock. Reward is what the seller sold, as JSON (empty: the product's
// own reward), kept so that a purchase finished after a kill grants what was bought.
struct InventoryEntry {
    std::string ProductId;
    std::string Payload;
    std::string Source;
    std::string TransactionId;
    std::string Receipt;
    std::int64_t Time = 0;
    std::string Reward{};

    bool Paid() const { return !TransactionId.empty(); }

    template <class V>
    void Describe(V& v) {
        v("ProductId", ProductId);
        v("Payload", Payload);
        v("Source", Source);
        v("TransactionId", TransactionId);
        v("Receipt", Receipt);
        v("Time", Time);
        v("Reward", Reward, JsonConverterJsonText());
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
