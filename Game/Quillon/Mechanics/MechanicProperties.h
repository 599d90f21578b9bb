#pragma once

#include "Game/Interface/Quillon/CellMechanicProperty.h"

namespace Game::Quillon {

// The one table of the flag sets of the board mechanics. Each concrete mechanic answers
// its entry from Properties(); keeping them here lets the rules and their tests read the
// whole table in one place.
struct MechanicProperties {
    using P = Game::Interface::Quillon::CellMechanicProperty;

    static constexpr P Base = P::None;
    static constexpr P CherrySpawner = P::None;
    static constexpr P Catwalk = P::Visible | P::Walkable | P::ShapeBlocker | P::TileMechanic | P::CellLock;
    static constexpr P Decoration = P::Visible | P::ShapeBlocker | P::TileMechanic | P::CellLock;
    // Teleports, coins, cherries and every booster.
    static constexpr P Pickup = P::Visible | P::Walkable;
    static constexpr P Player = P::Walkable | P::Player;
    // Sprinkler, mosquito and competitor bots.
    static constexpr P Bot = P::Walkable | P::Bot | P::TimeTrickSensitive | P::ReviveFreeze;
    static constexpr P TankBot = Bot | P::SolidForPlayer;
    static constexpr P TankTrace = P::Walkable | P::SolidForPlayer;
    // The spawner base, hatch, sprinkler, mosquito and competitor spawners.
    static constexpr P Spawner = P::Visible | P::Walkable | P::CellLock | P::TimeTrickSensitive;
    static constexpr P BotSpawner = Spawner | P::ReviveFreeze;
    static constexpr P PreSpawner = P::Visible | P::Walkable | P::TimeTrickSensitive | P::ReviveFreeze;
    static constexpr P Paint = P::Walkable | P::Paint;
    static constexpr P PaintActivatingBoosters = Paint | P::BoosterActivator;
    static constexpr P Carpet = P::Visible | P::Walkable | P::EmptyForAdExtraShelf;
    static constexpr P Box = P::Visible | P::ShapeBlocker;
    static constexpr P AdPlaceLock = P::Visible | P::ShapeBlocker | P::Clickable | P::CellLock;
};

}  // namespace Game::Quillon
