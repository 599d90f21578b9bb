#pragma once

#include <memory>

#include "Core/Events/HandlesEvents.h"
#include "Engine/Tasks/Task.h"
#include "Game/LoadableContent/LCModel.h"
#include "Game/LoadableContent/LoadableOffer.h"

namespace Game::Offers {
class OfferEvent;
class OfferManager;
}  // namespace Game::Offers

namespace Game::LoadableContent {

// A campaign that runs an offer: registers it under the campaign's id when initialised,
// fulfils it with the campaign's status when the campaign completes, completes a
// calendar-timed campaign with the offer's status (one frame later) when the offer is
// fulfilled, and unregisters it when disposed.
class LoadableOfferModel final : public LCModel<LoadableOfferConfig, LoadableOfferRecord>,
                                 public Core::Events::HandlesEvents<LoadableOfferModel> {
    using Base = LCModel<LoadableOfferConfig, LoadableOfferRecord>;

public:
    using Base::Base;

    void Inject(Engine::Container::Injector& injector) override;
    void SetManager(std::shared_ptr<Game::Offers::OfferManager> manager) { _manager = std::move(manager); }
    static void DeclareHandlers(Core::Events::HandlerTable<LoadableOfferModel>& t);

    void OnFulfilled(Game::Offers::OfferEvent& event);

protected:
    Engine::Tasks::Task<bool> OnInitialize() override;
    void OnComplete(ContentStatus status) override;
    void OnDispose() override;

private:
    Engine::Tasks::Task<> CompleteNextFrame(ContentStatus status);

    std::shared_ptr<Game::Offers::OfferManager> _manager;
};

}  // namespace Game::LoadableContent
