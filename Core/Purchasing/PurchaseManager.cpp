/*
 * Takes a store purchase from the player's request to a stored reward, and finishes the paid ones
 * an earlier run left behind. Purchase writes an unpaid entry, calls the store and waits on a
 * completion source; the store answers through the listener, and a paid answer goes on to Finish,
 * which grants, waits for the disk, drops the entry and confirms. The current purchase is the one
 * a caller waits for, while the list of ids being finished keeps one transaction from running
 * twice. Services must be set before Setup, and Purchase refuses until the store has initialized.
 */
#include "Core/Purchasing/PurchaseManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Interface/Setup/SetupID.h"
#include "Core/Json/Json.h"
#include "Core/Profile/ProfileManager.h"
#include "Core/Purchasing/IPurchaseHandler.h"
#include "Core/Purchasing/IPurchaseProcessor.h"
#include "Core/Purchasing/IPurchasingWindow.h"
#include "Core/Purchasing/InventoryManager.h"
#include "Core/Purchasing/PaymentProfile.h"
#include "Engine/Log/Log.h"
#include "Engine/Sdk/Store.h"
#include "Engine/Tasks/Awaitables.h"

namespace Core::Purchasing {

using Core::Interface::Setup::SetupAttribute;
using Core::Interface::Setup::SetupID;
using Engine::Sdk::ProcessingResult;
using Engine::Tasks::CompletionSource;
using Engine::Tasks::Task;

const char* ToString(PurchaseResult result) {
    switch (result) {
        case PurchaseResult::Success:
            return "Success";
        case PurchaseResult::Failure:
            return "Failure";
        case PurchaseResult::Cancelled:
            return "Cancelled";
        case PurchaseResult::Busy:
            return "Busy";
        case PurchaseResult::Unavailable:
            return "Unavailable";
        case PurchaseResult::Aborted:
            return "Aborted";
    }
    return "Unknown";
}

// The store holds its listener weakly; this one reaches the manager only while it lives.
class PurchaseManager::Listener final : public Engine::Sdk::IStoreListener {
public:
    explicit Listener(std::weak_ptr<PurchaseManager> manager) : _manager(std::move(manager)) {}

