/*
 * Keeps a campaign and its offer in step, whichever of them ends first. The offer is registered
 * under the campaign's id, which later serves to find, fulfil and unregister it. A fulfil event
 * travels the other way and completes the campaign only if the config reference matches and the
 * timing is the calendar one.
 */
#include "Game/LoadableContent/LoadableOfferModel.h"

#include "Core/Events/HandlerTable.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/Offers/OfferEvent.h"
#include "Game/Offers/OfferManager.h"
#include "Game/Offers/OfferModel.h"

namespace Game::LoadableContent {

void LoadableOfferModel::Inject(Engine::Container::Injector& injector) {
    Base::Inject(injector);
    _manager = injector.TryGet<Game::Offers::OfferManager>();
}

void LoadableOfferModel::DeclareHandlers(Core::Events::HandlerTable<LoadableOfferModel>& t) {
    t.On(Game::Offers::OfferEvent::FULFILL, &LoadableOfferModel::OnFulfilled, 0);
}

Engine::Tasks::Task<bool> LoadableOfferModel::OnInitialize() {
    auto self = std::static_pointer_cast<LoadableOfferModel>(shared_from_this());
    auto config = self->TypedConfig();
    if (!self->_manager || !config || !config->OfferConfig()) co_return false;
    auto params = std::make_shared<LoadableOfferParams>(self);
    co_return co_await self->_manager->Register(self->ID(), config->OfferConfig(), params);
}

// When the offer's own fulfilment started the completion, the IsFulfill test keeps it from being
// fulfilled a second time.
void LoadableOfferModel::OnComplete(ContentStatus status) {
    if (!_manager) return;
    auto offer = _manager->TryGet(ID());
    // Offer and content statuses share their numbers.
    if (offer && !offer->IsFulfill())
        offer->Fulfill(static_cast<Game::Offers::OfferStatus>(status), "Complete");
}

void LoadableOfferModel::OnDispose() {
    if (_manager) _manager->Unregister(ID());
}

void LoadableOfferModel::OnFulfilled(Game::Offers::OfferEvent& event) {
    const auto& offer = event.Model();
    auto config = TypedConfig();
    if (!offer || !offer->Config() || !config || !config->OfferConfig()) return;
    const auto& wrapped = config->OfferConfig();
    if (!(offer->Config()->Reference() == wrapped->Reference())) return;
    // An offer on other timing, such as the daily one, can be fulfilled without ending the
    // campaign.
    if (!dynamic_cast<const CalendarOfferTiming*>(wrapped->Timing.get())) return;
    // The status is read now and passed by value, so later changes to the offer don't alter the
    // campaign's outcome.
    CompleteNextFrame(static_cast<ContentStatus>(offer->Status())).Forget();
}

Engine::Tasks::Task<> LoadableOfferModel::CompleteNextFrame(ContentStatus status) {
    // Holds the model across the frame wait, since the task is forgotten by its caller.
    auto self = std::static_pointer_cast<LoadableOfferModel>(shared_from_this());
    co_await Engine::Tasks::NextFrame();
    self->Complete(status);
}

}  // namespace Game::LoadableContent
