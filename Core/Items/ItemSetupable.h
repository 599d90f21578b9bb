#pragma once

#include <memory>
#include <vector>

#include "Core/Interface/Setup/ISetupable.h"
#include "Core/Interface/Setup/SetupAttribute.h"
#include "Core/Interface/Setup/SetupID.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Items {

class ItemConfig;

// The item set-up (grants Items, depends on nothing). The engine's catalog already finds
// every asset by its GUID, so item references resolve to their item assets with no extra
// locator; the set-up checks that each configured item has its asset and warns about those
// that do not ("[ItemSetupable] No item asset for {0}"), which then load as failures.
class ItemSetupable final : public Core::Interface::Setup::ISetupable, public Engine::Container::IInjectable {
public:
    static Core::Interface::Setup::SetupAttribute SetupDeclaration() {
        return {{Core::Interface::Setup::SetupID::Items}, {}};
    }

    void Inject(Engine::Container::Injector& injector) override;
    void SetConfigs(std::vector<std::shared_ptr<ItemConfig>> configs) { _configs = std::move(configs); }

    Engine::Tasks::Task<bool> Setup() override;

private:
    std::vector<std::shared_ptr<ItemConfig>> _configs;
};

}  // namespace Core::Items
