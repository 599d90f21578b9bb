/*
 * Decides which nodes may start and when. CreateNode files a node in the newest generation, links
 * it behind the nodes it has to wait for, and starts it if nothing holds it back. ReleaseNode
 * takes a node out of the front generation; once that is empty, SwitchToNextGraph moves on and
 * plays the next one. Block counts raised in CreateNode are lowered in ReleaseNode from the same
 * settings, so the two must stay mirrored. Starting a node can lead back into these methods, so
 * they hold shared pointers and copies while they walk.
 */
#include "Game/CoreKernel/AnimationsGraph/Graph/AnimationsGraph.h"

#include <algorithm>
#include <stdexcept>

namespace Game::CoreKernel::AnimationsGraph {

namespace {

// Linear search by key over a vector of pairs, giving the first match or end(). The vectors keep
// insertion order, which the walks over them follow.
template <class List, class Key>
auto FindKey(List& list, const Key& key) {
    return std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.first == key; });
}

// Starts the nodes from the most recently added to the oldest, over a copy: a start may
// complete nodes and change the list.
void PlayNewestFirst(std::vector<GraphNodePtr> nodes) {
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) (*it)->Play();
}

}  // namespace

bool AnimationsGraph::NodesQueue::Remove(const GraphNodePtr& node) {
    for (auto group = Groups.begin(); group != Groups.end(); ++group) {
        auto it = std::find(group->Nodes.begin(), group->Nodes.end(), node);
        if (it == group->Nodes.end()) continue;
        group->Nodes.erase(it);
        // Erasing invalidates the loop's iterators, so the function has to return right after
        // this.
        if (group->Nodes.empty()) Groups.erase(group);
        return true;
    }
    return false;
}

// Counts blocks per object: two blocking nodes on one object give 2, and the entry goes with the
// second release. An entry thus stands for a count of at least 1, and IsUserActionsBlocked can
// test for presence alone.
void GraphAnimationNode::Generation::AddUserActionsBlocker(const GraphObject& object) {
    if (!object) return;
    auto it = FindKey(UserActionsBlockers, object);
    if (it == UserActionsBlockers.end()) {
        UserActionsBlockers.emplace_back(object, 1);
    } else {
        ++it->second;
    }
}

void GraphAnimationNode::Generation::RemoveUserActionsBlocker(const GraphObject& object) {
    if (!object) return;
    auto it = FindKey(UserActionsBlockers, object);
    if (it == UserActionsBlockers.end()) return;
    if (it->second > 1) {
        --it->second;
    } else {
        UserActionsBlockers.erase(it);
    }
}

bool GraphAnimationNode::Generation::IsUserActionsBlocked(const GraphObject& object) const {
    return object && FindKey(UserActionsBlockers, object) != UserActionsBlockers.end();
}

std::shared_ptr<AnimationsGraph::NodesQueue> GraphAnimationNode::Generation::Find(
    const GraphObject& object) const {
    auto it = FindKey(Queues_, object);
    return it == Queues_.end() ? nullptr : it->second;
}

std::shared_ptr<AnimationsGraph::NodesQueue> GraphAnimationNode::Generation::GetOrAdd(
    const GraphObject& object) {
    if (auto found = Find(object)) return found;
    auto queue = std::make_shared<AnimationsGraph::NodesQueue>();
    Queues_.emplace_back(object, queue);
    return queue;
}

void GraphAnimationNode::Generation::Drop(const GraphObject& object) {
    auto it = FindKey(Queues_, object);
    if (it != Queues_.end()) Queues_.erase(it);
}

// The pointer leads into the storage of SyncNodes, so it holds just until an entry is added or
// dropped there.
std::vector<GraphNodePtr>* GraphAnimationNode::Generation::SyncList(const GraphObject& object) {
    auto it = FindKey(SyncNodes, object);
    return it == SyncNodes.end() ? nullptr : &it->second;
}

