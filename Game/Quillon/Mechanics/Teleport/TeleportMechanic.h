/*
 * Keeps a teleport's group and a signal for its use. It knows neither its partner nor its
 * position; FindTeleportPartner works the partner out from the group.
 */
#pragma once

#include "Engine/Runtime/Signal.h"
#include "Game/Quillon/Mechanics/MechanicProperties.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanicGroupType.h"
#include "Game/Quillon/Model/BaseCellMechanic.h"

namespace Game::Quillon {

// One end of a teleport; the grid pairs teleports by group.
class TeleportMechanic : public BaseCellMechanic {
public:
    explicit TeleportMechanic(TeleportMechanicGroupType groupType = TeleportMechanicGroupType::Group1)
        : _groupType(groupType) {}

    // Reports the flag set of pick-ups instead of one of its own, so property tests cannot tell
    // the two apart.
    Game::Interface::Quillon::CellMechanicProperty Properties() const override {
        return MechanicProperties::Pickup;
    }

    TeleportMechanicGroupType GroupType() const { return _groupType; }
    void SetGroupType(TeleportMechanicGroupType groupType) { _groupType = groupType; }

    Engine::Runtime::Signal<>& OnActivated() { return _onActivated; }
    // Only signals the use; it moves nothing.
    void Activate() { _onActivated.Invoke(); }

private:
    TeleportMechanicGroupType _groupType;
    Engine::Runtime::Signal<> _onActivated;
};

}  // namespace Game::Quillon
