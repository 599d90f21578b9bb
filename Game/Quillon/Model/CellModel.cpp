#include "Game/Quillon/Model/CellModel.h"

#include <algorithm>

#include <fmt/format.h>

#include "Game/Quillon/Data/PositionFormat.h"

namespace Game::Quillon {

using Game::Interface::Quillon::CellMechanicProperty;

bool CellModel::HasMechanic(CellMechanicProperty property) const {
    return std::any_of(_mechanics.begin(), _mechanics.end(),
                       [property](const MechanicPtr& m) { return m && m->HasProperty(property); });
}

void CellModel::SetHighlight(Game::Interface::Quillon::HighlightType highlight) {
    _highlightType = highlight;
    _onChangeHighlight.Invoke();
}

void CellModel::RemoveMechanic(const MechanicPtr& mechanic) {
    auto found = std::find(_mechanics.begin(), _mechanics.end(), mechanic);
    if (found != _mechanics.end()) _mechanics.erase(found);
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
