#include "Game/CoreKernel/EditorState/UndoManager.h"

namespace Game::CoreKernel::EditorState {

void CommandGroupUndoAction::Redo() {
    // A copy: an action may add to or drop this group while it runs.
    auto actions = _actions;
    for (const auto& action : actions) action->Redo();
}

void CommandGroupUndoAction::Undo() {
    auto actions = _actions;
    for (auto it = actions.rbegin(); it != actions.rend(); ++it) (*it)->Undo();
}

void UndoManager::AddAction(std::shared_ptr<Game::LevelEditor::IUndoAction> action) {
    if (!action) return;
    if (_batchCommand) {
        _batchCommand->Add(std::move(action));
        return;
    }
    Perform(std::move(action));
}

void UndoManager::Perform(std::shared_ptr<Game::LevelEditor::IUndoAction> action) {
    // Pushed first and held here, so an action that resets the history while it runs still lives.
    _undoActions.push_back(action);
    action->Redo();
}

void UndoManager::Undo() {
    if (_undoActions.empty()) return;
    auto action = std::move(_undoActions.back());
    _undoActions.pop_back();
    _redoActions.push_back(action);
    action->Undo();
}

void UndoManager::Redo() {
    if (_redoActions.empty()) return;
    auto action = std::move(_redoActions.back());
    _redoActions.pop_back();
    _undoActions.push_back(action);
    action->Redo();
}

void UndoManager::Reset() {
    _undoActions.clear();
    _redoActions.clear();
    _batchCommand.reset();
}

void UndoManager::BatchStart() {
    _batchCommand = std::make_shared<CommandGroupUndoAction>();
}

void UndoManager::BatchStop() {
    auto batch = std::move(_batchCommand);
    _batchCommand.reset();
    if (batch && !batch->IsEmpty()) Perform(std::move(batch));
}

}  // namespace Game::CoreKernel::EditorState
