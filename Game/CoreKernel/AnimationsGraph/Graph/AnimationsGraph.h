#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Game/CoreKernel/AnimationsGraph/Graph/GraphAnimationNode.h"

namespace Game::CoreKernel::AnimationsGraph {

// Decides when each animation of a board scene may play: per reference object a queue of
// pending nodes (in order, or side by side where both allow it), sync links by which a node
// waits for the end of another, and barriers that cut the graph into generations played one
// after another. Answers whether user actions are locked. Main thread only; every change may be
// re-entered from inside a node's start, so every walk works on a snapshot. Always held by a
// shared_ptr (nodes hold it weakly).
class AnimationsGraph : public std::enable_shared_from_this<AnimationsGraph> {
public:
    struct ConcurrentNodes {
        std::vector<GraphNodePtr> Nodes;
        bool AllowConcurrent = false;
    };
    struct NodesQueue {
        std::vector<ConcurrentNodes> Groups;
        // Removes the node from the first group holding it, dropping the group when emptied.
        bool Remove(const GraphNodePtr& node);
    };
    using Graph = GraphAnimationNode::Generation;
    // What starting a node hands it to (view injection and its routines).
    using NodeExecution = std::function<void(const GraphNodePtr& node)>;

    static std::shared_ptr<AnimationsGraph> Create() {
        return std::shared_ptr<AnimationsGraph>(new AnimationsGraph());
    }

    void Initialize(const std::shared_ptr<IGraphViewContext>& viewManager) { _viewManager = viewManager; }
    std::shared_ptr<IGraphViewContext> ViewManager() const { return _viewManager.lock(); }
    void SetNodeExecution(NodeExecution execution) { _execution = std::move(execution); }

    bool IsGlobalLocked() const;
    bool IsLocked(const GraphObject& reference) const;
    bool IsLockedAny() const;

    void BeginEditing() { _immediateReferences.clear(); }
    void EndEditing() { _immediateReferences.clear(); }
    // A new generation, unless there is none yet or the newest one is empty.
    void CreateBarrier();
    GraphNodePtr CreateNode(std::shared_ptr<const GraphAnimationSettings> settings, bool blockAnyUserActions);
    // Throws std::logic_error "Release unknown GraphAnimationNode ({name})" without a generation.
    void ReleaseNode(const GraphNodePtr& node);

    std::size_t Generations() const { return _queue.size(); }
    // Whether no node is pending in any generation.
    bool IsEmpty() const;

private:
    friend class GraphAnimationNode;
    AnimationsGraph() = default;
    void Execute(const GraphNodePtr& node);
    void SwitchToNextGraph();

    std::vector<std::shared_ptr<Graph>> _queue;
    std::vector<GraphObject> _immediateReferences;
    int _userActionsBlockers = 0;
    // Held weakly, as everywhere in the kit: the host owns the runner that holds running nodes.
    std::weak_ptr<IGraphViewContext> _viewManager;
    NodeExecution _execution;
};

// One generation: per reference object its queue of pending nodes, and the sync lists, free
// nodes and user-action blocks of its pending nodes.
class GraphAnimationNode::Generation {
public:
    using Queues = std::vector<std::pair<GraphObject, std::shared_ptr<AnimationsGraph::NodesQueue>>>;

    // No reference queue and no free node (sync lists and counters are not looked at).
    bool Empty() const { return Queues_.empty() && FreeNodes.empty(); }
    bool AnyUserActionsBlocked() const { return !UserActionsBlockers.empty(); }

    void AddUserActionsBlocker(const GraphObject& object);
    void RemoveUserActionsBlocker(const GraphObject& object);
    bool IsUserActionsBlocked(const GraphObject& object) const;
    void AddBlocker() { ++_userActionsBlockers; }
    void RemoveBlocker() { --_userActionsBlockers; }
    int ClearBlockers() { return std::exchange(_userActionsBlockers, 0); }

    std::shared_ptr<AnimationsGraph::NodesQueue> Find(const GraphObject& object) const;
    std::shared_ptr<AnimationsGraph::NodesQueue> GetOrAdd(const GraphObject& object);
    void Drop(const GraphObject& object);
    std::vector<GraphNodePtr>* SyncList(const GraphObject& object);
    void DropSyncList(const GraphObject& object);

    Queues Queues_;
    std::vector<std::pair<GraphObject, std::vector<GraphNodePtr>>> SyncNodes;
    std::vector<GraphNodePtr> FreeNodes;
    std::vector<std::pair<GraphObject, int>> UserActionsBlockers;

private:
    int _userActionsBlockers = 0;
};

}  // namespace Game::CoreKernel::AnimationsGraph
