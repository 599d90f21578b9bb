#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Render/Tilemap.h"
#include "Game/Interface/Quillon/HighlightType.h"

namespace Game::Quillon {

// The board's look: the board template's address and the Highlight layer's tile per
// highlight type. One instance in the level's container.
class BoardViewConfig {
public:
    struct HighlightTileData {
        Game::Interface::Quillon::HighlightType HighlightType = Game::Interface::Quillon::HighlightType::None;
        std::shared_ptr<Engine::Render::Tile> Tile;
    };

    const std::string& BoardTemplate() const { return _boardTemplate; }
    void SetBoardTemplate(std::string address) { _boardTemplate = std::move(address); }
    void SetHighlightTiles(std::vector<HighlightTileData> tiles) { _highlightTileData = std::move(tiles); }

    // The tile of the first entry of that type; null (an empty cell) when none matches.
    std::shared_ptr<Engine::Render::Tile> GetHighlightTile(
        Game::Interface::Quillon::HighlightType type) const {
        for (const auto& entry : _highlightTileData) {
            if (entry.HighlightType == type) return entry.Tile;
        }
        return nullptr;
    }

private:
    std::string _boardTemplate;
    std::vector<HighlightTileData> _highlightTileData;
};

}  // namespace Game::Quillon