    void OnInitialized(const std::vector<Engine::Sdk::StoreProduct>&) override {
        if (auto manager = _manager.lock()) manager->OnInitialized();
    }
    void OnInitializeFailed(Engine::Sdk::InitializationFailure reason, const std::string& message) override {
        if (auto manager = _manager.lock()) manager->OnInitializeFailed(reason, message);
    }
    ProcessingResult OnPurchasePaid(const Engine::Sdk::Purchase& purchase) override {
        if (auto manager = _manager.lock()) return manager->OnPurchasePaid(purchase);
        // With the manager gone nothing can be recorded, so the purchase is left unconfirmed.
        return ProcessingResult::Pending;
    }
    void OnPurchaseFailed(const Engine::Sdk::StoreProduct& product, Engine::Sdk::PurchaseFailure reason,
                          const std::string& message) override {
        if (auto manager = _manager.lock()) manager->OnPurchaseFailed(product, reason, message);
    }

private:
    // Weak because the manager itself holds the listener: a strong pointer back would keep both
    // alive for good.
    std::weak_ptr<PurchaseManager> _manager;
};

PurchaseManager::PurchaseManager() = default;
PurchaseManager::~PurchaseManager() = default;

SetupAttribute PurchaseManager::SetupDeclaration() {
    // Setup reads the inventory and Finish reads the payment history, so both have to be loaded
    // before billing starts.
    return {{SetupID::Billing}, {SetupID::GDPR, SetupID::Profile, SetupID::Inventory}};
}

void PurchaseManager::Inject(Engine::Container::Injector& injector) {
    Services services;
    services.Store = injector.Get<Engine::Sdk::Store>();
    services.Inventory = injector.Get<InventoryManager>();
    services.Profile = injector.Get<Core::Interface::Profile::IProfileManager>();
    services.Processor = injector.Get<IPurchaseProcessor>();
    // The window is optional, and Purchase runs without one when this is null.
    services.Window = injector.TryGet<IPurchasingWindow>();
    services.Products = services.Processor->Products();
    // The profile service says when a save has reached the disk; another one cannot, and is
    // taken at its word once asked to save.
    if (auto saving = std::dynamic_pointer_cast<Core::Profile::ProfileManager>(services.Profile)) {
        std::weak_ptr<Core::Profile::ProfileManager> weak = saving;
        services.Durable = [weak] {
            auto manager = weak.lock();
            // All three must hold: no change waits to be saved, no save is running, and the last
            // one succeeded. After a failed save this stays false, and the inventory entry stays
            // with it, until a later save goes through.
            return manager && !Core::Interface::Profile::ProfileRecord::Dirty() && !manager->IsSaving() &&
                   manager->LastSaveSucceeded();
        };
    } else {
        services.Durable = [] { return true; };
    }
    Set(std::move(services));
}

void PurchaseManager::Set(Services services) {
    _services = std::move(services);
}

void PurchaseManager::AddHandler(const std::shared_ptr<IPurchaseHandler>& handler) {
    // Handlers are held weakly: the caller keeps its handler alive, and one that has died is
    // skipped in Finish.
    if (handler) _handlers.push_back(handler);
}

void PurchaseManager::Dispose() {
    _cancellation.Cancel();
    _ready = false;
    // The current purchase is cleared before its result is set, so code resumed by the result no
    // longer finds it. Its caller gets Failure, and a Setup still waiting for the store gets
    // false.
    if (auto current = std::exchange(_current, nullptr))
        current->Completion->TrySetResult(PurchaseResult::Failure);
    if (_initialized) _initialized->TrySetResult(false);
}

bool PurchaseManager::TryGetProduct(const std::string& productId, Engine::Sdk::StoreProduct& out) const {
    return _services.Store && _services.Store->IsInitialized() &&
           _services.Store->TryGetProduct(productId, out);
}

Task<bool> PurchaseManager::Setup() {
    auto self = shared_from_this();
    // What was never paid is not ours to keep: a real store delivers a paid one again.
    std::vector<std::string> unpaid;
    // The ids are copied first because RemoveUnpaid erases from the list this loop walks.
    for (const auto& entry : _services.Inventory->Entries())
        if (!entry.Paid()) unpaid.push_back(entry.ProductId);
    for (const auto& productId : unpaid) {
        Engine::Log::Warning(fmt::format("[Purchasing] Dropping the unpaid purchase of {}", productId));
        _services.Inventory->RemoveUnpaid(productId);
    }

    // Started before the store is initialized, so ids left from the last run are taken up before
    // this listener can receive a delivery.
    co_await RestorePaid();

    _listener = std::make_shared<Listener>(weak_from_this());
    _initialized = std::make_shared<CompletionSource<bool>>();
    // The source and its task exist before Initialize is called, so an answer that comes from
    // inside that call is not lost.
    auto initialized = _initialized->Task();
    _services.Store->Initialize(_listener, _services.Products);
    const bool ready = co_await initialized;
    co_return ready;
}

Task<> PurchaseManager::RestorePaid() {
    // Copied for the same reason as in Setup: Finish removes entries from this list.
    std::vector<std::string> paid;
    for (const auto& entry : _services.Inventory->Entries())
        if (entry.Paid()) paid.push_back(entry.TransactionId);
    for (auto& transactionId : paid) {
        Engine::Log::Info(
            fmt::format("[Purchasing] Finishing the purchase {} found at start", transactionId));
        // Not awaited, so a slow save does not hold up the start. False sends the purchase to the
        // handlers instead of Present.
        Finish(transactionId, false).Forget();
    }
    co_return;
}

void PurchaseManager::OnInitialized() {
    // Set before the result, so whoever resumes from Setup can already buy.
    _ready = true;
    Engine::Log::Info("[Purchasing] Store initialized");
    if (_initialized) _initialized->TrySetResult(true);
}

void PurchaseManager::OnInitializeFailed(Engine::Sdk::InitializationFailure reason,
                                         const std::string& message) {
    Engine::Log::Warning(
        fmt::format("[Purchasing] Store initialization failed: {} {}", ToString(reason), message));
    // The ready flag is not touched here, so after a failed first start Purchase keeps answering
    // Unavailable.
    if (_initialized) _initialized->TrySetResult(false);
}

namespace {

bool IsJsonObject(const std::string& text) {
    try {
        // Valid JSON is not enough: "[1]" parses but gives false, "{}" gives true.
        return Core::Json::Json::Deserialize(text).is_object();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

// The strings are taken by value because the coroutine outlives the call that started it. The
// refusals up to the inventory write leave no trace: no entry, no window, no call to the store.
Task<PurchaseResult> PurchaseManager::Purchase(std::string productId, std::string payload, std::string source,
                                               std::string reward) {
    auto self = shared_from_this();
    if (!_ready) co_return PurchaseResult::Unavailable;
    // One purchase at a time. Nothing suspends between this check and the line that sets the
    // current purchase, so a second call cannot slip in between.
    if (_current) co_return PurchaseResult::Busy;
    Engine::Sdk::StoreProduct product;
    if (!TryGetProduct(productId, product)) co_return PurchaseResult::Unavailable;
    // The reward goes into "Inventory.json" as it is: text that is no JSON object would spoil the file.
    if (!reward.empty() && !IsJsonObject(reward)) {
        Engine::Log::Error(fmt::format("[Purchasing] The reward of {} is no JSON object", productId));
        co_return PurchaseResult::Failure;
    }

    InventoryEntry entry;
    entry.ProductId = productId;
    entry.Payload = payload;
    entry.Source = source;
    entry.Time = Core::Common::TimeMachine::NowUnixSeconds(true);
    entry.Reward = std::move(reward);
    // Add keeps the entry in memory even when the write fails, so the branch has to take it out
    // again.
    if (!_services.Inventory->Add(std::move(entry))) {
        // Without its entry a kill could lose a paid purchase: do not start it.
        _services.Inventory->RemoveUnpaid(productId);
        co_return PurchaseResult::Failure;
    }

    auto current = std::make_shared<Current>();
    current->ProductId = productId;
    current->Completion = std::make_shared<CompletionSource<PurchaseResult>>();
    // Set before the store is called: Complete drops a result for which it finds no current
    // purchase, and the store may answer from inside the call.
    _current = current;
    auto done = current->Completion->Task();

    std::shared_ptr<Core::Interface::UI::ITimeoutLifecycle> window;
    if (_services.Window) window = _services.Window->Open();
    Engine::Tasks::CancellationTokenRegistration aborted;
    if (window) {
        std::weak_ptr<CompletionSource<PurchaseResult>> weak = current->Completion;
        // Leaving the window ends only the wait. The entry stays, so if the store reports the
        // purchase paid later, MarkPaid still finds it and Finish grants it; with no current
        // purchase by then, it goes to the handlers.
        aborted = window->CancellationToken().Register([weak] {
            if (auto completion = weak.lock()) completion->TrySetResult(PurchaseResult::Aborted);
        });
    }
    Engine::Log::Info(fmt::format("[Purchasing] Purchase {} from {}", productId, source));
    _services.Store->InitiatePurchase(productId, payload);

    // The first result set wins, be it from the store, the window or Dispose; later ones change
    // nothing.
    const PurchaseResult result = co_await done;
    // Compared first because Dispose may already have cleared it; only this call's own purchase is
    // removed.
    if (_current == current) _current = nullptr;
    if (window) window->Dispose();
    Engine::Log::Info(fmt::format("[Purchasing] Purchase {} ended: {}", productId, ToString(result)));
    co_return result;
}

ProcessingResult PurchaseManager::OnPurchasePaid(const Engine::Sdk::Purchase& purchase) {
    // The transaction id reaches the disk before anything is granted.
    if (!_services.Inventory->MarkPaid(purchase.productId, purchase.transactionId, purchase.receipt,
                                       purchase.payload)) {
        Engine::Log::Error(
            fmt::format("[Purchasing] The purchase {} could not be recorded; it stays with the store",
                        purchase.transactionId));
        Complete(purchase.productId, PurchaseResult::Failure);
        return ProcessingResult::Pending;
    }
    // Decided now and passed on, because Finish may wait for the disk and the player may leave the
    // window meanwhile. A delivery for a product nobody is buying at the moment is not live.
    const bool live = _current && _current->ProductId == purchase.productId;
    Finish(purchase.transactionId, live).Forget();
    // Pending even when all went well: the store is told through ConfirmPendingPurchase once the
    // reward is on disk.
    return ProcessingResult::Pending;
}

void PurchaseManager::OnPurchaseFailed(const Engine::Sdk::StoreProduct& product,
                                       Engine::Sdk::PurchaseFailure reason, const std::string& message) {
    Engine::Log::Warning(
        fmt::format("[Purchasing] Purchase of {} failed: {} {}", product.id, ToString(reason), message));
    // A purchase already pending with the store keeps its entry: it may still be paid.
    if (reason != Engine::Sdk::PurchaseFailure::AlreadyPending) _services.Inventory->RemoveUnpaid(product.id);
    // A cancel is the one reason reported as such. AlreadyPending ends as Failure for the caller
    // although its entry is kept.
    Complete(product.id, reason == Engine::Sdk::PurchaseFailure::Cancelled ? PurchaseResult::Cancelled
                                                                           : PurchaseResult::Failure);
}

void PurchaseManager::Complete(const std::string& productId, PurchaseResult result) {
    // A result for a product nobody waits for is dropped, as with purchases finished at start.
    if (!_current || _current->ProductId != productId) return;
    // The copy keeps the purchase alive while its result is set, since Purchase may resume inside
    // that call and clear the member.
    auto current = _current;
    current->Completion->TrySetResult(result);
}

// Grants a paid entry at most once and clears it away. The order carries the guarantee: reward and
// payment record in one save, then the disk, then the entry's removal, then the store's
// confirmation. A kill at any step leaves either the entry or the store's pending purchase to
// start from again.
Task<> PurchaseManager::Finish(std::string transactionId, bool live) {
    auto self = shared_from_this();
    // A second delivery while the first is finishing changes nothing.
    if (std::find(_finishing.begin(), _finishing.end(), transactionId) != _finishing.end()) co_return;
    const InventoryEntry* found = _services.Inventory->FindPaid(transactionId);
    if (!found) co_return;
    // A copy, because the pointer into the inventory does not survive the changes made during the
    // wait below.
    const InventoryEntry entry = *found;
    _finishing.push_back(transactionId);

    auto payments = _services.Profile->Get<PaymentProfile>();
    // True when a kill came after the profile was saved but before the entry was removed. The next
    // start finds "t1" in both places, skips the grant and does only the clearing up.
    if (payments->IsPaid(transactionId)) {
        Engine::Log::Info(fmt::format("[Purchasing] The purchase {} was granted before", transactionId));
    } else {
        if (!_services.Processor->Grant(entry)) {
            Engine::Log::Error(fmt::format("[Purchasing] Nothing grants the product {}; the purchase is kept",
                                           entry.ProductId));
            // The id is released but the paid entry stays and the store is not told, so
            // RestorePaid tries again at the next start.
            std::erase(_finishing, transactionId);
            Complete(entry.ProductId, PurchaseResult::Failure);
            co_return;
        }
        // Nothing suspends between Grant and Save, so the record and the reward go into the same
        // save. Apart, a kill could leave a reward without its record, and it would be granted
        // twice.
        PaymentRecord record;
        record.TransactionId = entry.TransactionId;
        record.ProductId = entry.ProductId;
        record.Payload = entry.Payload;
        record.Source = entry.Source;
        Engine::Sdk::StoreProduct product;
        // Before the store is initialized there is no product to ask, and the record keeps price
        // 0.0 and an empty currency.
        if (TryGetProduct(entry.ProductId, product)) {
            record.Price = product.price;
            record.Currency = product.currencyCode;
        }
        // The time of the grant, which for a purchase finished at start is later than the entry's
        // own time.
        record.Time = Core::Common::TimeMachine::NowUnixSeconds(true);
        payments->Add(std::move(record));
        _services.Profile->Save();
    }

    // The entry may go only once the reward is on disk: a kill before then finds it again.
    if (_services.Durable) {
        auto token = _cancellation.Token();
        std::function<bool()> durable = _services.Durable;
        co_await Engine::Tasks::WaitUntil(durable, token);
    }
    _services.Inventory->RemovePaid(transactionId);
    // A purchase finished before the store is ready is not confirmed here. If the store delivers
    // it again, MarkPaid adds a new paid entry, the history already holds the id, and that pass
    // comes here with nothing granted.
    if (_services.Store->IsInitialized()) _services.Store->ConfirmPendingPurchase(entry.ProductId);
    // Released only after the entry is gone, so until then a repeated delivery stops at the check
    // at the top.
    std::erase(_finishing, transactionId);
    ++_finished;
    Engine::Log::Info(fmt::format("[Purchasing] Purchase {} of {} granted", transactionId, entry.ProductId));
    // The purchase is done whatever its presentation or its handler does.
    try {
        if (live) {
            _services.Processor->Present(entry);
        } else {
            // Nobody waits for it: it was bought before a kill or delivered by the store on
            // its own. A copy: a handler may add others.
            const auto handlers = _handlers;
            // Stops at the first handler that returns true; if none does, the purchase still
            // counts as done.
            for (const auto& weak : handlers)
                if (auto handler = weak.lock(); handler && handler->Handle(entry)) break;
        }
    } catch (const std::exception& error) {
        Engine::Log::Exception("[Purchasing] Finish", error);
    }
    // Comes last, so a live purchase is presented before its caller resumes and the window is
    // closed. An exception logged above does not turn Success into Failure.
    Complete(entry.ProductId, PurchaseResult::Success);
}

}  // namespace Core::Purchasing
