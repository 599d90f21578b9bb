#pragma once

#include <memory>

#include "Engine/Container/Installer.h"
#include "Game/Bank/BankConfig.h"

namespace Engine::Sdk {
class Store;
}

namespace Game::Bank {

// The shop: its configuration, the purchasing of Core with the shop's packs as products
// (offered by the store stand-in at their configured prices), the purchasing window, the
// shop service behind IBankManager and the window templates.
class BankInstaller : public Engine::Container::Installer {
public:
    explicit BankInstaller(BankConfig config, std::shared_ptr<Engine::Sdk::Store> store = nullptr)
        : _config(std::make_shared<BankConfig>(std::move(config))), _store(std::move(store)) {}

    // The shop configuration from the content ("Bank/BankConfig"); none when it is missing
    // or does not read (logged).
    static BankConfig FromContent();
    void InstallBindings(Engine::Container::Container& container) override;

private:
    std::shared_ptr<BankConfig> _config;
    std::shared_ptr<Engine::Sdk::Store> _store;
};

}  // namespace Game::Bank
