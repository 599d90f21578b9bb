/*
 * Gives bank tests a working purchase manager over a sandbox store. One config of three packs
 * feeds the store's products, the processor and the manager's product list, so their ids and
 * prices agree. Constructing the fixture prepares the data folder, the type registrations and the
 * store; StartPurchasing then hands the services to the manager and steps the loop until setup
 * completes. Call it before using the manager for purchases.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Items/ConsumablePack.h"
#include "Core/Purchasing/IPurchaseProcessor.h"
#include "Core/Purchasing/InventoryManager.h"
#include "Core/Purchasing/PurchaseManager.h"
#include "Core/Purchasing/PurchasingInstaller.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Sdk/Store.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Game/Bank/BankConfig.h"

namespace BankTests {

inline const Core::Interface::Items::ItemReference Coins("c01e5000000040000000000000000001");

// Each pack triples the coins and adds 3.00 to the price: 1000 for 1.99, 3000 for 4.99, 9000 for
// 7.99. The order of the ids is the order of the packs in the config.
inline std::shared_ptr<Game::Bank::BankConfig> ThreePacks() {
    std::vector<Game::Bank::BankPack> packs;
    int amount = 1000;
    double price = 1.99;
    for (const char* id : {"coins_small", "coins_medium", "coins_large"}) {
        Game::Bank::BankPack pack;
        pack.ProductId = id;
        pack.Price = price;
        pack.Reward = {std::make_shared<Core::Items::ConsumablePack>(Coins, amount)};
        packs.push_back(std::move(pack));
        amount *= 3;
        price += 3.0;
    }
    return std::make_shared<Game::Bank::BankConfig>(std::move(packs));
}

// Notes each granted purchase.
class RecordingProcessor : public Core::Purchasing::IPurchaseProcessor {
public:
    explicit RecordingProcessor(std::shared_ptr<Game::Bank::BankConfig> config)
        : _config(std::move(config)) {}
    // Accepts every purchase and pays out nothing itself, so the reward never reaches the profile
    // from here. A product granted twice is listed twice, in order of granting.
    bool Grant(const Core::Purchasing::InventoryEntry& purchase) override {
        granted.push_back(purchase.ProductId);
        return true;
    }
    std::vector<Engine::Sdk::ProductDefinition> Products() const override { return _config->Products(); }
    std::vector<std::string> granted;

private:
    std::shared_ptr<Game::Bank::BankConfig> _config;
};

// The purchasing of Core over a sandbox store that sells the packs, in a scratch data
// folder, with a profile in memory.
class PurchasingFixture {
public:
    // The member initialisers have already run when this body starts, so the config and the store
    // are ready to use. The name picks the folder, which is emptied first so that no earlier run's
    // data is read; fixtures alive at the same time need different names.
    explicit PurchasingFixture(const std::string& name) {
        folder = Engine::Testing::ScratchFolder() / name;
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::Device::DataFolder::SetPath(folder);
        Core::Purchasing::PurchasingInstaller::RegisterTypes();
        for (const auto& pack : config->Packs()) {
            Engine::Sdk::StoreProduct product;
            product.id = pack.ProductId;
            product.price = pack.Price;
            store->AddSandboxProduct(product);
        }
    }
    // The data folder path is set through a static call and would otherwise stay in force for
    // later tests. The files themselves stay until a fixture of the same name starts.
    ~PurchasingFixture() { Engine::Device::DataFolder::ResetPath(); }

    // Starts the purchase manager; the store answers on a later frame.
    template <class Loop>
    void StartPurchasing(Loop& loop, std::shared_ptr<Core::Purchasing::IPurchasingWindow> window) {
        Core::Purchasing::PurchaseManager::Services services;
        services.Store = store;
        // Inventory and profile are made anew on each call, while the store, processor and manager
        // belong to the fixture.
        services.Inventory = std::make_shared<Core::Purchasing::InventoryManager>();
        services.Profile = std::make_shared<Core::Testing::MemoryProfile>();
        services.Processor = processor;
        // May be null, as in the screenshot test, which shows no purchasing window.
        services.Window = std::move(window);
        services.Durable = [] { return true; };
        services.Products = config->Products();
        purchases->Set(std::move(services));
        auto setup = purchases->Setup();
        // Setup cannot finish while this function blocks, so the frames that bring the store's
        // answer have to be stepped here.
        loop.StepUntil([&] { return setup.IsCompleted(); }, 10);
    }

    std::filesystem::path folder;
    // Declared before the processor, whose initialiser reads it; members are initialised in
    // declaration order, so moving it below would pass on a null config.
    std::shared_ptr<Game::Bank::BankConfig> config = ThreePacks();
    std::shared_ptr<Engine::Sdk::Store> store = std::make_shared<Engine::Sdk::Store>();
    std::shared_ptr<RecordingProcessor> processor = std::make_shared<RecordingProcessor>(config);
    std::shared_ptr<Core::Purchasing::PurchaseManager> purchases =
        std::make_shared<Core::Purchasing::PurchaseManager>();
};

}  // namespace BankTests
