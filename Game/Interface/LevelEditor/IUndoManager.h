#pragma once

#include <memory>
#include <utility>

namespace Game::LevelEditor {

// One recorded editing step. Redo performs it (also the first time), Undo reverts it.
class IUndoAction {
public:
    virtual ~IUndoAction() = default;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
};

class IUndoManager {
public:
    virtual ~IUndoManager() = default;

    virtual bool UndoAvailable() const = 0;
    virtual bool RedoAvailable() const = 0;
    // Records an action.
    virtual void AddAction(std::shared_ptr<IUndoAction> action) = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    virtual void Reset() = 0;
    virtual void BatchStart() = 0;
    virtual void BatchStop() = 0;

    // Makes an action of that type from the arguments without recording or performing it.
    template <class TAction, class... Args>
    std::shared_ptr<TAction> CreateAction(Args&&... args) {
        return std::make_shared<TAction>(std::forward<Args>(args)...);
    }
    // Makes an action of that type from the arguments and records it.
    template <class TAction, class... Args>
    void AddAction(Args&&... args) {
        AddAction(std::static_pointer_cast<IUndoAction>(CreateAction<TAction>(std::forward<Args>(args)...)));
    }
};

}  // namespace Game::LevelEditor
