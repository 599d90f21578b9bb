#pragma once

#include <memory>
#include <string_view>

#include "Engine/Render/Tilemap.h"
#include "Game/Quillon/View/Board/BoardViewConfig.h"
#include "Game/Quillon/View/Mechanics/DecorationRenderingConfig.h"
#include "Game/Quillon/View/Mechanics/MechanicViewFactory.h"

namespace Game::Quillon {

// The board's look drawn in code from flat shapes: the board and cell templates, one view
// template per mechanic kind (each its own silhouette and colour), the tiles of the floor,
// the border, the highlights, the walls and the catwalks. One board cell is one world unit.
struct BoardTemplates {
    static constexpr std::string_view Board = "Quillon/Board/QuillonBoard";
    static constexpr std::string_view Cell = "Quillon/Board/Cell";
    static constexpr std::string_view SwipeArea = "Quillon/Board/SwipeArea";
    static constexpr std::string_view ViewPrefix = "Quillon/Board/Views/";

    // Registers every template in the template registry (again after a registry reset).
    static void Register();
    // The board template and the cleaned and dirtied cell tiles.
    static std::shared_ptr<BoardViewConfig> Config();
    // Every mechanic kind's view template, the tile mechanics' tiles and the shadows.
    static std::shared_ptr<MechanicViewFactory> ViewFactory();

    // The walls' images by kind, one entry per kind in the kinds' order: the level's wall
    // tiles and the editor's walls draw them.
    static std::shared_ptr<DecorationRenderingConfig> DecorationRendering();

    static std::shared_ptr<Engine::Render::Tile> FloorTile();
    static std::shared_ptr<Engine::Render::Tile> HighlightTile(bool cleaned);
};

}  // namespace Game::Quillon
