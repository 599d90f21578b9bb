#pragma once

// In-app purchase store.
// The real SDK: connects to the platform's billing service, fetches the products the app
// defines with their localised prices, runs the platform's purchase dialog, hands each
// paid purchase with its signed receipt to the app until the app confirms (consumes) it,
// reports failures and payments deferred for approval, and delivers unconfirmed purchases
// again at the next start.
// The stand-in: a sandbox catalog set up in code; Initialize answers with the catalog's
// products that the app defines; a purchase succeeds, fails with a given reason or stays
// deferred as the script says, and a deferred one is approved or declined on command.
// Unconfirmed purchases are delivered again at the next Initialize of the same store.
// Transaction ids never repeat, in this store or in one made by a later run.
// All answers arrive on the main thread on a later frame (after an optional unscaled
// delay). One purchase runs at a time. The listener is held weakly.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Runtime/MainLoop.h"
#include "Engine/Sdk/IStoreListener.h"
#include "Engine/Sdk/MainThreadQueue.h"
#include "Engine/Sdk/StoreTypes.h"

namespace Engine::Sdk {

class Store {
public:
    Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Sandbox catalog (before Initialize).
    void AddSandboxProduct(StoreProduct product);
    const std::vector<StoreProduct>& SandboxCatalog() const { return _catalog; }
    // Makes the next Initialize fail.
    void ScriptInitializeFailure(std::optional<InitializationFailure> failure) { _initFailure = failure; }

    void Initialize(std::weak_ptr<IStoreListener> listener, std::vector<ProductDefinition> definitions);
    bool IsInitialized() const { return _initialized; }
    const std::vector<StoreProduct>& Products() const { return _products; }
    bool TryGetProduct(const std::string& productId, StoreProduct& out) const;

    void InitiatePurchase(const std::string& productId, std::string payload = {});
    bool PurchaseInProgress() const { return _inFlight.has_value(); }

    // Script (tests and automation): the outcome of the next purchases, in order; without
    // a script a purchase succeeds.
    void ScriptPurchase(PurchaseScript script, PurchaseFailure reason = PurchaseFailure::Cancelled);
    void SetPurchaseDelay(double seconds) { _delay = seconds; }

    // Deferred payments: approve (then delivered as paid) or decline (then failed).
    std::vector<Purchase> DeferredPurchases() const;
    bool ApproveDeferred(const std::string& transactionId);
    bool DeclineDeferred(const std::string& transactionId,
                         PurchaseFailure reason = PurchaseFailure::PaymentDeclined);

    // The app has granted what it sold: the purchase is done (a consumable can be bought
    // again). False when no unconfirmed purchase of the product exists.
    bool ConfirmPendingPurchase(const std::string& productId);
    const std::vector<Purchase>& UnconfirmedPurchases() const { return _unconfirmed; }
    const std::vector<Purchase>& ConfirmedPurchases() const { return _confirmed; }
    // A confirmed non-consumable or subscription.
    bool IsOwned(const std::string& productId) const;

private:
    struct Scripted {
        PurchaseScript script;
        PurchaseFailure reason;
    };
    struct Timer {
        double left;
        std::function<void()> action;
    };

    void Frame();
    void After(std::function<void()> action);
    void Deliver(const Purchase& purchase);
    void Fail(const StoreProduct& product, PurchaseFailure reason, std::string message);
    const StoreProduct* Find(const std::string& productId) const;
    const StoreProduct* FindCatalog(const std::string& productId) const;
    bool HasUnconfirmed(const std::string& productId) const;
    Purchase MakePurchase(const std::string& productId, std::string payload);

    MainThreadQueue _callbacks{false};
    Engine::Runtime::Subscription _frame;
    std::weak_ptr<IStoreListener> _listener;
    std::vector<StoreProduct> _catalog;
    std::vector<StoreProduct> _products;
    std::optional<InitializationFailure> _initFailure;
    bool _initializing = false;
    bool _initialized = false;
    std::deque<Scripted> _script;
    double _delay = 0.0;
    std::vector<Timer> _timers;
    std::optional<std::string> _inFlight;
    std::vector<Purchase> _deferred;
    std::vector<Purchase> _unconfirmed;
    std::vector<Purchase> _confirmed;
    std::string _session;
    int _transactions = 0;
};

}  // namespace Engine::Sdk
