#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Core/Interface/Setup/ISetupable.h"
#include "Core/Interface/Setup/SetupAttribute.h"
#include "Core/Purchasing/InventoryEntry.h"

namespace Core::Purchasing {

// Keeps the store purchases not yet handled in "Inventory.json" (data folder). Every
// change is written at once, atomically, so a killed process leaves the file as it was
// before or after the change. The file is outside input: a document that does not read
// starts an empty inventory (logged); entries without a product id are dropped, a
// transaction id is kept once, and only the newest MaxEntries entries stay. Main thread
// only.
class InventoryManager : public Core::Interface::Setup::ISetupable {
public:
    static constexpr const char* FILE_NAME = "Inventory.json";
    static constexpr std::size_t MaxEntries = 100;

    static Core::Interface::Setup::SetupAttribute SetupDeclaration();

    // Reads the file; never fails (a refused file is an empty inventory).
    Engine::Tasks::Task<bool> Setup() override;
    void Load();

    const std::vector<InventoryEntry>& Entries() const { return _inventory.Entries; }
    // False when the file could not be written (the change is kept in memory).
    bool Add(InventoryEntry entry);
    // The first unpaid entry of the product takes the store's transaction id; when there
    // is none (a purchase delivered again) a new paid entry is added. An entry that already
    // has the id is left as it is.
    bool MarkPaid(const std::string& productId, const std::string& transactionId, const std::string& receipt,
                  const std::string& payload);
    const InventoryEntry* FindPaid(const std::string& transactionId) const;
    bool RemovePaid(const std::string& transactionId);
    // Drops the unpaid entries of the product (a failed or abandoned purchase).
    bool RemoveUnpaid(const std::string& productId);

    // The document's text and back (fuzzing, tests). Parse throws on text that does not
    // read; the result is already made sound.
    static Inventory Parse(std::string_view text);
    static std::string Serialize(const Inventory& inventory);

private:
    bool Save() const;

    Inventory _inventory;
};

}  // namespace Core::Purchasing
