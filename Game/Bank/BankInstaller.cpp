/*
 * Wires the shop into the container: it fills the store with the configured products, binds the
 * configuration, the purchasing parts and the shop service, and registers the window templates.
 */
#include "Game/Bank/BankInstaller.h"

#include "Core/Purchasing/PurchasingInstaller.h"
#include "Engine/Assets/ConfigText.h"
#include "Engine/Container/Container.h"
#include "Engine/Sdk/Store.h"
#include "Game/Bank/BankManager.h"
#include "Game/Bank/BankPurchaseProcessor.h"
#include "Game/Bank/BankTemplates.h"
#include "Game/Bank/PurchasingWindow.h"

namespace Game::Bank {

BankConfig BankInstaller::FromContent() {
    return Engine::Assets::ReadSettings(BankConfig::Address, "[Bank]", true, BankConfig{},
                                        [](const std::string& text) { return BankConfig::FromJson(text); });
}

void BankInstaller::InstallBindings(Engine::Container::Container& container) {
    // One store object is used throughout: the products added below must be in the same store that
    // the purchasing installer receives.
    auto store = _store ? _store : std::make_shared<Engine::Sdk::Store>();
    // The desktop stand-in sells the shop's packs and the offers' products at their configured
    // prices.
    for (const auto* list : {&_config->Packs(), &_config->Offers()}) {
        for (const auto& pack : *list) {
            Engine::Sdk::StoreProduct product;
            product.id = pack.ProductId;
            // The configuration has no titles, so the id doubles as one.
            product.title = pack.ProductId;
            product.price = pack.Price;
            store->AddSandboxProduct(std::move(product));
        }
    }
    // Binds the installer's own shared object, not a copy.
    container.Bind<BankConfig>().FromInstance(_config);
    container.Bind<Core::Purchasing::IPurchaseProcessor>().To<BankPurchaseProcessor>().AsSingle();
    container.Bind<Core::Purchasing::IPurchasingWindow>().To<PurchasingWindow>().AsSingle();
    Core::Purchasing::PurchasingInstaller purchasing(store);
    purchasing.InstallBindings(container);
    // The interface and the class lead to the same single manager. NonLazy creates it with the
    // container's roots; it has to exist early because the shop button just dispatches an event
    // and never resolves the manager.
    container.Bind<Game::Interface::Bank::IBankManager, BankManager>().To<BankManager>().AsSingle().NonLazy();
    BankTemplates::Register();
}

}  // namespace Game::Bank
