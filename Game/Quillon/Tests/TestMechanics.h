/*
 * Small mechanics for board tests: one whose property flags are given by the caller, a second type
 * with the same behaviour, and a mover with a fixed speed. The inline helpers build the two flag
 * combinations with a name of their own.
 */
#pragma once

#include <memory>

#include "Game/Quillon/Model/BaseCellMechanic.h"
#include "Game/Quillon/Model/MovingMechanic.h"

namespace Game::Quillon::Testing {

// A mechanic with whatever flags a test needs.
class FlagMechanic : public BaseCellMechanic {
public:
    explicit FlagMechanic(Game::Interface::Quillon::CellMechanicProperty properties)
        : _properties(properties) {}
    Game::Interface::Quillon::CellMechanicProperty Properties() const override { return _properties; }

private:
    Game::Interface::Quillon::CellMechanicProperty _properties;
};

// Differs from FlagMechanic in its C++ type alone, for tests where the type of a piece matters. It
// still converts to FlagMechanic.
class OtherMechanic : public FlagMechanic {
public:
    using FlagMechanic::FlagMechanic;
};

class TestMover : public MovingMechanic {
public:
    explicit TestMover(float speed, Game::Interface::Quillon::Direction direction)
        : MovingMechanic(direction), _speed(speed) {}
    float Speed() const override { return _speed; }

private:
    float _speed;
};

// Leaves out Walkable, which is what sets it apart from WalkableItem besides ShapeBlocker.
inline std::shared_ptr<FlagMechanic> Blocker() {
    using P = Game::Interface::Quillon::CellMechanicProperty;
    return std::make_shared<FlagMechanic>(P::Visible | P::ShapeBlocker);
}
inline std::shared_ptr<FlagMechanic> WalkableItem() {
    using P = Game::Interface::Quillon::CellMechanicProperty;
    return std::make_shared<FlagMechanic>(P::Visible | P::Walkable);
}

}  // namespace Game::Quillon::Testing
