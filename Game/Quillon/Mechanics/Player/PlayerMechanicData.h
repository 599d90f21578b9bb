#pragma once

#include <memory>

#include "Game/Interface/Quillon/Direction.h"
#include "Game/Quillon/Data/MechanicData.h"
#include "Game/Quillon/Mechanics/Player/PlayerMechanic.h"

namespace Game::Quillon {

// The stored record of the cleaner piece: its cell and the level's initial direction.
class PlayerMechanicData final : public MechanicData {
public:
    Game::Interface::Quillon::Direction InitialDirection = Game::Interface::Quillon::Direction::None;

    template <class V>
    void Describe(V& v) {
        MechanicData::Describe(v);
        v("InitialDirection", InitialDirection);
    }

    // The next start direction: None, Up, Right, Down, Left, None again; a value outside
    // the enumeration becomes None.
    void Rotate() {
        using Game::Interface::Quillon::Direction;
        switch (InitialDirection) {
            case Direction::None:
                InitialDirection = Direction::Up;
                break;
            case Direction::Up:
                InitialDirection = Direction::Right;
                break;
            case Direction::Right:
                InitialDirection = Direction::Down;
                break;
            case Direction::Down:
                InitialDirection = Direction::Left;
                break;
            default:
                InitialDirection = Direction::None;
                break;
        }
    }

    // A stored direction outside the enumeration reads as None (the piece waits for input).
    std::shared_ptr<PlayerMechanic> ToModel() const {
        using Game::Interface::Quillon::Direction;
        const auto value = static_cast<int>(InitialDirection);
        const bool known =
            value >= static_cast<int>(Direction::None) && value <= static_cast<int>(Direction::Right);
        return std::make_shared<PlayerMechanic>(known ? InitialDirection : Direction::None);
    }

    std::shared_ptr<Game::Interface::Quillon::ICellMechanic> ToCellMechanic() const override {
        return ToModel();
    }
};

}  // namespace Game::Quillon
