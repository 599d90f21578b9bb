#pragma once

#include <string>

namespace Engine::Sdk {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct StoreProduct {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::string title;
    std::string description;
    double price = 0.0;
    std::string currencyCode = "USD";
    // The price as the store shows it ("$1.99").
    std::string localizedPrice;
    bool available = true;
};

struct Purchase {
    std::string transactionId;
    std::string productId;
    std::string payload;
    // The store's receipt as JSON text.
    std::string receipt;
};

enum class InitializationFailure { Unavailable, NoProducts, AppUnknown };
const char* ToString(InitializationFailure reason);

enum class PurchaseFailure {
    Unavailable,
    AlreadyPending,
    ProductUnavailable,
    InvalidReceipt,
    Cancelled,
    PaymentDeclined,
    AlreadyOwned,
    Unknown
};
const char* ToString(PurchaseFailure reason);

enum class ProcessingResult { Complete, Pending };

// What the next purchase does in the sandbox.
enum class PurchaseScript { Succeed, Fail, Defer };

}  // namespace Engine::Sdk
