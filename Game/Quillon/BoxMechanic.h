#pragma once

#include "Engine/Runtime/Signal.h"
#include "Game/Quillon/BaseCellMechanic.h"
#include "Game/Quillon/MechanicProperties.h"

namespace Game::Quillon {

// An obstacle that blocks its cell; each time it stops the cleaner piece it takes a hit.
class BoxMechanic final : public BaseCellMechanic {
public:
    explicit BoxMechanic(int durability = 1) : _durability(durability) {}

    Game::Interface::Quillon::CellMechanicProperty Properties() const override {
        return MechanicProperties::Box;
    }

    // Hits left.
    int Durability() const { return _durability; }
    // One hit less, with no lower bound.
    void Damage() { --_durability; }
    // A hit of the board rules: one less, and the view is asked for its damage look.
    void Hit() {
        Damage();
        _onDamaged.Invoke();
    }
    // Raised after each hit: its view shows the damage.
    Engine::Runtime::Signal<>& OnDamaged() { return _onDamaged; }

private:
    int _durability;
    Engine::Runtime::Signal<> _onDamaged;
};

}  // namespace Game::Quillon