void GraphAnimationNode::Generation::DropSyncList(const GraphObject& object) {
    auto it = FindKey(SyncNodes, object);
    if (it != SyncNodes.end()) SyncNodes.erase(it);
}

// A second generation locks everything, so a barrier placed behind pending nodes takes effect at
// once, even before a node is added after it.
bool AnimationsGraph::IsGlobalLocked() const {
    return _userActionsBlockers > 0 || _queue.size() > 1;
}

bool AnimationsGraph::IsLocked(const GraphObject& reference) const {
    if (!reference) return false;
    if (IsGlobalLocked()) return true;
    // Looking at the front generation is enough: with a second one the global lock has already
    // answered.
    return !_queue.empty() && _queue.front()->IsUserActionsBlocked(reference);
}

bool AnimationsGraph::IsLockedAny() const {
    return _userActionsBlockers > 0 || std::any_of(_queue.begin(), _queue.end(),
                                                   [](const auto& g) { return g->AnyUserActionsBlocked(); });
}

bool AnimationsGraph::IsEmpty() const {
    return std::all_of(_queue.begin(), _queue.end(), [](const auto& g) { return g->Empty(); });
}

void AnimationsGraph::CreateBarrier() {
    // An empty newest generation already serves as a barrier, so two barriers in a row open one
    // generation, not two.
    if (_queue.empty() || _queue.back()->Empty()) return;
    _queue.push_back(std::make_shared<Graph>());
}

GraphNodePtr AnimationsGraph::CreateNode(std::shared_ptr<const GraphAnimationSettings> settings,
                                         bool blockAnyUserActions) {
    // A node's start may drop the graph's last other owner.
    std::shared_ptr<AnimationsGraph> self = shared_from_this();
    // A refused node leaves no generation behind.
    std::shared_ptr<Graph> target = _queue.empty() ? std::make_shared<Graph>() : _queue.back();
    auto node = std::make_shared<GraphAnimationNode>(std::move(settings), weak_from_this(), target,
                                                     _viewManager, blockAnyUserActions);
    if (_queue.empty()) _queue.push_back(target);
    // Read back through the node, because `settings` was moved into it.
    const GraphAnimationSettings& s = node->Settings();
    for (const auto& object : s.SetSyncObjects()) {
        if (!object) continue;
        if (auto* list = target->SyncList(object)) {
            list->push_back(node);
        } else {
            target->SyncNodes.emplace_back(object, std::vector<GraphNodePtr>{node});
        }
        node->AddSyncObject(object);
    }
    // Sees the setters filed so far in this generation; later ones are not waited for. The loop
    // above has already filed this node, so one that both sets and waits for an object finds
    // itself here and must be skipped.
    for (const auto& object : s.WaitSyncObjects()) {
        if (!object) continue;
        std::vector<GraphNodePtr>* list = target->SyncList(object);
        if (!list) continue;
        std::vector<GraphNodePtr> setters = *list;
        for (const auto& setter : setters) {
            if (setter != node) node->AddParent(setter, false);
        }
    }
    // A node without references is in no queue. The free list keeps its generation from counting
    // as empty and lets SwitchToNextGraph find it.
    if (s.GetReferences().empty()) target->FreeNodes.push_back(node);
    for (const auto& [object, reference] : s.GetReferences()) {
        if (!reference.DontBlockInteractivity) target->AddUserActionsBlocker(object);
        if (std::find(_immediateReferences.begin(), _immediateReferences.end(), object) ==
            _immediateReferences.end())
            _immediateReferences.push_back(object);
        std::shared_ptr<NodesQueue> queue = target->GetOrAdd(object);
        std::vector<GraphNodePtr> predecessors;
        if (queue->Groups.empty()) {
            queue->Groups.push_back({{}, reference.AllowConcurrent});
        } else if (reference.AllowConcurrent && queue->Groups.back().AllowConcurrent) {
            // Joining the last concurrent group still means waiting for the group before it. With
            // groups of 1 and 2 nodes, a new concurrent node makes the second group 3 and gets the
            // single node of the first as predecessor.
            if (queue->Groups.size() > 1) predecessors = queue->Groups[queue->Groups.size() - 2].Nodes;
        } else {
            // Copied before push_back, which may move the groups in memory. A node that cannot
            // share the last group waits for all of that group's nodes.
            predecessors = queue->Groups.back().Nodes;
            queue->Groups.push_back({{}, reference.AllowConcurrent});
        }
        queue->Groups.back().Nodes.push_back(node);
        for (const auto& predecessor : predecessors)
            predecessor->Connect(node, object, reference.WaitForAnimationStart);
    }
    if (blockAnyUserActions) {
        // Counted twice: the generation's own share lets SwitchToNextGraph take whatever is left
        // of it out of the graph's total.
        target->AddBlocker();
        ++_userActionsBlockers;
    }
    // Behind a barrier the node stays pending until SwitchToNextGraph reaches its generation.
    if (_queue.size() > 1 || !node->CanStart()) return node;
    for (const auto& [object, reference] : s.GetReferences()) {
        if (std::find(_immediateReferences.begin(), _immediateReferences.end(), object) !=
            _immediateReferences.end())
            node->SetupDelayForReference(object);
    }
    node->Play();
    return node;
}

