#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Engine/Container/Installer.h"

namespace Core::Items {

class ItemConfig;

// The item module's settings asset: its ItemConfig, bound as an ItemConfig instance when
// set (nothing is bound otherwise).
//
//     {"Items": ["<guid>", ...], "Rechargeables": [], "Soft": "<guid>", "Hard": "<guid>",
//      "InitialItems": [{"__type": "ConsumablePack", "Reference": "<guid>", "Amount": 500}]}
class ItemsSettingsInstaller : public Engine::Container::Installer {
public:
    ItemsSettingsInstaller() = default;
    explicit ItemsSettingsInstaller(std::shared_ptr<ItemConfig> config) : _config(std::move(config)) {}

    // Reads the configuration from its JSON text and names its items from the catalog; a
    // malformed document throws the JSON layer's error.
    static ItemsSettingsInstaller FromJson(std::string_view text);
    // Reads the "config" asset at a catalog address at once (start-up); without the asset,
    // or with one that cannot be read, nothing is set and the reason is logged as an error.
    static ItemsSettingsInstaller FromAsset(const std::string& address);

    const std::shared_ptr<ItemConfig>& Config() const { return _config; }

    void InstallBindings(Engine::Container::Container& container) override;

private:
    std::shared_ptr<ItemConfig> _config;
};

}  // namespace Core::Items
