#pragma once

#include "Engine/Runtime/Signal.h"
#include "Game/Quillon/Model/BaseCellMechanic.h"

namespace Game::Quillon {

// A cell mechanic that takes a number of hits; its view shows each one.
class DurableMechanic : public BaseCellMechanic {
public:
    explicit DurableMechanic(int durability) : _durability(durability) {}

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
