#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/CoreKernel/AnimationsGraph/Graph/GraphAnimationSettings.h"

namespace Game::CoreKernel::AnimationsGraph {

class AnimationsGraph;
class IGraphViewContext;

// One pending animation of the graph: the nodes it waits for (to start or to end), the nodes
// waiting for it, and a delay per reference object that starts running once nothing before
// it on that object is pending.
class GraphAnimationNode : public std::enable_shared_from_this<GraphAnimationNode> {
public:
    enum class AnimationStatus { NotStarted = 0, Started = 1, Completed = 2 };

    struct Delay {
        // Pending parents that also name the delay's object.
        int Dependencies = 0;
        // Below 0: minus the length, not running yet; else the frame time at which it ends.
        double Time = 0.0;
    };

    class Generation;

    // Throws Core::Common::ArgumentNullException naming "settings" without them.
    GraphAnimationNode(std::shared_ptr<const GraphAnimationSettings> settings,
                       std::weak_ptr<AnimationsGraph> graph, std::weak_ptr<Generation> generation,
                       std::weak_ptr<IGraphViewContext> viewManager, bool blockAnyUserActions);

    const GraphAnimationSettings& Settings() const { return *_settings; }
    bool BlockAnyUserActions() const { return _blockAnyUserActions; }
    AnimationStatus Status() const { return _status; }
    void SetStatus(AnimationStatus status) { _status = status; }
    std::shared_ptr<IGraphViewContext> ViewManager() const { return _viewManager.lock(); }
    const std::vector<std::pair<GraphObject, Delay>>& Delays() const { return _delays; }

    // The animation's name; std::logic_error "GraphAnimationNode has no name" without one.
    const std::string& Name() const;
    bool CanStart() const;
    // "[Node] {settings}".
    std::string ToString() const;

    void AddSyncObject(const GraphObject& handle);
    void AddParent(const std::shared_ptr<GraphAnimationNode>& parent, bool start);
    // Makes `child` wait for this node on `reference`: for its start, or for its end and the end
    // of the older nodes this node only waits to see start.
    void Connect(const std::shared_ptr<GraphAnimationNode>& child, const GraphObject& reference,
                 bool waitForAnimationStart);
    void SetupDelayForReference(const GraphObject& reference);
    // Starts the node when it can: Started, then handed to the graph's node execution.
    void Play();
    // Completed: releases the nodes waiting for its start, leaves the graph, then releases the
    // nodes waiting for its end. Failures are logged; every child is released.
    void Complete();
    // Releases the nodes waiting for this node's start (node execution does it once the delays
    // have run out).
    void ReleaseStartChildren();
    void RemoveDependency(const std::shared_ptr<GraphAnimationNode>& parent, bool start);
    void CleanSyncObjects();

private:
    struct DepsInfo {
        std::vector<std::shared_ptr<GraphAnimationNode>> Children;
        std::vector<std::weak_ptr<GraphAnimationNode>> Parents;
    };

    void ReleaseChildren(bool start);

    std::weak_ptr<AnimationsGraph> _animationsGraph;
    std::weak_ptr<IGraphViewContext> _viewManager;
    std::vector<std::pair<GraphObject, Delay>> _delays;
    std::vector<GraphObject> _syncObjects;
    std::weak_ptr<Generation> _generation;
    DepsInfo _startDeps;
    DepsInfo _endDeps;
    std::shared_ptr<const GraphAnimationSettings> _settings;
    bool _blockAnyUserActions = false;
    AnimationStatus _status = AnimationStatus::NotStarted;
};

using GraphNodePtr = std::shared_ptr<GraphAnimationNode>;

}  // namespace Game::CoreKernel::AnimationsGraph
