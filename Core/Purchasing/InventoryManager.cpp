/*
 * Keeps the list of purchases in memory and rewrites the whole document after a change. An entry
 * comes in unpaid through Add, turns paid when MarkPaid gives it a transaction id, and leaves
 * through RemovePaid or RemoveUnpaid. Memory changes before the write, so after a false result the
 * list and the file differ until a later save succeeds. An empty transaction id is what marks an
 * entry as unpaid.
 */
#include "Core/Purchasing/InventoryManager.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <set>
#include <utility>

#include "Core/Interface/Setup/SetupID.h"
#include "Core/Json/Json.h"
#include "Core/Persistence/Persistence.h"
#include "Engine/Log/Log.h"

namespace Core::Purchasing {

using Core::Interface::Setup::SetupAttribute;
using Core::Interface::Setup::SetupID;

SetupAttribute InventoryManager::SetupDeclaration() {
    return {{SetupID::Inventory}, {}};
}

Engine::Tasks::Task<bool> InventoryManager::Setup() {
    Load();
    co_return true;
}

Inventory InventoryManager::Parse(std::string_view text) {
    auto inventory = Core::Json::Json::Deserialize<Inventory>(text);
    auto& entries = inventory.Entries;
    std::set<std::string> seen;
    // Paid entries alone go into the set: unpaid ones share the empty id and would knock each
    // other out. Of two entries with the id "t1" the first stays.
    std::erase_if(entries, [&seen](const InventoryEntry& entry) {
        if (entry.ProductId.empty()) return true;
        return entry.Paid() && !seen.insert(entry.TransactionId).second;
    });
    // New entries are added at the back, so a list of 103 loses its first 3.
    if (entries.size() > MaxEntries)
        entries.erase(entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(MaxEntries));
    return inventory;
}

std::string InventoryManager::Serialize(const Inventory& inventory) {
    return Core::Json::Json::Serialize(inventory);
}

void InventoryManager::Load() {
    _inventory = {};
    const std::optional<std::string> text = Core::Persistence::Persistence::Load(FILE_NAME);
    if (!text || text->empty()) return;
    try {
        // Assigned only when Parse returns, so a throw leaves the list emptied above; the file
        // keeps its text until the next save.
        _inventory = Parse(*text);
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("[Purchasing] The inventory does not read: ") + error.what());
    }
}

bool InventoryManager::Add(InventoryEntry entry) {
    if (entry.Paid() && FindPaid(entry.TransactionId)) return true;
    auto& entries = _inventory.Entries;
    entries.push_back(std::move(entry));
    if (entries.size() > MaxEntries) entries.erase(entries.begin());
    return Save();
}

bool InventoryManager::MarkPaid(const std::string& productId, const std::string& transactionId,
                                const std::string& receipt, const std::string& payload) {
    if (FindPaid(transactionId)) return true;
    auto& entries = _inventory.Entries;
    // An unpaid entry has no id yet, so the product id is all there is to match on. The entry
    // found keeps its own payload, source and reward.
    auto it = std::find_if(entries.begin(), entries.end(), [&](const InventoryEntry& entry) {
        return !entry.Paid() && entry.ProductId == productId;
    });
    if (it == entries.end()) {
        InventoryEntry entry;
        entry.ProductId = productId;
        entry.Payload = payload;
        entry.TransactionId = transactionId;
        entry.Receipt = receipt;
        return Add(std::move(entry));
    }
    it->TransactionId = transactionId;
    it->Receipt = receipt;
    return Save();
}

// The pointer goes into the list: it is good only until the next Add or removal.
const InventoryEntry* InventoryManager::FindPaid(const std::string& transactionId) const {
    if (transactionId.empty()) return nullptr;
    for (const auto& entry : _inventory.Entries)
        if (entry.TransactionId == transactionId) return &entry;
    return nullptr;
}

bool InventoryManager::RemovePaid(const std::string& transactionId) {
    // Without this guard an empty id would match, and erase, every unpaid entry.
    if (transactionId.empty()) return true;
    const auto removed = std::erase_if(_inventory.Entries, [&](const InventoryEntry& entry) {
        return entry.TransactionId == transactionId;
    });
    return removed == 0 || Save();
}

bool InventoryManager::RemoveUnpaid(const std::string& productId) {
    const auto removed = std::erase_if(_inventory.Entries, [&](const InventoryEntry& entry) {
        return !entry.Paid() && entry.ProductId == productId;
    });
    return removed == 0 || Save();
}

bool InventoryManager::Save() const {
    if (Core::Persistence::Persistence::Save(FILE_NAME, Serialize(_inventory))) return true;
    Engine::Log::Error("[Purchasing] The inventory was not saved");
    return false;
}

}  // namespace Core::Purchasing
