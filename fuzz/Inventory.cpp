// The purchase inventory ("Inventory.json") as the purchase manager reads it at start:
// from the data folder, made sound (every entry names a product, a transaction id is kept
// once, a bounded number of entries), then written back.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "Core/Persistence/Persistence.h"
#include "Core/Purchasing/InventoryManager.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Core::Purchasing::Inventory;
using Core::Purchasing::InventoryManager;

Inventory Read(std::string_view text) {
    Inventory inventory = InventoryManager::Parse(text);
    if (inventory.Entries.size() > InventoryManager::MaxEntries)
        Fuzz::Fail("too many entries were kept", text);
    std::set<std::string> transactions;
    for (const auto& entry : inventory.Entries) {
        if (entry.ProductId.empty()) Fuzz::Fail("an entry without a product was kept", text);
        if (entry.Paid() && !transactions.insert(entry.TransactionId).second)
            Fuzz::Fail("a transaction was kept twice", text);
    }
    return inventory;
}

std::string Write(const Inventory& inventory) {
    return InventoryManager::Serialize(inventory);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = Fuzz::AsText(data, size);
    const std::string_view expected = Fuzz::WithoutByteOrderMark(input);
    Fuzz::WriteScratchFile(InventoryManager::FILE_NAME, input);
    const std::optional<std::string> text = Core::Persistence::Persistence::Load(InventoryManager::FILE_NAME);
    if (!text || *text != expected) Fuzz::Fail("the inventory file does not read back as written", input);
    // The manager itself never throws on what it finds: a refused file is an empty inventory.
    InventoryManager inventory;
    inventory.Load();
    if (inventory.Entries().size() > InventoryManager::MaxEntries)
        Fuzz::Fail("the manager keeps too many", input);
    if (text->empty()) return 0;
    Fuzz::CheckRoundTrip(*text, Read, Write);
    return 0;
}
