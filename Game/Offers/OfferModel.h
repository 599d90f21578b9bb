#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Purchasing/PurchaseResult.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Task.h"
#include "Game/Offers/OfferProduct.h"
#include "Game/Offers/OfferPurchase.h"
#include "Game/Offers/OfferStatus.h"
#include "Game/Offers/OfferTracker.h"

namespace Core::Analytics {
class QAN;
}
namespace Core::Events {
class EventDispatcher;
}
namespace Core::Interface::ActionQueue {
class IActionQueue;
}
namespace Core::Interface::UI {
class IUILifecycle;
}
namespace Core::Purchasing {
class PurchaseManager;
}
namespace Core::Requirements {
class RequirementChecker;
}
namespace Core::Triggers {
class TriggerManager;
}
namespace Core::UI {
class UIModel;
class WindowManager;
class WindowModel;
}  // namespace Core::UI

namespace Game::Offers {

class IOfferWidgetFactory;
class OfferConfig;
class OfferRecord;
class OfferTimer;

// The running offer as views and flows see it. Subclasses extend the hooks: Handle (a
// product restored from the pending purchases: whether the offer takes it),
// OnPurchaseSuccess and OnFulfill.
class OfferModel : public std::enable_shared_from_this<OfferModel> {
public:
    struct Services {
        std::shared_ptr<Core::Events::EventDispatcher> Dispatcher;
        std::shared_ptr<Core::Analytics::QAN> Analytics;
        std::vector<std::shared_ptr<IOfferWidgetFactory>> WidgetFactories;
        std::shared_ptr<Core::UI::WindowManager> Windows;
        std::shared_ptr<Core::Interface::ActionQueue::IActionQueue> Queue;
        // May be null: the offer then sells nothing.
        std::shared_ptr<Core::Purchasing::PurchaseManager> Purchases;
        // May be null: trigger-driven offers then show only when asked.
        std::shared_ptr<Core::Triggers::TriggerManager> Triggers;
        std::shared_ptr<Core::Requirements::RequirementChecker> Checker;
    };

    // The store payload of the purchases of the offer registered under that id.
    static std::string PayloadOf(const std::string& offerId) { return PayloadPrefix + offerId; }
    static constexpr const char* PayloadPrefix = "offer:";

    OfferModel();
    virtual ~OfferModel();

    // The offer manager sets the model up once, before anything else uses it.
    void Setup(std::shared_ptr<OfferConfig> config, std::shared_ptr<OfferRecord> record,
               std::shared_ptr<OfferTimer> timer, Services services);

    // Runs once the manager has set the model up, before its controller starts.
    virtual void OnSetup() {}

    const std::shared_ptr<OfferConfig>& Config() const { return _config; }
    const std::shared_ptr<OfferRecord>& Record() const { return _record; }
    const std::shared_ptr<OfferTimer>& Timer() const { return _timer; }
    OfferStatus Status() const;
    bool IsFulfill() const { return IsFulfilled(Status()); }
    // Ends when the run is fulfilled or the offer goes.
    Engine::Tasks::Task<> Completion() const { return _completion->Task(); }

    // When not yet fulfilled: logs "[Offer] {id} - Fulfill with status {status} - {source}",
    // stores the timer's fulfil timestamp and the status, runs OnFulfill and tracks
    // "offer_fulfill". It always completes Completion.
    void Fulfill(OfferStatus status, const std::string& source);
    // The open window of the offer when there is one, else shows the offer's window (its
    // visual's Window) and returns its lifecycle; null when the offer has no window to show.
    std::shared_ptr<Core::Interface::UI::IUILifecycle> Display(const std::string& source);
    // The HUD widget model from the first widget factory that makes one; null otherwise.
    std::shared_ptr<Core::UI::UIModel> GetWidget();

    virtual bool Handle(const std::string& productId);
    // Buys one of the offer's products through the store (Unavailable for a product id it does
    // not sell, a fulfilled run or without a store), selling the product's reward as given (a
    // window may have re-timed it); on Success the purchase is the offer's (OnPurchaseSuccess)
    // once its reward is stored.
    Engine::Tasks::Task<Core::Purchasing::PurchaseResult> Purchase(OfferProduct product, std::string source);
    // Tracks "offer_purchase_success" and saves the product in the record; fulfils the run
    // with Success once every product of its balance is bought.
    virtual void OnPurchaseSuccess(const OfferPurchase& purchase);
    static constexpr const char* PurchaseSuccessEvent = "offer_purchase_success";
    // The offer's purchase events, under its registration id.
    OfferTracker Tracker() const;
    // The offer goes (its controller is disposed): Completion ends without a status.
    void Release();
    const Services& Context() const { return _services; }

protected:
    // Announces "OfferEvent.FULFILL".
    virtual void OnFulfill(const std::string& source);

private:
    std::shared_ptr<OfferConfig> _config;
    std::shared_ptr<OfferRecord> _record;
    std::shared_ptr<OfferTimer> _timer;
    Services _services;
    std::shared_ptr<Engine::Tasks::CompletionSource<>> _completion;
    // Weak: the window's model holds the offer, and whoever shows it holds the window.
    std::weak_ptr<Core::UI::WindowModel> _window;
};

}  // namespace Game::Offers
