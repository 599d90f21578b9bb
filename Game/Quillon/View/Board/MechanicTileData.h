/*
 * Keeps the painting choices for one mechanic type as values fixed at construction and answers the
 * tile data queries from them; only the tile is worked out per mechanic, by calling the stored
 * chooser.
 */
#pragma once

#include <functional>
#include <memory>
#include <typeindex>

#include "Game/Quillon/View/Board/IMechanicTileData.h"

namespace Game::Quillon {

// Tile data configured by value: one tile for every mechanic of the type, or a chooser.
class MechanicTileData final : public IMechanicTileData {
public:
    using Chooser =
        std::function<std::shared_ptr<Engine::Render::Tile>(const Game::Interface::Quillon::ICellMechanic&)>;

    MechanicTileData(std::type_index type, TilemapLayersID layer, Chooser tile, bool useFiller,
                     Game::Quillon::ShadowType shadow)
        : _type(type), _layer(layer), _tile(std::move(tile)), _useFiller(useFiller), _shadow(shadow) {}

    std::type_index MechanicType() const override { return _type; }
    TilemapLayersID Layer() const override { return _layer; }
    std::shared_ptr<Engine::Render::Tile> GetTile(
        const Game::Interface::Quillon::ICellMechanic& mechanic) const override {
        // Calling an empty std::function would throw, so a missing chooser gives null, which
        // callers already have to accept as a tile that paints nothing.
        return _tile ? _tile(mechanic) : nullptr;
    }
    bool UseFiller() const override { return _useFiller; }
    Game::Quillon::ShadowType ShadowType() const override { return _shadow; }

private:
    std::type_index _type;
    TilemapLayersID _layer;
    Chooser _tile;
    bool _useFiller;
    Game::Quillon::ShadowType _shadow;
};

}  // namespace Game::Quillon
