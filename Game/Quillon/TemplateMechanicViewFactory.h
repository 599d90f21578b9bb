#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Game/Quillon/IMechanicViewFactory.h"

namespace Game::Quillon {

// A mechanic view factory over the template registry: one view template address per
// mechanic type, tile data for the mechanics drawn as tiles, and the shadow tiles.
class TemplateMechanicViewFactory final : public IMechanicViewFactory {
public:
    // The first address given for a type is kept.
    void AddTemplate(std::type_index mechanicType, std::string address);
    void AddTileData(std::shared_ptr<IMechanicTileData> data) { _tiles.push_back(std::move(data)); }
    void AddShadowPreset(ShadowType type, std::shared_ptr<Engine::Render::Tile> tile) {
        _shadowPresets.push_back({type, std::move(tile)});
    }

    MechanicViewPtr Create(const std::shared_ptr<Game::Interface::Quillon::ICellMechanic>& mechanic,
                           const std::shared_ptr<Engine::Scene::GameObject>& parent) override;
    std::shared_ptr<IMechanicTileData> GetTileData(
        const Game::Interface::Quillon::ICellMechanic& mechanic) const override;
    std::shared_ptr<Engine::Render::Tile> GetShadowTile(ShadowType type) const override;

private:
    std::map<std::type_index, std::string> _templates;
    std::vector<std::shared_ptr<IMechanicTileData>> _tiles;
    struct ShadowPreset {
        ShadowType Type;
        std::shared_ptr<Engine::Render::Tile> Tile;
    };
    std::vector<ShadowPreset> _shadowPresets;
};

}  // namespace Game::Quillon
