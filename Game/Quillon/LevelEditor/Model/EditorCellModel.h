#pragma once

#include <string>

#include "Game/Quillon/Data/CellData.h"
#include "Game/Quillon/LevelEditor/Model/LevelObject.h"
#include "Game/Quillon/Model/CellModel.h"

namespace Game::Quillon::LevelEditor {

// The editor's model of one cell: its stored record, written into the level on save.
class EditorCellModel final : public ObjectDataModel<CellData> {
public:
    explicit EditorCellModel(CellData data) : _data(data), _cell(data.Position) {}

    Engine::Scene::Vec2Int Position() const override { return _data.Position; }
    CellData& Data() override { return _data; }
    const CellData& Data() const override { return _data; }
    std::string ToString() const { return _cell.ToString(); }

private:
    CellData _data;
    CellModel _cell;
};

}  // namespace Game::Quillon::LevelEditor
