#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

#include "Core/Common/Base/OrderedDictionary.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/LevelEditor/Map/Layout.h"
#include "Game/Quillon/LevelEditor/Mechanics/EditorMechanicModel.h"
#include "Game/Quillon/LevelEditor/Model/EditorCellModel.h"
#include "Game/Quillon/Model/LazySequence.h"

namespace Game::Quillon::LevelEditor {

struct GridPositionHash {
    std::size_t operator()(Engine::Scene::Vec2Int p) const noexcept {
        return std::hash<long long>()((static_cast<long long>(p.x) << 32) ^ static_cast<unsigned int>(p.y));
    }
};

// The editable level: cells by grid position, every occupied position of every placed
// mechanic, the level-wide values (read through the loaded LevelData, whose cell and
// mechanic lists are not kept up to date) and the layout. GetData writes a fresh stored
// level that shares the cell, mechanic and goal records with the model.
class LevelModel {
public:
    using CellPtr = std::shared_ptr<EditorCellModel>;
    using MechanicPtr = std::shared_ptr<IEditorMechanicModel>;

    struct MechanicPlacementData {
        Engine::Scene::Vec2Int Position;
        MechanicPtr MechanicModel;
    };

    const std::shared_ptr<LevelData>& GetLevelData() const { return _levelData; }
    void SetLevelData(std::shared_ptr<LevelData> data) { _levelData = std::move(data); }
    const Layout& GetLayout() const { return _layout; }
    void SetLayout(const Layout& layout) { _layout = layout; }
    // Stores the level data and a new layout; cells and placements stay.
    void SetData(std::shared_ptr<LevelData> data, Engine::Scene::Vec2 cellSize, Engine::Scene::Vec2 origin);

    // In the order the cells were added.
    LazySequence<CellPtr> CellModels() const;
    // Placements of board-wide mechanics, one entry per placement.
    LazySequence<MechanicPtr> OutBoardMechanics() const;
    const std::vector<MechanicPlacementData>& Placements() const { return _placements; }

    // A second cell at a taken position fails with the dictionary's duplicate-key error.
    void AddCell(const CellPtr& cell);
    void RemoveCell(const EditorCellModel& cell);
    CellPtr TryGetCell(Engine::Scene::Vec2Int position) const { return _cells.Get(position); }
    bool HasCell(Engine::Scene::Vec2Int position) const { return _cells.ContainsKey(position); }

    // The strict form: refuses (std::logic_error) a second placement of the same model or of
    // a mechanic of exactly the same runtime class at the position.
    void AddMechanic(Engine::Scene::Vec2Int position, const MechanicPtr& mechanic);
    // Appends a placement at the record's position.
    void AddMechanic(const MechanicPtr& mechanic);
    // Appends a placement at the position, unchecked: the further cells of a sized decoration.
    void AddPlacement(Engine::Scene::Vec2Int position, const MechanicPtr& mechanic);
    // Whether the strict form would take the model at the position once the model's own
    // placements are gone (a move asks before it lifts the mechanic).
    bool CanPlace(Engine::Scene::Vec2Int position, const IEditorMechanicModel& mechanic) const;
    // Every placement of that very model.
    void RemoveMechanic(const MechanicPtr& mechanic);

    // Exactly that runtime class; a derived class does not count.
    bool HasMechanic(Engine::Scene::Vec2Int position, const std::type_info& type) const;
    // The model of that very record, placed at the record's current position.
    MechanicPtr GetMechanic(const std::shared_ptr<MechanicData>& data) const;
    // The first model at the position whose runtime mechanic is a T (derived classes count).
    template <class T>
    MechanicPtr GetMechanic(Engine::Scene::Vec2Int position) const {
        for (const auto& placement : _placements) {
            if (placement.Position == position && placement.MechanicModel->GetMechanicModel<T>())
                return placement.MechanicModel;
        }
        return nullptr;
    }
    LazySequence<MechanicPtr> GetMechanics(Engine::Scene::Vec2Int position) const;
    // Every placed model whose runtime mechanic is a T, one entry per placement.
    template <class T>
    LazySequence<MechanicPtr> GetMechanics() const {
        return Where(
            [](const MechanicPlacementData& p) { return p.MechanicModel->GetMechanicModel<T>() != nullptr; });
    }
    // No placement occupies the position; cells do not count.
    bool IsEmpty(Engine::Scene::Vec2Int position) const;

    std::shared_ptr<LevelData> GetData() const;

private:
    LazySequence<MechanicPtr> Where(std::function<bool(const MechanicPlacementData&)> match) const;

    Core::Common::OrderedDictionary<Engine::Scene::Vec2Int, CellPtr, GridPositionHash> _cells;
    std::vector<MechanicPlacementData> _placements;
    std::shared_ptr<LevelData> _levelData;
    Layout _layout;
};

}  // namespace Game::Quillon::LevelEditor
