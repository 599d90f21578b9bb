#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Math.h"
#include "Game/Quillon/Board/IShapedMechanicSucker.h"
#include "Game/Quillon/Mechanics/MechanicProperties.h"
#include "Game/Quillon/Model/BaseCellMechanic.h"
#include "Game/Quillon/Model/MechanicSpot.h"

namespace Game::Quillon {

// A rectangle of cells locked until a rewarded ad (or a tutorial's free pass) opens it.
// At set-up (the board's suckers) it takes the mechanics inside its rectangle off their
// cells and keeps them with their offsets; it sits in its origin cell only, blocking and locking that cell.
class AdPlaceLockMechanic final : public BaseCellMechanic, public IShapedMechanicSucker {
public:
    using Vec2Int = Engine::Scene::Vec2Int;
    using Spot = MechanicSpot<Game::Interface::Quillon::ICellMechanic>;
    static constexpr int AD_PLACE_LOCK_PRIORITY = 0;

    // The origin in level-file coordinates, and the size in cells.
    AdPlaceLockMechanic(Vec2Int position, Vec2Int size) : _position(position), _size(size) {}

    Game::Interface::Quillon::CellMechanicProperty Properties() const override {
        return MechanicProperties::AdPlaceLock;
    }
    std::string ToString() const override;

    Vec2Int Position() const { return _position; }
    void SetPosition(Vec2Int position) { _position = position; }
    Vec2Int Size() const { return _size; }
    const std::vector<Spot>& Content() const { return _content; }
    int Priority() const override { return AD_PLACE_LOCK_PRIORITY; }

    // The rectangle's offsets, x outer, y inner.
    std::vector<Vec2Int> GetPoints() const override;
    std::vector<Vec2Int> GetAbsolutePoints() const;
    // Keeps the mechanic at the offset. Refuses other locks, catwalks, the cleaner piece,
    // teleports (the partner would be left alone) and cherries.
    bool TrySuckMechanic(const std::shared_ptr<Game::Interface::Quillon::ICellMechanic>& mechanic,
                         Vec2Int offset) override;
    // Hands the content back (emptied here), in the order it was taken.
    std::vector<Spot> TakeContent();

    bool IsFree() const { return _isFree; }
    // Raises OnStateChanged, also when already free.
    void SetFree();
    Engine::Runtime::Signal<>& OnStateChanged() { return _onStateChanged; }

private:
    Vec2Int _position;
    Vec2Int _size;
    std::vector<Spot> _content;
    bool _isFree = false;
    Engine::Runtime::Signal<> _onStateChanged;
};

}  // namespace Game::Quillon
