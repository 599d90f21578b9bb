#pragma once

#include <memory>

#include "Engine/Tasks/Task.h"
#include "Game/CoreKernel/AnimationsGraph/Injection/GraphViews.h"

namespace Engine::Tasks {
class RoutineRunner;
}

namespace Game::CoreKernel::AnimationsGraph {

class AnimationGraphController;

// The view side of a level as the graph sees it; the host that embeds the graph implements it.
class IGraphViewContext {
public:
    virtual ~IGraphViewContext() = default;

    // The runner that runs the graph's node routines.
    virtual Engine::Tasks::RoutineRunner& LevelBehaviour() = 0;
    virtual AnimationGraphController& Animations() = 0;
    // The existing view of a model, or null.
    virtual std::shared_ptr<GraphObjectView> TryGetView(const std::shared_ptr<IGraphModel>& model) = 0;
    // Creates the view of a model; may complete later; null when it cannot.
    virtual Engine::Tasks::Task<std::shared_ptr<GraphObjectView>> CreateObjectView(
        const std::shared_ptr<IGraphModel>& model) = 0;
    virtual void RemoveView(const std::shared_ptr<IGraphModel>& model) = 0;

    template <class T>
    std::shared_ptr<T> TryGetView(const std::shared_ptr<IGraphModel>& model) {
        return std::dynamic_pointer_cast<T>(TryGetView(model));
    }
};

}  // namespace Game::CoreKernel::AnimationsGraph
