#pragma once

#include <memory>
#include <string>

#include "Core/Interface/ActionQueue/QueueAction.h"

namespace Game::Offers {

class OfferModel;

// Shows an offer's window when the action queue gets to it and runs until it has closed.
class OfferDisplayAction : public Core::Interface::ActionQueue::QueueAction {
public:
    OfferDisplayAction(std::shared_ptr<OfferModel> offer, std::string source)
        : _offer(std::move(offer)), _source(std::move(source)) {}

protected:
    Engine::Tasks::Task<> OnExecute(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<OfferModel> _offer;
    std::string _source;
};

}  // namespace Game::Offers
