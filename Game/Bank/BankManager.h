#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/Task.h"
#include "Game/Bank/BankConfig.h"
#include "Game/Bank/BankWindowModel.h"
#include "Game/Interface/Bank/BankEvent.h"
#include "Game/Interface/Bank/IBankManager.h"

namespace Core::Events {
class EventDispatcher;
}
namespace Core::Interface::UI {
class IInjectionProvider;
}
namespace Core::Items {
class ItemConfig;
}
namespace Core::Purchasing {
class PurchaseManager;
}
namespace Core::UI {
class WindowManager;
}

namespace Game::Bank {

// The shop service. Show opens the shop window at once (in any state) with the packs of
// the shop configuration and the store's prices, and what every IInjectionProvider offers for
// its "bank.features" root, or returns the open one; it never sends
// BankEvent.SHOW. That event is a request the service answers after every other handler
// (a HUD may forward it first); HIDE closes the shop, REFRESH redraws it with the store's
// prices. A buy runs through the purchase manager; a success with AutoClose closes the shop.
class BankManager : public Game::Interface::Bank::IBankManager,
                    public Engine::Container::IInjectable,
                    public Core::Events::HandlesEvents<BankManager>,
                    public std::enable_shared_from_this<BankManager> {
public:
    // The request handlers run after every other handler of the same event.
    static constexpr int RequestPriority = 1000;

    static void DeclareHandlers(Core::Events::HandlerTable<BankManager>& table);
    void Inject(Engine::Container::Injector& injector) override;
    void Set(std::shared_ptr<BankConfig> config, std::shared_ptr<Core::UI::WindowManager> windows,
             std::shared_ptr<Core::Purchasing::PurchaseManager> purchases,
             std::shared_ptr<Core::Events::EventDispatcher> dispatcher);
    // The features that put views into the shop's "bank.features" root as it opens.
    void SetProviders(std::vector<std::shared_ptr<Core::Interface::UI::IInjectionProvider>> providers) {
        _providers = std::move(providers);
    }
    // Which item is the hard currency, so that the shop tells gem packs from coin packs.
    void SetItems(std::shared_ptr<Core::Items::ItemConfig> items) { _items = std::move(items); }

    std::shared_ptr<Core::Interface::UI::IUILifecycle> Show(
        const std::string& source,
        Game::Interface::Bank::BankReason reason = Game::Interface::Bank::BankReason::None,
        Game::Interface::Bank::BankOption options = Game::Interface::Bank::BankOption::Undefined) override;
    void Hide() override;
    bool IsShown() const override;

    // The open shop's model, or null.
    std::shared_ptr<BankWindowModel> Open() const;
    // Buys one pack of the open shop (the window's buy buttons call it).
    Engine::Tasks::Task<> Buy(std::string productId);

    void OnShowRequest(Game::Interface::Bank::BankEvent& event);
    void OnHideRequest(Game::Interface::Bank::BankEvent& event);
    void OnRefreshRequest(Game::Interface::Bank::BankEvent& event);

private:
    std::vector<BankOffer> Offers() const;

    std::shared_ptr<BankConfig> _config;
    std::shared_ptr<Core::UI::WindowManager> _windows;
    std::shared_ptr<Core::Purchasing::PurchaseManager> _purchases;
    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<Core::Items::ItemConfig> _items;
    std::shared_ptr<BankWindowModel> _open;
    std::vector<std::shared_ptr<Core::Interface::UI::IInjectionProvider>> _providers;
};

}  // namespace Game::Bank
