#pragma once

#include <string>
#include <vector>

#include "Engine/Sdk/StoreTypes.h"

namespace Engine::Sdk {

// Receives the store's answers, on the main thread.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized(const std::vector<StoreProduct>& products) = 0;
    virtual void OnInitializeFailed(InitializationFailure reason, const std::string& message) = 0;
    // A paid purchase. Complete confirms it now; Pending keeps it unconfirmed (delivered
    // again at the next Initialize) until Store::ConfirmPendingPurchase.
    virtual ProcessingResult OnPurchasePaid(const Purchase& purchase) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailure reason,
                                  const std::string& message) = 0;
    // The payment waits for approval outside the app (deferred); the outcome comes later.
    virtual void OnPurchaseDeferred(const StoreProduct& product) { (void)product; }
};

}  // namespace Engine::Sdk
