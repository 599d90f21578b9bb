#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Game/CoreKernel/EditorState/ISelectable.h"
#include "Game/CoreKernel/Processors/ILevelObject.h"

namespace Game::CoreKernel::EditorState {

// The board objects the user has selected, in the order they joined. A plain click selects
// one object (or nothing, on the only selected one); a Ctrl-click adds or removes one.
class SelectionManager {
public:
    using Models = std::vector<std::shared_ptr<const Game::CoreKernel::Processors::ILevelObject>>;

    // Whether Ctrl is held; the engine's keyboard unless a test gives its own.
    explicit SelectionManager(std::function<bool()> ctrlHeld = {});

    void Select(const std::shared_ptr<ISelectable>& selectable);
    void AddToSelect(const std::shared_ptr<ISelectable>& selectable);
    bool IsSelected(const std::shared_ptr<ISelectable>& selectable) const;
    void ClearSelection();
    // Drops the objects that left the board, without touching their marks.
    void CheckInvalidObjects();
    std::vector<std::shared_ptr<ISelectable>> GetSelected() const { return _selected; }
    // The selected objects' models of that type, in selection order, as the selection is now.
    Models GetSelectedModels(Game::CoreKernel::Processors::ObjectData::LevelObjectType type) const;
    bool IsActiveCtrl() const { return _ctrlHeld(); }

    std::shared_ptr<ISelectable> FirstSelection() const { return _firstSelection; }
    void SetFirstSelection(std::shared_ptr<ISelectable> selectable) {
        _firstSelection = std::move(selectable);
    }
    bool HasSelection() const { return !_selected.empty(); }
    bool IsMultiSelect() const { return _selected.size() > 1; }

private:
    void Remove(const std::shared_ptr<ISelectable>& selectable);

    std::function<bool()> _ctrlHeld;
    std::vector<std::shared_ptr<ISelectable>> _selected;
    std::shared_ptr<ISelectable> _firstSelection;
};

}  // namespace Game::CoreKernel::EditorState
