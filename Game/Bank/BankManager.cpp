/*
 * Runs the shop window's life: requests arrive as BankEvents or direct calls, Show builds a model
 * from the configuration, the store's prices and the injected features, and the window manager
 * displays it. The model kept in _open is the shared state, and Open decides whether it still
 * counts as open. A purchase started from the window goes through Buy, which on success sends
 * REFRESH, and that event comes back to this class to redraw the offers.
 */
#include "Game/Bank/BankManager.h"

#include <fmt/format.h>

#include <utility>

#include "Core/Events/EventDispatcher.h"
#include "Core/Interface/UI/IInjectionProvider.h"
#include "Core/Items/AmountPack.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Purchasing/PurchaseManager.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"

namespace Game::Bank {

using Game::Interface::Bank::BankEvent;
using Game::Interface::Bank::BankOption;
using Game::Interface::Bank::BankReason;

void BankManager::DeclareHandlers(Core::Events::HandlerTable<BankManager>& table) {
    table.On(BankEvent::SHOW, &BankManager::OnShowRequest, RequestPriority)
        .On(BankEvent::HIDE, &BankManager::OnHideRequest, RequestPriority)
        .On(BankEvent::REFRESH, &BankManager::OnRefreshRequest, RequestPriority);
}

// The configuration and the window manager are required, since Show and Hide use the window
// manager unchecked. The others may be missing: without purchases there are no prices and Buy does
// nothing, and without items no offer is marked as hard currency.
void BankManager::Inject(Engine::Container::Injector& injector) {
    Set(injector.Get<BankConfig>(), injector.Get<Core::UI::WindowManager>(),
        injector.TryGet<Core::Purchasing::PurchaseManager>(),
        injector.TryGet<Core::Events::EventDispatcher>());
    SetItems(injector.TryGet<Core::Items::ItemConfig>());
    SetProviders(injector.GetAll<Core::Interface::UI::IInjectionProvider>());
}

void BankManager::Set(std::shared_ptr<BankConfig> config, std::shared_ptr<Core::UI::WindowManager> windows,
                      std::shared_ptr<Core::Purchasing::PurchaseManager> purchases,
                      std::shared_ptr<Core::Events::EventDispatcher> dispatcher) {
    _config = std::move(config);
    _windows = std::move(windows);
    _purchases = std::move(purchases);
    _dispatcher = std::move(dispatcher);
}

// _open is not cleared when the window closes. A completed hide marks the model as closed, so
// other methods must ask Open() instead of testing _open.
std::shared_ptr<BankWindowModel> BankManager::Open() const {
    if (_open && !_open->HideCompletionSource->IsCompleted()) return _open;
    return nullptr;
}

bool BankManager::IsShown() const {
    return Open() != nullptr;
}

// Rewards of 100 X, 20 Y and 50 X add 100 and 50 to the amount for X; Y is left out because X came
// first. Rewards that are not consumable packs are skipped. Prices are asked from the store on
// each call, so a refresh picks up prices that arrived after the window opened.
std::vector<BankOffer> BankManager::Offers() const {
    std::vector<BankOffer> offers;
    if (!_config) return offers;
    for (const auto& pack : _config->Packs()) {
        BankOffer offer;
        offer.ProductId = pack.ProductId;
        // A pack shows one currency: its first reward's item, summed over the rewards of it.
        std::shared_ptr<Core::Items::ConsumablePack> first;
        for (const auto& item : pack.Reward) {
            auto currency = std::dynamic_pointer_cast<Core::Items::ConsumablePack>(item);
            if (!currency) continue;
            if (!first) first = currency;
            if (currency->Reference() == first->Reference()) offer.Amount += currency->Amount();
        }
        offer.HardCurrency = first && _items && first->Reference() == _items->Hard;
        Engine::Sdk::StoreProduct product;
        if (_purchases && _purchases->TryGetProduct(pack.ProductId, product))
            offer.Price = product.localizedPrice;
        offers.push_back(std::move(offer));
    }
    return offers;
}

std::shared_ptr<Core::Interface::UI::IUILifecycle> BankManager::Show(const std::string& source,
                                                                     BankReason reason, BankOption options) {
    // With a shop already open, the new source, reason and options are ignored and the open model
    // is returned as it is.
    if (auto open = Open()) return open;
    BankWindowModel::Injections injections;
    // A copy: a provider may change the list.
    const auto providers = _providers;
    for (const auto& provider : providers)
        if (provider)
            for (auto& injection : provider->GetInjections(BankWindowModel::FeaturesRoot))
                if (injection) injections.push_back(std::move(injection));
    auto model = std::make_shared<BankWindowModel>(source, reason, options, Offers(), std::move(injections));
    // The manager holds the model and the model holds this action, so a strong pointer here would
    // form a cycle and neither would be freed.
    std::weak_ptr<BankManager> weak = weak_from_this();
    model->SetBuyAction([weak](const std::string& productId) {
        if (auto self = weak.lock()) self->Buy(productId).Forget();
    });
    // Set before the window is shown, so that a call to Show or Open made while it opens finds
    // this model instead of creating a second one.
    _open = model;
    Engine::Log::Info(
        fmt::format("[Bank] Show from {} ({})", source, Game::Interface::Bank::ToString(reason)));
    _windows->ShowInstant(model);
    return model;
}

void BankManager::Hide() {
    if (auto open = Open()) _windows->Hide(open);
}

// The id is taken by value because the coroutine outlives the caller's string, and self keeps the
// manager alive across the wait.
Engine::Tasks::Task<> BankManager::Buy(std::string productId) {
    auto self = shared_from_this();
    auto open = Open();
    if (!open || !_purchases) co_return;
    const std::string source = open->Source();
    const auto result = co_await _purchases->Purchase(productId, fmt::format("bank:{}", productId), source);
    if (result != Core::Purchasing::PurchaseResult::Success) co_return;
    // Sent before the AutoClose check, so the check sees whatever the handlers did to the shop.
    if (self->_dispatcher) self->_dispatcher->Dispatch(BankEvent(BankEvent::REFRESH, source));
    // The shop may have been closed and opened again during the purchase. Comparing with the model
    // from the start keeps an old purchase from closing a newer window.
    if (auto still = self->Open(); still == open && HasFlag(open->Options(), BankOption::AutoClose))
        self->Hide();
}

void BankManager::OnShowRequest(BankEvent& event) {
    Show(event.Source(), event.Reason(), event.Options());
}

void BankManager::OnHideRequest(BankEvent&) {
    Hide();
}

// New offers are stored before the redraw, which would otherwise show the old prices. With the
// shop closed there is nothing to update.
void BankManager::OnRefreshRequest(BankEvent&) {
    if (auto open = Open()) {
        open->SetOffers(Offers());
        open->Redraw();
    }
}

}  // namespace Game::Bank
