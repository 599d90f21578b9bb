/*
 * Keeps the cells in an ordered dictionary and the mechanics in one flat list of position and
 * model pairs, where a model may own several entries. Queries scan that list from the front, and
 * those returning a sequence do it lazily against the live model. Edits change the two stores
 * independently, so removing a cell leaves the placements at its position. GetData joins both with
 * the level-wide values of the loaded data.
 */
#include "Game/Quillon/LevelEditor/LevelModel.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "Core/Events/TypeNames.h"

namespace Game::Quillon::LevelEditor {

// Null data is accepted: GetData then leaves the level-wide values as a new LevelData has them,
// apart from the early win flag.
void LevelModel::SetData(std::shared_ptr<LevelData> data, Engine::Scene::Vec2 cellSize,
                         Engine::Scene::Vec2 origin) {
    _levelData = std::move(data);
    _layout = Layout{cellSize, origin};
}

LazySequence<LevelModel::CellPtr> LevelModel::CellModels() const {
    // The outer function makes a cursor starting at the first cell. It holds a plain pointer to
    // this model, so the sequence must not outlive it.
    return LazySequence<CellPtr>([this] {
        return [this, index = 0]() mutable -> std::optional<CellPtr> {
            if (index >= _cells.Count()) return std::nullopt;
            return _cells.GetAt(index++);
        };
    });
}

LazySequence<LevelModel::MechanicPtr> LevelModel::Where(
    std::function<bool(const MechanicPlacementData&)> match) const {
    return LazySequence<MechanicPtr>([this, match = std::move(match)] {
        return [this, match, index = std::size_t{0}]() mutable -> std::optional<MechanicPtr> {
            while (index < _placements.size()) {
                // The index moves on before the test, so the next call resumes after the returned
                // entry. Removing entries during a walk shifts the rest: if entry 0 was just
                // returned and is erased, the old entry 1 becomes entry 0 and is skipped. Collect
                // the models first when removing.
                const MechanicPlacementData& placement = _placements[index++];
                if (match(placement)) return placement.MechanicModel;
            }
            return std::nullopt;
        };
    });
}

LazySequence<LevelModel::MechanicPtr> LevelModel::OutBoardMechanics() const {
    return Where([](const MechanicPlacementData& p) { return p.MechanicModel->IsExternal(); });
}

LazySequence<LevelModel::MechanicPtr> LevelModel::GetMechanics(Engine::Scene::Vec2Int position) const {
    return Where([position](const MechanicPlacementData& p) { return p.Position == position; });
}

void LevelModel::AddCell(const CellPtr& cell) {
    if (!cell) throw std::invalid_argument("[LevelEditor] a cell model is required");
    // The key is the position the cell reports now. RemoveCell looks up the position reported at
    // that time, so the two must agree.
    _cells.Add(cell->Position(), cell);
}

void LevelModel::RemoveCell(const EditorCellModel& cell) {
    // Removes whatever cell is stored at that position, without checking that it is the one passed
    // in.
    _cells.Remove(cell.Position());
}

void LevelModel::AddMechanic(Engine::Scene::Vec2Int position, const MechanicPtr& mechanic) {
    if (!mechanic) throw std::invalid_argument("[LevelEditor] a mechanic model is required");
    const std::type_info& type = mechanic->MechanicType();
    // All entries are checked before the list is touched, so a refusal leaves the model unchanged.
    // Mechanics of different classes may share a position.
    for (const auto& placement : _placements) {
        if (placement.Position != position) continue;
        if (placement.MechanicModel == mechanic || placement.MechanicModel->MechanicType() == type) {
            throw std::logic_error(fmt::format("Mechanic of type {} already exists at position ({}, {})",
                                               Core::Events::SimpleTypeName(type), position.x, position.y));
        }
    }
    _placements.push_back({position, mechanic});
}

void LevelModel::AddPlacement(Engine::Scene::Vec2Int position, const MechanicPtr& mechanic) {
    if (!mechanic) throw std::invalid_argument("[LevelEditor] a mechanic model is required");
    _placements.push_back({position, mechanic});
}

bool LevelModel::CanPlace(Engine::Scene::Vec2Int position, const IEditorMechanicModel& mechanic) const {
    const std::type_info& type = mechanic.MechanicType();
    for (const auto& placement : _placements) {
        // The model's own entries are ignored. A mechanic covering (1, 1) and (2, 1) can thus move
        // one step right, since its own entry at (2, 1) does not block it.
        if (placement.Position == position && placement.MechanicModel.get() != &mechanic &&
            placement.MechanicModel->MechanicType() == type)
            return false;
    }
    return true;
}

void LevelModel::AddMechanic(const MechanicPtr& mechanic) {
    if (!mechanic) throw std::invalid_argument("[LevelEditor] a mechanic model is required");
    // The position is copied into the entry and does not follow later changes of the mechanic's
    // own position. Unlike the strict form, this accepts a second mechanic of the same class.
    _placements.push_back({mechanic->Position(), mechanic});
}

void LevelModel::RemoveMechanic(const MechanicPtr& mechanic) {
    std::erase_if(_placements, [&](const MechanicPlacementData& p) { return p.MechanicModel == mechanic; });
}

bool LevelModel::HasMechanic(Engine::Scene::Vec2Int position, const std::type_info& type) const {
    return std::any_of(_placements.begin(), _placements.end(), [&](const MechanicPlacementData& p) {
        return p.Position == position && p.MechanicModel->MechanicType() == type;
    });
}

LevelModel::MechanicPtr LevelModel::GetMechanic(const std::shared_ptr<MechanicData>& data) const {
    if (!data) return nullptr;
    for (const auto& placement : _placements) {
        // Both the position and the record's identity must match. A record whose position was
        // changed after placing is not found until an entry exists at the new position.
        if (placement.Position == data->Position && placement.MechanicModel->Data() == data)
            return placement.MechanicModel;
    }
    return nullptr;
}

bool LevelModel::IsEmpty(Engine::Scene::Vec2Int position) const {
    return std::none_of(_placements.begin(), _placements.end(),
                        [&](const MechanicPlacementData& p) { return p.Position == position; });
}

std::shared_ptr<LevelData> LevelModel::GetData() const {
    auto written = std::make_shared<LevelData>();
    written->Cells.reserve(_cells.size());
    for (int i = 0; i < _cells.Count(); ++i) written->Cells.push_back(_cells.GetAt(i)->Data());
    if (_levelData) {
        // The goal records themselves, so that the goal editors' changes are what is written.
        written->Goals = _levelData->Goals;
        written->BackgroundType = _levelData->BackgroundType;
        written->SpawnBotLockTimeBeforeEnd = _levelData->SpawnBotLockTimeBeforeEnd;
        written->CustomWinRule = _levelData->CustomWinRule;
        written->LevelTime = _levelData->LevelTime;
    }
    // Written as false whatever the loaded level held.
    written->IsEarlyWin = false;
    for (const auto& placement : _placements) {
        const auto& model = *placement.MechanicModel;
        // ExternalData is used only for a model without a Data record. Such a record is added once
        // even if several entries share it: with three entries the first adds it and the other two
        // find it in the list.
        if (model.Data())
            written->AddMechanic(model.Data());
        else if (std::find(written->ExternalMechanics.begin(), written->ExternalMechanics.end(),
                           model.ExternalData()) == written->ExternalMechanics.end())
            written->AddMechanic(model.ExternalData());
    }
    return written;
}

}  // namespace Game::Quillon::LevelEditor
