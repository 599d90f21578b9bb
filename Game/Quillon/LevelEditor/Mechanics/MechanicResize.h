#pragma once

#include <memory>
#include <vector>

#include "Game/Quillon/LevelEditor/LevelModelEditor.h"
#include "Game/Quillon/Mechanics/AdPlaceLock/AdPlaceLockMechanicData.h"
#include "Game/Quillon/Mechanics/Decoration/DecorationMechanicData.h"

namespace Game::Quillon::LevelEditor {

// The cells an ad lock or a decoration covers with that size, x outer and y inner from its
// position, as its runtime mechanic lists them.
std::vector<Engine::Scene::Vec2Int> CoveredCells(const AdPlaceLockMechanicData& record,
                                                 Engine::Scene::Vec2Int size);
std::vector<Engine::Scene::Vec2Int> CoveredCells(const DecorationMechanicData& record,
                                                 Engine::Scene::Vec2Int size);

// Gives a placed ad lock or decoration a new size: the record, its runtime mechanic and its
// placements, and the board view of class TView that shows it. The new cells are tried
// first: when the record is no longer in the level or a newly covered cell holds another
// mechanic of the same class, nothing changes and the answer is false.
template <class TView, class TData>
bool ResizeMechanic(LevelModelEditor& editor, EditorViewManager& views, const std::shared_ptr<TData>& record,
                    Engine::Scene::Vec2Int size) {
    const auto level = editor.GetLevelModel();
    if (!level || !record) return false;
    const auto mechanic = level->GetMechanic(record);
    if (!mechanic) return false;
    const auto cells = CoveredCells(*record, size);
    for (auto cell : cells) {
        if (!level->CanPlace(cell, *mechanic)) return false;
    }
    record->Size = size;
    mechanic->Refresh();
    level->RemoveMechanic(mechanic);
    for (auto cell : cells) level->AddMechanic(cell, mechanic);
    for (const auto& view : views.MechanicViews()) {
        auto typed = std::dynamic_pointer_cast<TView>(view);
        if (typed && view->GetModel() == mechanic) {
            typed->Refresh();
            break;
        }
    }
    editor.OnLevelChanged();
    return true;
}

}  // namespace Game::Quillon::LevelEditor
