#pragma once

#include <string>

#include "Game/Offers/OfferController.h"

namespace Core::Interface::Triggers {
class TriggerData;
}

namespace Game::Offers {

class TriggerOfferSettings;

// The trigger-driven offer controller. While it runs it is bound to its settings' display
// triggers; a firing whose trigger entry's requirements and the display requirements pass
// asks ExecuteDisplay with the trigger's id, unless the run is fulfilled or the controller
// is disposed. The bindings keep nothing alive. A display asked for by the start of the
// application or by a state change waits its turn on the action queue; any other source
// shows the offer at once.
class TriggerOfferController : public OfferController {
public:
    static constexpr const char* ApplicationStartedTrigger = "ApplicationStartedTrigger";
    static constexpr const char* GameStateChangedTrigger = "GameStateChangedTrigger";

    using OfferController::OfferController;

    void Initialize() override;
    void Dispose() override;
    virtual void ExecuteDisplay(const std::string& source);

private:
    const TriggerOfferSettings* Settings() const;
    void OnDisplayTrigger(const Core::Interface::Triggers::TriggerData& entry);
    void UnbindDisplayTriggers();

    bool _bound = false;
};

}  // namespace Game::Offers
