#pragma once

#include <memory>

#include "Engine/Container/Installer.h"

namespace Engine::Sdk {
class Store;
}

namespace Core::Purchasing {

// Binds the store stand-in (unless one is bound), the inventory ("Inventory.json") and the
// purchase manager, both through their set-up factories. An IPurchaseProcessor must be
// bound in the same container; an IPurchasingWindow may be.
class PurchasingInstaller : public Engine::Container::Installer {
public:
    explicit PurchasingInstaller(std::shared_ptr<Engine::Sdk::Store> store = nullptr)
        : _store(std::move(store)) {}

    // The payment history's record class; safe to call more than once.
    static void RegisterTypes();
    void InstallBindings(Engine::Container::Container& container) override;

private:
    std::shared_ptr<Engine::Sdk::Store> _store;
};

}  // namespace Core::Purchasing
