#pragma once

#include <memory>

#include <string>

#include "Game/CoreKernel/AnimationsGraph/Builder/GraphAnimationBuilder.h"
#include "Game/CoreKernel/AnimationsGraph/Graph/AnimationsGraph.h"

namespace Game::CoreKernel::AnimationsGraph {

// The owner and front door of one animation graph. Starting a node runs it: view injection,
// then a routine on the view context's runner that waits out its delays, releases the nodes
// waiting for its start, plays the animation and completes the node, however it ended.
class AnimationGraphController {
public:
    AnimationGraphController();
    virtual ~AnimationGraphController() = default;
    AnimationGraphController(const AnimationGraphController&) = delete;
    AnimationGraphController& operator=(const AnimationGraphController&) = delete;

    const std::shared_ptr<AnimationsGraph>& GetAnimationsGraph() const { return _animationsGraph; }
    // A new open builder on the graph; it commits when disposed.
    std::shared_ptr<GraphAnimationBuilder> GetBuilder() const;
    // Adds one animation at the top level of a batch and commits it, also when the addition
    // fails (the failure is thrown after the commit).
    void AddAnimation(const std::string& nodeName, const std::shared_ptr<GraphAnim>& animation,
                      const GraphAnimCallbacks& callbacks = {});
    virtual void Initialize(const std::shared_ptr<IGraphViewContext>& viewManager);

    // What the graph does with a node that may start.
    static void ExecuteNode(const GraphNodePtr& node);

private:
    std::shared_ptr<AnimationsGraph> _animationsGraph;
};

}  // namespace Game::CoreKernel::AnimationsGraph
