#pragma once

#include <memory>
#include <vector>

#include "Game/Interface/LevelEditor/IUndoManager.h"

namespace Game::CoreKernel::EditorState {

// Concrete actions derive from this and keep what they need to perform and revert a change.
class UndoAction : public Game::LevelEditor::IUndoAction {};

// Several actions as one step: performed in order, reverted newest first.
class CommandGroupUndoAction final : public UndoAction {
public:
    CommandGroupUndoAction() = default;
    explicit CommandGroupUndoAction(std::vector<std::shared_ptr<Game::LevelEditor::IUndoAction>> actions)
        : _actions(std::move(actions)) {}

    void Add(std::shared_ptr<Game::LevelEditor::IUndoAction> action) {
        _actions.push_back(std::move(action));
    }
    bool IsEmpty() const { return _actions.empty(); }
    void Redo() override;
    void Undo() override;

private:
    std::vector<std::shared_ptr<Game::LevelEditor::IUndoAction>> _actions;
};

// The editor's history. Recording an action performs it, unless a batch is open; then the
// batch gathers it and performs everything at BatchStop. Recording keeps the redo stack.
class UndoManager final : public Game::LevelEditor::IUndoManager {
public:
    using Game::LevelEditor::IUndoManager::AddAction;

    bool UndoAvailable() const override { return !_undoActions.empty(); }
    bool RedoAvailable() const override { return !_redoActions.empty(); }
    bool HasUndo() const { return UndoAvailable(); }
    bool HasRedo() const { return RedoAvailable(); }
    void AddAction(std::shared_ptr<Game::LevelEditor::IUndoAction> action) override;
    void Undo() override;
    void Redo() override;
    void Reset() override;
    void BatchStart() override;
    void BatchStop() override;

private:
    void Perform(std::shared_ptr<Game::LevelEditor::IUndoAction> action);

    std::vector<std::shared_ptr<Game::LevelEditor::IUndoAction>> _undoActions;
    std::vector<std::shared_ptr<Game::LevelEditor::IUndoAction>> _redoActions;
    std::shared_ptr<CommandGroupUndoAction> _batchCommand;
};

}  // namespace Game::CoreKernel::EditorState
