#pragma once

#include <memory>
#include <vector>

#include "Core/Admin/CheatItem.h"
#include "Core/Admin/ICheatProvider.h"
#include "Core/Interface/Items/IItemProvider.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Events {
class EventDispatcher;
}

namespace Core::Items {

class ItemManager;

// The developer cheats of the items (admin builds only): the list "Items" with a provider
// chooser and, per item of the chosen provider, a stepper of its amount or unlimited
// seconds, or the flags of a permanent item. Every change goes through the manager as one
// Game transaction with source "admin" (a permanent status is written straight into its
// record and announced). The manager and the dispatcher are held weakly: the panel keeps
// the controls, not the services. Main thread only.
class ItemsAdmin final : public Core::Admin::ICheatProvider,
                         public Engine::Container::IInjectable,
                         public std::enable_shared_from_this<ItemsAdmin> {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void Set(const std::shared_ptr<ItemManager>& manager,
             const std::shared_ptr<Core::Events::EventDispatcher>& dispatcher);

    std::vector<Core::Admin::CheatList> Cheats() override;
    int Priority() const override { return 4; }
    // The controls of one provider's items.
    std::vector<std::shared_ptr<Core::Admin::CheatItem>> BuildControls(
        const std::shared_ptr<Core::Interface::Items::IItemProvider>& provider);

private:
    std::weak_ptr<ItemManager> _manager;
    std::weak_ptr<Core::Events::EventDispatcher> _dispatcher;
};

}  // namespace Core::Items
