#pragma once

#include <memory>

#include "Game/CoreKernel/Processors/ILevelObject.h"

namespace Engine::Scene {
class Transform;
}

namespace Game::CoreKernel::EditorState {

// A board object that the editor's selection can hold.
class ISelectable {
public:
    virtual ~ISelectable() = default;
    // The scene transform of the object's view.
    virtual Engine::Scene::Transform* Transform() const = 0;
    virtual std::shared_ptr<const Game::CoreKernel::Processors::ILevelObject> Model() const = 0;
    // Shows or hides the object's selection mark.
    virtual void SetSelect(bool selected) = 0;
    // False once the object no longer stands on the board; the selection then drops it.
    virtual bool IsValidObject() const = 0;
};

}  // namespace Game::CoreKernel::EditorState
