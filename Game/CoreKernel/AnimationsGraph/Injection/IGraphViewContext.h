#pragma once

namespace Game::CoreKernel::AnimationsGraph {

// The view side of a level as the graph's animations see it; the view injector hands it to
// each animation before the animation starts.
class IGraphViewContext {
public:
    virtual ~IGraphViewContext() = default;
};

}  // namespace Game::CoreKernel::AnimationsGraph