void AnimationsGraph::ReleaseNode(const GraphNodePtr& node) {
    if (_queue.empty()) throw std::logic_error("Release unknown GraphAnimationNode (" + node->Name() + ")");
    std::shared_ptr<AnimationsGraph> self = shared_from_this();
    std::shared_ptr<Graph> g = _queue.front();
    if (node->BlockAnyUserActions()) {
        g->RemoveBlocker();
        --_userActionsBlockers;
    }
    node->CleanSyncObjects();
    for (const auto& [object, reference] : node->Settings().GetReferences()) {
        if (!reference.DontBlockInteractivity) g->RemoveUserActionsBlocker(object);
        if (!object) continue;
        // A queue without groups must go, since Empty() looks at the presence of queues and the
        // generation would otherwise not end.
        if (auto queue = g->Find(object); queue && queue->Remove(node) && queue->Groups.empty())
            g->Drop(object);
    }
    auto free = std::find(g->FreeNodes.begin(), g->FreeNodes.end(), node);
    if (free != g->FreeNodes.end()) g->FreeNodes.erase(free);
    if (g->Empty()) SwitchToNextGraph();
}

void AnimationsGraph::SwitchToNextGraph() {
    std::shared_ptr<AnimationsGraph> self = shared_from_this();
    bool again = true;
    while (again) {
        // The last generation is kept even when empty, and CreateNode goes on filing into it.
        if (_queue.size() > 1) {
            _userActionsBlockers -= _queue.front()->ClearBlockers();
            _queue.erase(_queue.begin());
        }
        if (_queue.empty()) return;
        std::shared_ptr<Graph> g = _queue.front();
        const bool wasEmpty = g->Empty();
        if (wasEmpty) _userActionsBlockers -= g->ClearBlockers();
        PlayNewestFirst(g->FreeNodes);
        // The copy fixes which queues are walked but shares the queue objects, so a queue emptied
        // by an earlier start is seen as empty and skipped.
        Graph::Queues queues = g->Queues_;
        for (const auto& [object, queue] : queues) {
            if (!queue->Groups.empty()) PlayNewestFirst(queue->Groups.front().Nodes);
        }
        // An empty generation has nothing whose release would bring control back here, so the loop
        // moves on itself. With three generations and an empty second one, the first pass drops
        // the first, and the next pass drops the second and plays the third.
        again = wasEmpty && _queue.size() > 1;
    }
}

void AnimationsGraph::Execute(const GraphNodePtr& node) {
    if (_execution) _execution(node);
}

}  // namespace Game::CoreKernel::AnimationsGraph
