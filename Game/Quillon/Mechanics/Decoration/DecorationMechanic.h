#pragma once

#include "Engine/Scene/Math.h"
#include "Game/Quillon/Mechanics/Decoration/DecorationType.h"
#include "Game/Quillon/Mechanics/MechanicProperties.h"
#include "Game/Quillon/Model/BaseCellMechanic.h"
#include "Game/Quillon/Model/LazySequence.h"

namespace Game::Quillon {

// A wall of one or more cells that nothing steps into and whose cells are never cleaned
// or dirtied.
class DecorationMechanic final : public BaseCellMechanic {
public:
    using Vec2Int = Engine::Scene::Vec2Int;

    explicit DecorationMechanic(DecorationType type = DecorationType::Wall01, Vec2Int size = {1, 1})
        : _type(type), _size(size) {}

    Game::Interface::Quillon::CellMechanicProperty Properties() const override {
        return MechanicProperties::Decoration;
    }

    DecorationType Type() const { return _type; }
    Vec2Int Size() const { return _size; }

    // The covered offsets, x outer and y inner, from (0, 0) to Size - (1, 1).
    LazySequence<Vec2Int> GetPoints() const { return GetAbsolutePoints(Vec2Int{0, 0}); }
    LazySequence<Vec2Int> GetAbsolutePoints(Vec2Int baseCell) const {
        const Vec2Int size = _size;
        return LazySequence<Vec2Int>([size, baseCell]() -> LazySequence<Vec2Int>::Generator {
            return [size, baseCell, x = 0, y = 0]() mutable -> std::optional<Vec2Int> {
                if (size.y <= 0) return std::nullopt;
                if (x >= size.x) return std::nullopt;
                const Vec2Int point{baseCell.x + x, baseCell.y + y};
                if (++y >= size.y) {
                    y = 0;
                    ++x;
                }
                return point;
            };
        });
    }

private:
    DecorationType _type;
    Vec2Int _size;
};

}  // namespace Game::Quillon
