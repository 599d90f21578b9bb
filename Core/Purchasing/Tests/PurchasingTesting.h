/*
 * Shared pieces for the purchasing tests: a processor that notes what it is handed, a window that
 * a test can abort, a store with two products, and a fixture that gives a test its own data
 * folder. The recorders keep their notes in public members, which a test reads after running
 * frames.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Core/Purchasing/IPurchaseProcessor.h"
#include "Core/Purchasing/IPurchasingWindow.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Sdk/Store.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Testing/ScratchFolder.h"

namespace PurchasingTests {

// Sells "coins_small" and "coins_big"; records each grant and each presentation.
class RecordingProcessor : public Core::Purchasing::IPurchaseProcessor {
public:
    bool Grant(const Core::Purchasing::InventoryEntry& purchase) override {
        // Checked before anything is noted, so a refused product leaves no trace, and `grants` and
        // `rewards` stay matched by index.
        if (purchase.ProductId != "coins_small" && purchase.ProductId != "coins_big") return false;
        grants.push_back(purchase.TransactionId);
        rewards.push_back(purchase.Reward);
        return true;
    }
    void Present(const Core::Purchasing::InventoryEntry& purchase) override {
        presented.push_back(purchase.TransactionId);
    }
    std::vector<Engine::Sdk::ProductDefinition> Products() const override {
        return {{"coins_small", Engine::Sdk::ProductType::Consumable},
                {"coins_big", Engine::Sdk::ProductType::Consumable}};
    }
    std::vector<std::string> grants;
    std::vector<std::string> rewards;
    std::vector<std::string> presented;
};

class TestWindow : public Core::Purchasing::IPurchasingWindow {
public:
    class Lifecycle : public Core::Interface::UI::ITimeoutLifecycle {
    public:
        Engine::Tasks::CancellationToken CancellationToken() const override { return abort.Token(); }
        void Dispose() override { disposed = true; }
        Engine::Tasks::CancellationTokenSource abort;
        bool disposed = false;
    };
    std::shared_ptr<Core::Interface::UI::ITimeoutLifecycle> Open() override {
        // A new lifecycle for each opening keeps one purchase's abort from reaching the next.
        // `last` shares ownership, so `disposed` can still be read after the manager has let go.
        last = std::make_shared<Lifecycle>();
        ++opened;
        return last;
    }
    std::shared_ptr<Lifecycle> last;
    int opened = 0;
};

inline std::shared_ptr<Engine::Sdk::Store> SandboxStore() {
    auto store = std::make_shared<Engine::Sdk::Store>();
    // The same ids as RecordingProcessor::Products returns; the two lists have to be changed
    // together.
    for (const char* id : {"coins_small", "coins_big"}) {
        Engine::Sdk::StoreProduct product;
        product.id = id;
        product.title = id;
        product.price = 1.99;
        store->AddSandboxProduct(product);
    }
    return store;
}

// Each test its own data folder.
class DataFolderFixture {
public:
    DataFolderFixture() {
        // Null outside a running test, so the fixture can only be created as part of one.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        // Parameterised tests have a slash in their names, as in "Cases/InventoryParseTest", which
        // would otherwise make nested folders.
        for (auto& c : name)
            if (c == '/') c = '_';
        folder = Engine::Testing::ScratchFolder() / name;
        // Cleared at the start rather than at the end: leftovers of an earlier run can't be read,
        // and the files of a failed test stay to be looked at.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::Device::DataFolder::SetPath(folder);
    }
    ~DataFolderFixture() { Engine::Device::DataFolder::ResetPath(); }

    std::filesystem::path folder;
};

}  // namespace PurchasingTests
