#pragma once

#include <cstdint>

namespace Game::Interface::Quillon {

// Properties a board mechanic declares; the board rules ask these, never the class.
enum class CellMechanicProperty : std::uint32_t {
    None = 0,
    Visible = 1,
    Walkable = 2,
    ShapeBlocker = 4,
    EmptyForAdExtraShelf = 8,
    Damageable = 16,
    Armor = 32,
    Clickable = 64,
    TileMechanic = 128,
    CellLock = 256,
    Bot = 512,
    Player = 1024,
    StopBotAffected = 2048,
    TimeTrickSensitive = 4096,
    SolidForPlayer = 8192,
    Teleport = 16384,
    BoosterActivator = 32768,
    Paint = 65536,
    ReviveFreeze = 131072,
};

constexpr CellMechanicProperty operator|(CellMechanicProperty a, CellMechanicProperty b) {
    return static_cast<CellMechanicProperty>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr CellMechanicProperty operator&(CellMechanicProperty a, CellMechanicProperty b) {
    return static_cast<CellMechanicProperty>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}
constexpr CellMechanicProperty operator~(CellMechanicProperty a) {
    return static_cast<CellMechanicProperty>(~static_cast<std::uint32_t>(a));
}
constexpr CellMechanicProperty& operator|=(CellMechanicProperty& a, CellMechanicProperty b) {
    return a = a | b;
}
constexpr std::uint32_t ToBits(CellMechanicProperty value) {
    return static_cast<std::uint32_t>(value);
}
// True when `value` carries every flag of `mask`; an empty mask is always carried.
constexpr bool HasAll(CellMechanicProperty value, CellMechanicProperty mask) {
    return (value & mask) == mask;
}

}  // namespace Game::Interface::Quillon
