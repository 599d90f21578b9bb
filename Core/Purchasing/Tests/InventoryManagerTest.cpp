/*
 * Checks how the inventory goes to disk and comes back. One InventoryManager writes entries and
 * another, made anew over the same data folder, reads them, so memory can't hide a missing save.
 * Parse is also fed texts directly to see how many entries it keeps.
 */
#include <gtest/gtest.h>

#include <string>

#include "Core/Persistence/Persistence.h"
#include "Core/Purchasing/InventoryManager.h"
#include "Engine/Log/LogCapture.h"
#include "PurchasingTesting.h"

namespace PurchasingTests {
namespace {

using Core::Purchasing::Inventory;
using Core::Purchasing::InventoryEntry;
using Core::Purchasing::InventoryManager;

class InventoryManagerTest : public ::testing::Test, public DataFolderFixture {};

TEST_F(InventoryManagerTest, AnEntryIsOnDiskAtOnceAndKeepsItsTransaction) {
    InventoryManager inventory;
    inventory.Load();
    ASSERT_TRUE(inventory.Add({"coins_small", "p", "shop", "", "", 5}));
    // Pays the entry added above instead of making a second one: the reread finds two entries in
    // all, and the first still has the source "shop".
    ASSERT_TRUE(inventory.MarkPaid("coins_small", "tx-1", "{}", "p"));
    // A delivery again of the same transaction changes nothing; another one is a new entry.
    ASSERT_TRUE(inventory.MarkPaid("coins_small", "tx-1", "{}", "p"));
    // No unpaid coins_small entry is left by now, so this payment becomes an entry of its own with
    // the payload "q".
    ASSERT_TRUE(inventory.MarkPaid("coins_small", "tx-2", "{}", "q"));

    InventoryManager reread;
    reread.Load();
    ASSERT_EQ(reread.Entries().size(), 2u);
    EXPECT_EQ(reread.Entries()[0].TransactionId, "tx-1");
    EXPECT_EQ(reread.Entries()[0].Source, "shop");
    EXPECT_EQ(reread.Entries()[1].Payload, "q");
    ASSERT_TRUE(reread.RemovePaid("tx-1"));
    InventoryManager third;
    third.Load();
    ASSERT_EQ(third.Entries().size(), 1u);
    EXPECT_EQ(third.Entries()[0].TransactionId, "tx-2");
}

struct ParseCase {
    const char* name;
    const char* text;
    std::size_t entries;
};

class InventoryParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(InventoryParseTest, TheFileIsMadeSound) {
    const auto& c = GetParam();
    EXPECT_EQ(InventoryManager::Parse(c.text).Entries.size(), c.entries);
}

// In one_transaction_once, one of the two entries sharing "t" goes while both entries without a
// transaction stay: 4 - 1 = 3. An empty transaction id is thus not treated as a duplicate.
INSTANTIATE_TEST_SUITE_P(
    Cases, InventoryParseTest,
    ::testing::Values(
        ParseCase{"empty", "{}", 0},
        ParseCase{"no_product", R"({"Entries":[{"ProductId":""},{"ProductId":"a"}]})", 1},
        ParseCase{"one_transaction_once",
                  R"({"Entries":[{"ProductId":"a","TransactionId":"t"},{"ProductId":"b","TransactionId":"t"},
                                    {"ProductId":"a"},{"ProductId":"a"}]})",
                  3},
        // What a seller stored is kept unread, whatever class it names.
        ParseCase{"reward_kept", R"({"Entries":[{"ProductId":"a","Reward":{"__type":"GonePack"}}]})", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InventoryManagerTest, ARefusedFileIsAnEmptyInventoryAndTheNewestEntriesStay) {
    Engine::Log::LogCapture log;
    ASSERT_TRUE(Core::Persistence::Persistence::Save(InventoryManager::FILE_NAME, "{\"Entries\": [tru"));
    InventoryManager inventory;
    inventory.Load();
    EXPECT_TRUE(inventory.Entries().empty());
    EXPECT_TRUE(log.Contains("[Purchasing] The inventory does not read"));

    Inventory many;
    // Each entry has its own transaction id, so the rule against duplicates removes none and only
    // the limit can shorten the list.
    for (std::size_t i = 0; i < InventoryManager::MaxEntries + 5; ++i)
        many.Entries.push_back({"p", "", "", "tx-" + std::to_string(i), "", 0});
    const auto kept = InventoryManager::Parse(InventoryManager::Serialize(many)).Entries;
    ASSERT_EQ(kept.size(), InventoryManager::MaxEntries);
    // The ids end at MaxEntries + 4, so finding that one last shows that the newest entry outlived
    // the cut of five.
    EXPECT_EQ(kept.back().TransactionId, "tx-" + std::to_string(InventoryManager::MaxEntries + 4));
}

}  // namespace
}  // namespace PurchasingTests
