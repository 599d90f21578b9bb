/*
 * Keeps the list of selected objects in step with the mark on each object: Select and AddToSelect
 * set it, ClearSelection takes it off. Select also keeps _firstSelection at the front of the list,
 * or null when the list is empty.
 */
#include "Game/CoreKernel/EditorState/SelectionManager.h"

#include <algorithm>

#include "Engine/Input/Input.h"

namespace Game::CoreKernel::EditorState {

SelectionManager::SelectionManager(std::function<bool()> ctrlHeld) : _ctrlHeld(std::move(ctrlHeld)) {
    // Calling an empty std::function throws, so IsActiveCtrl relies on this default.
    if (!_ctrlHeld) _ctrlHeld = [] { return Engine::Input::Input::Instance().ControlHeld(); };
}

void SelectionManager::Select(const std::shared_ptr<ISelectable>& selectable) {
    if (!selectable) return;
    // Read before anything changes, since ClearSelection below empties the list that IsSelected
    // searches.
    const bool wasSelected = IsSelected(selectable);
    if (IsActiveCtrl()) {
        if (wasSelected) {
            Remove(selectable);
            selectable->SetSelect(false);
        } else {
            _selected.push_back(selectable);
            selectable->SetSelect(true);
        }
        // Removing the front object promotes the next one: with A, B, C selected, a Ctrl-click on
        // A makes B the first.
        _firstSelection = _selected.empty() ? nullptr : _selected.front();
        return;
    }
    ClearSelection();
    if (wasSelected) {
        selectable->SetSelect(false);
        _firstSelection = nullptr;
        return;
    }
    _selected.push_back(selectable);
    selectable->SetSelect(true);
    _firstSelection = selectable;
}

void SelectionManager::AddToSelect(const std::shared_ptr<ISelectable>& selectable) {
    if (!selectable) return;
    if (!IsSelected(selectable)) _selected.push_back(selectable);
    selectable->SetSelect(true);
}

bool SelectionManager::IsSelected(const std::shared_ptr<ISelectable>& selectable) const {
    return std::find(_selected.begin(), _selected.end(), selectable) != _selected.end();
}

void SelectionManager::ClearSelection() {
    // Taken out first: a mark's callback may select again.
    auto selected = std::move(_selected);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
    _selected.clear();
    _firstSelection = nullptr;
    for (const auto& s : selected) s->SetSelect(false);
}

void SelectionManager::CheckInvalidObjects() {
    std::erase_if(_selected, [](const auto& s) { return !s->IsValidObject(); });
    _firstSelection = _selected.empty() ? nullptr : _selected.front();
}

SelectionManager::Models SelectionManager::GetSelectedModels(
    Game::CoreKernel::Processors::ObjectData::LevelObjectType type) const {
    Models models;
    for (const auto& s : _selected) {
        // An object may have no model; it is skipped here, as are models of another type.
        auto model = s->Model();
        if (model && model->ObjectType() == type) models.push_back(std::move(model));
    }
    return models;
}

void SelectionManager::Remove(const std::shared_ptr<ISelectable>& selectable) {
    std::erase(_selected, selectable);
}

}  // namespace Game::CoreKernel::EditorState
