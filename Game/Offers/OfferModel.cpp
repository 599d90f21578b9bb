/*
 * Carries one offer's run from set-up to its end, joining its config, persisted record, timer and
 * shared services. A sale goes from Purchase through the store to OnPurchaseSuccess, which saves
 * the product in the record and calls Fulfill once everything is bought. The status lives in the
 * record alone, so a missing record reads as Unknown. Several methods use shared_from_this, so the
 * model must be owned by a shared_ptr.
 */
#include "Game/Offers/OfferModel.h"

#include <fmt/format.h>

#include <algorithm>

#include "Core/Analytics/QAN.h"
#include "Core/Common/Base/Properties.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Json/Json.h"
#include "Core/Purchasing/PurchaseManager.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Log/Log.h"
#include "Game/Offers/IOfferWidgetFactory.h"
#include "Game/Offers/OfferConfig.h"
#include "Game/Offers/OfferEvent.h"
#include "Game/Offers/OfferProfile.h"
#include "Game/Offers/OfferTimer.h"
#include "Game/Offers/OfferTracker.h"
#include "Game/Offers/OfferWindowModel.h"

namespace Game::Offers {

OfferModel::OfferModel() : _completion(std::make_shared<Engine::Tasks::CompletionSource<>>()) {}
OfferModel::~OfferModel() = default;

void OfferModel::Setup(std::shared_ptr<OfferConfig> config, std::shared_ptr<OfferRecord> record,
                       std::shared_ptr<OfferTimer> timer, Services services) {
    _config = std::move(config);
    _record = std::move(record);
    _timer = std::move(timer);
    _services = std::move(services);
}

OfferStatus OfferModel::Status() const {
    return _record ? _record->Status() : OfferStatus::Unknown;
}

void OfferModel::Fulfill(OfferStatus status, const std::string& source) {
    // The first ending wins: once Success is stored, a later Timeout changes neither the status
    // nor the timestamp.
    if (_record && !IsFulfill()) {
        const std::string id = _config ? _config->Id : std::string();
        Engine::Log::Info(
            fmt::format("[Offer] {0} - Fulfill with status {1} - {2}", id, ToString(status), source));
        _record->SetFulfillTimestamp(_timer ? _timer->DoFulfill(status) : 0);
        _record->SetStatus(status);
        // The status is already stored here, so a listener that calls Fulfill again skips this
        // block instead of announcing the end twice.
        OnFulfill(source);
        if (_services.Analytics) {
            Core::Common::Properties properties;
            properties.Add("offer", id);
            properties.Add("status", ToString(status));
            properties.Add("source", source);
            _services.Analytics->LogEvent("offer_fulfill", properties);
        }
    }
    // Reached also without a record or with a run already ended, so code awaiting Completion is
    // released in those cases too.
    _completion->TrySetResult();
}

void OfferModel::OnFulfill(const std::string&) {
    if (_services.Dispatcher)
        _services.Dispatcher->Dispatch(OfferEvent(OfferEvent::FULFILL, shared_from_this()));
}

std::shared_ptr<Core::Interface::UI::IUILifecycle> OfferModel::Display(const std::string& source) {
    if (auto open = _window.lock(); open && !open->HideCompletionSource->IsCompleted()) return open;
    if (!_config || _config->Visual.Window.empty() || !_services.Windows) return nullptr;
    auto window = std::make_shared<OfferWindowModel>(_config->Visual.Window, shared_from_this(), source);
    // Remembered before it is shown, so a Display call made during the showing can find this
    // window instead of opening a second one.
    _window = window;
    _services.Windows->ShowInstant(window);
    return window;
}

std::shared_ptr<Core::UI::UIModel> OfferModel::GetWidget() {
    auto self = shared_from_this();
    // A copy: a factory may change the list.
    const auto factories = _services.WidgetFactories;
    for (const auto& factory : factories)
        if (factory)
            if (auto widget = factory->TryCreate(self)) return widget;
    return nullptr;
}

// Purchase asks this too, so an override changes what can be bought as well as which restored
// products are taken.
bool OfferModel::Handle(const std::string& productId) {
    return _config && _config->Balance.Find(productId) != nullptr;
}

Engine::Tasks::Task<Core::Purchasing::PurchaseResult> OfferModel::Purchase(OfferProduct product,
                                                                           std::string source) {
    // Keeps the model alive while the store is awaited; the coroutine itself holds only a raw
    // this.
    auto self = shared_from_this();
    auto purchases = _services.Purchases;
    const std::string productId = product.ProductId;
    if (!_config || !purchases || IsFulfill() || !Handle(productId))
        co_return Core::Purchasing::PurchaseResult::Unavailable;
    std::string reward;
    if (product.Reward) {
        try {
            // Written before the store is called, so a reward that cannot be serialised ends in
            // Failure with nothing bought.
            reward = Core::Json::Json::Serialize(*product.Reward);
        } catch (const std::exception& error) {
            Engine::Log::Error(fmt::format("[Offer] {} - The reward of {} does not write: {}", _config->Id,
                                           productId, error.what()));
            co_return Core::Purchasing::PurchaseResult::Failure;
        }
    }
    const std::string payload = PayloadOf(_config->Id);
    const auto result = co_await purchases->Purchase(productId, payload, source, std::move(reward));
    // The run may have ended during the wait; the purchase is still tracked and saved, and Fulfill
    // then leaves the earlier status.
    if (result == Core::Purchasing::PurchaseResult::Success)
        self->OnPurchaseSuccess({productId, payload, source});
    co_return result;
}

void OfferModel::OnPurchaseSuccess(const OfferPurchase& purchase) {
    if (!_record || !_config) return;
    Tracker().Track(PurchaseSuccessEvent, purchase);
    _record->SavePurchase(purchase.Product);
    const auto& bought = _record->Purchases();
    const auto& products = _config->Balance.Products;
    // With products A and B, a record holding only A gives false, and one holding both gives true.
    // all_of is true for an empty list, so without the empty test a purchase could end an offer
    // that lists no products.
    const bool all =
        !products.empty() && std::all_of(products.begin(), products.end(), [&](const OfferProduct& product) {
            return std::find(bought.begin(), bought.end(), product.ProductId) != bought.end();
        });
    if (all) Fulfill(OfferStatus::Success, purchase.Source);
}

OfferTracker OfferModel::Tracker() const {
    return OfferTracker(_services.Analytics, _config ? _config->Id : std::string());
}

// The record is not touched, so an unfinished run keeps its status there.
void OfferModel::Release() {
    _completion->TrySetResult();
}

}  // namespace Game::Offers
