#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Setup/ISetupable.h"
#include "Core/Interface/Setup/SetupAttribute.h"
#include "Core/Purchasing/InventoryEntry.h"
#include "Core/Purchasing/PurchaseResult.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Container/Injector.h"
#include "Engine/Sdk/IStoreListener.h"
#include "Engine/Sdk/StoreTypes.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Task.h"

namespace Engine::Sdk {
class Store;
}
namespace Core::Interface::Profile {
class IProfileManager;
}

namespace Core::Purchasing {

class InventoryManager;
class IPurchaseHandler;
class IPurchaseProcessor;
class IPurchasingWindow;

// Store purchases, one at a time. A purchase is written to "Inventory.json" before the
// store is asked, and gets the store's transaction id when the store reports it paid; its
// reward is then stored in the profile with its payment record ("PaymentProfile"), and
// only once the profile is on disk does the entry leave the inventory and the store learn
// that the purchase is done. So a purchase is granted once per transaction id whatever
// the number of callbacks or restarts: a paid entry found at start is finished then, and
// one whose transaction id the payment history holds grants nothing.
// The set-up starts the store and finishes the paid entries; unpaid entries found at start
// are dropped (a real store delivers what was paid again). Main thread only.
class PurchaseManager : public Core::Interface::Setup::ISetupable,
                        public Engine::Container::IDisposable,
                        public std::enable_shared_from_this<PurchaseManager> {
public:
    // True once every change to the profile made so far is on disk.
    using DurableCheck = std::function<bool()>;

    struct Services {
        std::shared_ptr<Engine::Sdk::Store> Store;
        std::shared_ptr<InventoryManager> Inventory;
        std::shared_ptr<Core::Interface::Profile::IProfileManager> Profile;
        std::shared_ptr<IPurchaseProcessor> Processor;
        // May be null: purchases then run without a window.
        std::shared_ptr<IPurchasingWindow> Window;
        DurableCheck Durable;
        std::vector<Engine::Sdk::ProductDefinition> Products;
    };

    PurchaseManager();
    ~PurchaseManager() override;

    static Core::Interface::Setup::SetupAttribute SetupDeclaration();

    // Takes the store, the inventory, the profile, the processor (its products) and the
    // purchasing window when one is bound.
    void Inject(Engine::Container::Injector& injector);
    void Set(Services services);
    Engine::Tasks::Task<bool> Setup() override;
    void Dispose() override;

    bool IsReady() const { return _ready; }
    bool IsPurchasing() const { return _current != nullptr; }
    // The store's product (localised price); false when the store does not sell it.
    bool TryGetProduct(const std::string& productId, Engine::Sdk::StoreProduct& out) const;

    // Buys one product behind the purchasing window. Completes when the reward is stored
    // and on disk (Success), when the store refuses (Failure, Cancelled), or when the
    // player leaves the window (Aborted). `reward` is what the seller sells, as JSON, kept with the
    // purchase for the processor (empty: the product's own).
    Engine::Tasks::Task<PurchaseResult> Purchase(std::string productId, std::string payload,
                                                 std::string source, std::string reward = {});

    // Held weakly: a handler that goes is skipped.
    void AddHandler(const std::shared_ptr<IPurchaseHandler>& handler);

    // Purchases finished (granted or found already paid) since start, for tests and tools.
    int Finished() const { return _finished; }

private:
    class Listener;
    struct Current {
        std::string ProductId;
        std::shared_ptr<Engine::Tasks::CompletionSource<PurchaseResult>> Completion;
    };

    void OnInitialized();
    void OnInitializeFailed(Engine::Sdk::InitializationFailure reason, const std::string& message);
    Engine::Sdk::ProcessingResult OnPurchasePaid(const Engine::Sdk::Purchase& purchase);
    void OnPurchaseFailed(const Engine::Sdk::StoreProduct& product, Engine::Sdk::PurchaseFailure reason,
                          const std::string& message);
    void Complete(const std::string& productId, PurchaseResult result);
    // Stores the reward of a paid entry (unless the history holds it), waits for the
    // profile to be on disk, then lets the entry go; a purchase the player is making
    // (`live`) is then presented.
    Engine::Tasks::Task<> Finish(std::string transactionId, bool live);
    Engine::Tasks::Task<> RestorePaid();

    Services _services;
    std::shared_ptr<Listener> _listener;
    std::shared_ptr<Engine::Tasks::CompletionSource<bool>> _initialized;
    std::shared_ptr<Current> _current;
    std::vector<std::string> _finishing;
    std::vector<std::weak_ptr<IPurchaseHandler>> _handlers;
    Engine::Tasks::CancellationTokenSource _cancellation;
    bool _ready = false;
    int _finished = 0;
};

}  // namespace Core::Purchasing
