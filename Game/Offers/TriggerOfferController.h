#pragma once

#include <string>

#include "Game/Offers/OfferController.h"

namespace Game::Offers {

// The trigger-driven offer controller: a display asked for by the start of the application
// or by a state change waits its turn on the action queue; any other source shows the
// offer at once.
class TriggerOfferController : public OfferController {
public:
    static constexpr const char* ApplicationStartedTrigger = "ApplicationStartedTrigger";
    static constexpr const char* GameStateChangedTrigger = "GameStateChangedTrigger";

    using OfferController::OfferController;

    virtual void ExecuteDisplay(const std::string& source);
};

}  // namespace Game::Offers
