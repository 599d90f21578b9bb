#include "Engine/Sdk/Store.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>

#include "Engine/Log/Log.h"
#include "Engine/Runtime/Time.h"

namespace Engine::Sdk {

const char* ToString(InitializationFailure reason) {
    switch (reason) {
        case InitializationFailure::Unavailable:
            return "Unavailable";
        case InitializationFailure::NoProducts:
            return "NoProducts";
        case InitializationFailure::AppUnknown:
            return "AppUnknown";
    }
    return "Unknown";
}

const char* ToString(PurchaseFailure reason) {
    switch (reason) {
        case PurchaseFailure::Unavailable:
            return "Unavailable";
        case PurchaseFailure::AlreadyPending:
            return "AlreadyPending";
        case PurchaseFailure::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailure::InvalidReceipt:
            return "InvalidReceipt";
        case PurchaseFailure::Cancelled:
            return "Cancelled";
        case PurchaseFailure::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailure::AlreadyOwned:
            return "AlreadyOwned";
        case PurchaseFailure::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

Store::Store() {
    // Ids must stay unique across runs, as a platform's are: apps key their grants on them.
    std::random_device entropy;
    _session = fmt::format("{:08x}{:08x}", entropy(), entropy());
    _frame = Engine::Runtime::MainLoop::Instance().Subscribe(
        Engine::Runtime::Phase::Tick, [this] { Frame(); }, MainThreadQueue::DrainOrder);
}

void Store::AddSandboxProduct(StoreProduct product) {
    if (product.localizedPrice.empty())
        product.localizedPrice = product.currencyCode == "USD"
                                     ? fmt::format("${:.2f}", product.price)
                                     : fmt::format("{:.2f} {}", product.price, product.currencyCode);
    auto it = std::find_if(_catalog.begin(), _catalog.end(),
                           [&](const StoreProduct& p) { return p.id == product.id; });
    if (it != _catalog.end())
        *it = std::move(product);
    else
        _catalog.push_back(std::move(product));
}

const StoreProduct* Store::FindCatalog(const std::string& productId) const {
    auto it = std::find_if(_catalog.begin(), _catalog.end(),
                           [&](const StoreProduct& p) { return p.id == productId; });
    return it == _catalog.end() ? nullptr : &*it;
}

const StoreProduct* Store::Find(const std::string& productId) const {
    auto it = std::find_if(_products.begin(), _products.end(),
                           [&](const StoreProduct& p) { return p.id == productId; });
    return it == _products.end() ? nullptr : &*it;
}

bool Store::TryGetProduct(const std::string& productId, StoreProduct& out) const {
    if (auto* product = Find(productId)) {
        out = *product;
        return true;
    }
    return false;
}

void Store::After(std::function<void()> action) {
    if (_delay <= 0.0)
        _callbacks.Post(std::move(action));
    else
        _timers.push_back({_delay, std::move(action)});
}

void Store::Initialize(std::weak_ptr<IStoreListener> listener, std::vector<ProductDefinition> definitions) {
    if (_initializing) {
        Engine::Log::Warning("[Store] Initialize while initializing");
        return;
    }
    _listener = std::move(listener);
    _initializing = true;
    auto failure = _initFailure;
    _initFailure.reset();
    After([this, failure, definitions = std::move(definitions)] {
        _initializing = false;
        auto listener = _listener.lock();
        if (failure) {
            if (listener) listener->OnInitializeFailed(*failure, "Sandbox store refused to initialize");
            return;
        }
        std::vector<StoreProduct> products;
        for (const auto& definition : definitions) {
            const StoreProduct* known = FindCatalog(definition.id);
            if (!known) {
                Engine::Log::Warning("[Store] Unknown product " + definition.id);
                continue;
            }
            StoreProduct product = *known;
            product.type = definition.type;
            products.push_back(std::move(product));
        }
        if (products.empty()) {
            if (listener)
                listener->OnInitializeFailed(InitializationFailure::NoProducts, "No products available");
            return;
        }
        _products = std::move(products);
        _initialized = true;
        if (!listener) return;
        listener->OnInitialized(_products);
        // What was paid but never confirmed comes again, as after a restart.
        auto again = _unconfirmed;
        for (const auto& purchase : again) Deliver(purchase);
    });
}

void Store::ScriptPurchase(PurchaseScript script, PurchaseFailure reason) {
    _script.push_back({script, reason});
}

bool Store::HasUnconfirmed(const std::string& productId) const {
    return std::any_of(_unconfirmed.begin(), _unconfirmed.end(),
                       [&](const Purchase& p) { return p.productId == productId; });
}

bool Store::IsOwned(const std::string& productId) const {
    const StoreProduct* product = Find(productId);
    if (!product || product->type == ProductType::Consumable) return false;
    return std::any_of(_confirmed.begin(), _confirmed.end(),
                       [&](const Purchase& p) { return p.productId == productId; });
}

Purchase Store::MakePurchase(const std::string& productId, std::string payload) {
    Purchase purchase;
    purchase.transactionId = fmt::format("sandbox-{}-{}", _session, ++_transactions);
    purchase.productId = productId;
    purchase.payload = std::move(payload);
    nlohmann::json receipt = {{"store", "sandbox"},
                              {"transaction", purchase.transactionId},
                              {"product", purchase.productId},
                              {"payload", purchase.payload}};
    purchase.receipt = receipt.dump();
    return purchase;
}

void Store::Fail(const StoreProduct& product, PurchaseFailure reason, std::string message) {
    After([this, product, reason, message = std::move(message)] {
        if (auto listener = _listener.lock()) listener->OnPurchaseFailed(product, reason, message);
    });
}

void Store::InitiatePurchase(const std::string& productId, std::string payload) {
    StoreProduct unknown;
    unknown.id = productId;
    if (!_initialized) return Fail(unknown, PurchaseFailure::Unavailable, "The store is not initialized");
    const StoreProduct* product = Find(productId);
    if (!product || !product->available)
        return Fail(unknown, PurchaseFailure::ProductUnavailable, "Unknown product " + productId);
    bool deferred = std::any_of(_deferred.begin(), _deferred.end(),
                                [&](const Purchase& p) { return p.productId == productId; });
    if (_inFlight || deferred || HasUnconfirmed(productId))
        return Fail(*product, PurchaseFailure::AlreadyPending, "A purchase is already pending");
    if (IsOwned(productId)) return Fail(*product, PurchaseFailure::AlreadyOwned, "Already owned");

    Scripted next{PurchaseScript::Succeed, PurchaseFailure::Unknown};
    if (!_script.empty()) {
        next = _script.front();
        _script.pop_front();
    }
    _inFlight = productId;
    Purchase purchase = MakePurchase(productId, std::move(payload));
    StoreProduct copy = *product;
    Engine::Log::Info(fmt::format("[Store] Sandbox purchase {} of {}", purchase.transactionId, productId));
    After([this, next, purchase, copy] {
        _inFlight.reset();
        auto listener = _listener.lock();
        switch (next.script) {
            case PurchaseScript::Succeed:
                Deliver(purchase);
                break;
            case PurchaseScript::Fail:
                if (listener) listener->OnPurchaseFailed(copy, next.reason, ToString(next.reason));
                break;
            case PurchaseScript::Defer:
                _deferred.push_back(purchase);
                if (listener) listener->OnPurchaseDeferred(copy);
                break;
        }
    });
}

void Store::Deliver(const Purchase& purchase) {
    // Unconfirmed until the app says Complete: a listener that is gone or throws loses nothing.
    if (std::none_of(_unconfirmed.begin(), _unconfirmed.end(),
                     [&](const Purchase& p) { return p.transactionId == purchase.transactionId; }))
        _unconfirmed.push_back(purchase);
    auto listener = _listener.lock();
    if (!listener) return;
    if (listener->OnPurchasePaid(purchase) == ProcessingResult::Complete)
        ConfirmPendingPurchase(purchase.productId);
}

std::vector<Purchase> Store::DeferredPurchases() const {
    return _deferred;
}

bool Store::ApproveDeferred(const std::string& transactionId) {
    auto it = std::find_if(_deferred.begin(), _deferred.end(),
                           [&](const Purchase& p) { return p.transactionId == transactionId; });
    if (it == _deferred.end()) return false;
    Purchase purchase = *it;
    _deferred.erase(it);
    After([this, purchase] { Deliver(purchase); });
    return true;
}

bool Store::DeclineDeferred(const std::string& transactionId, PurchaseFailure reason) {
    auto it = std::find_if(_deferred.begin(), _deferred.end(),
                           [&](const Purchase& p) { return p.transactionId == transactionId; });
    if (it == _deferred.end()) return false;
    StoreProduct product;
    if (!TryGetProduct(it->productId, product)) product.id = it->productId;
    _deferred.erase(it);
    Fail(product, reason, ToString(reason));
    return true;
}

bool Store::ConfirmPendingPurchase(const std::string& productId) {
    auto it = std::find_if(_unconfirmed.begin(), _unconfirmed.end(),
                           [&](const Purchase& p) { return p.productId == productId; });
    if (it == _unconfirmed.end()) return false;
    _confirmed.push_back(*it);
    _unconfirmed.erase(it);
    return true;
}

void Store::Frame() {
    double delta = Engine::Runtime::Time::UnscaledDeltaTime();
    std::vector<std::function<void()>> due;
    for (auto it = _timers.begin(); it != _timers.end();) {
        it->left -= delta;
        if (it->left <= 1e-9) {
            due.push_back(std::move(it->action));
            it = _timers.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& action : due) _callbacks.Post(std::move(action));
    _callbacks.Drain();
}

}  // namespace Engine::Sdk
