/*
 * Keeps the mechanics of one board cell and a cached answer to whether the cell can be walked on.
 * Adding, removing and clearing update the cache, and SetWalkable copies it to an optional shared
 * byte array, so both must change together.
 */
#include "Game/Quillon/Model/CellModel.h"

#include <algorithm>
#include <cassert>

#include <fmt/format.h>

#include "Game/Quillon/Data/PositionFormat.h"

namespace Game::Quillon {

using Game::Interface::Quillon::CellMechanicProperty;

bool CellModel::HasMechanic(CellMechanicProperty property) const {
    return std::any_of(_mechanics.begin(), _mechanics.end(),
                       [property](const MechanicPtr& m) { return m && m->HasProperty(property); });
}

namespace {

// A null entry carries no flag, so it blocks nothing.
bool Walks(const CellModel::MechanicPtr& mechanic) {
    return !mechanic || mechanic->HasProperty(CellMechanicProperty::Walkable);
}

}  // namespace

bool CellModel::IsWalkable() const {
    // Debug builds recompute the answer to catch a flag that changed without an add or remove.
    assert(_walkable == std::all_of(_mechanics.begin(), _mechanics.end(), Walks) &&
           "a mechanic changed its Walkable flag while on a cell");
    return _walkable;
}

void CellModel::ShareWalkable(std::shared_ptr<std::uint8_t[]> bytes, std::size_t index) {
    _sharedWalkable = std::move(bytes);
    _sharedIndex = index;
    // Writes the current state at once, so the array is right before the next change. The index
    // must lie inside it.
    if (_sharedWalkable) _sharedWalkable[_sharedIndex] = _walkable ? 1 : 0;
}

void CellModel::SetWalkable(bool walkable) {
    _walkable = walkable;
    if (_sharedWalkable) _sharedWalkable[_sharedIndex] = walkable ? 1 : 0;
}

void CellModel::AddMechanic(MechanicPtr mechanic) {
    // Must come before the move: a moved-from pointer is null, and null counts as walkable.
    const bool walks = Walks(mechanic);
    _mechanics.push_back(std::move(mechanic));
    if (_walkable && !walks) SetWalkable(false);
}

// Taking a mechanic away can only make a blocked cell walkable.
void CellModel::Removed() {
    // With two blockers, removing one leaves the cell blocked and removing the second frees it; an
    // empty list is walkable.
    if (!_walkable) SetWalkable(std::all_of(_mechanics.begin(), _mechanics.end(), Walks));
}

void CellModel::ClearMechanics() {
    _mechanics.clear();
    SetWalkable(true);
}

void CellModel::SetHighlight(Game::Interface::Quillon::HighlightType highlight) {
    _highlightType = highlight;
    // Fires on every call, even when the highlight stays the same.
    _onChangeHighlight.Invoke();
}

void CellModel::RemoveMechanic(const MechanicPtr& mechanic) {
    auto found = std::find(_mechanics.begin(), _mechanics.end(), mechanic);
    // An absent mechanic is ignored; of duplicates, only the first goes.
    if (found == _mechanics.end()) return;
    _mechanics.erase(found);
    Removed();
}

void CellModel::RemoveMechanics(std::span<const MechanicPtr> mechanics) {
    // Copied first: the caller may pass this cell's own list.
    std::vector<MechanicPtr> toRemove(mechanics.begin(), mechanics.end());
    for (const auto& mechanic : toRemove) RemoveMechanic(mechanic);
}

std::string CellModel::ToString() const {
    return fmt::format("[CellModel(Position={}]", FormatPosition(_position));
}

}  // namespace Game::Quillon
