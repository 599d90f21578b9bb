/*
 * Keeps the wait links between nodes and starts a node when its last link goes. AddParent records
 * a link on both ends: the parent owns the child, while the child sees the parent through a weak
 * pointer, so the two form no ownership cycle. ReleaseStartChildren and Complete walk the child
 * lists and call RemoveDependency, which may start delays and then calls Play once no parent is
 * left. Play hands the node to the graph, and a later Complete passes control on to the nodes
 * behind it.
 */
#include "Game/CoreKernel/AnimationsGraph/Graph/GraphAnimationNode.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "Core/Common/Base/ArgumentNullException.h"
#include "Engine/Log/Log.h"
#include "Engine/Runtime/Time.h"
#include "Game/CoreKernel/AnimationsGraph/Graph/AnimationsGraph.h"

namespace Game::CoreKernel::AnimationsGraph {

namespace {

double Now() {
    return Engine::Runtime::Time::TimeSinceStart();
}

template <class W>
auto FindWeak(std::vector<W>& list, const GraphAnimationNode* node) {
    return std::find_if(list.begin(), list.end(), [node](const W& w) { return w.lock().get() == node; });
}

// Rethrows the exception being handled to learn its type, so it must be called from inside a catch
// block; with nothing in flight the bare throw ends in std::terminate.
void LogFailure(const char* context) {
    try {
        throw;
    } catch (const std::exception& e) {
        Engine::Log::Exception(context, e);
    } catch (...) {
        Engine::Log::Error(std::string(context) + ": unknown error");
    }
}

}  // namespace

GraphAnimationNode::GraphAnimationNode(std::shared_ptr<const GraphAnimationSettings> settings,
                                       std::weak_ptr<AnimationsGraph> graph,
                                       std::weak_ptr<Generation> generation,
                                       std::weak_ptr<IGraphViewContext> viewManager, bool blockAnyUserActions)
    : _animationsGraph(std::move(graph)),
      _viewManager(std::move(viewManager)),
      _generation(std::move(generation)),
      _settings(std::move(settings)),
      _blockAnyUserActions(blockAnyUserActions) {
    if (!_settings) throw Core::Common::ArgumentNullException("settings");
    for (const auto& entry : _settings->GetReferences()) {
        const GraphObject& object = entry.first;
        const GraphAnimationSettings::Reference& reference = entry.second;
        // The negated test drops NaN as well as zero and negative delays, so an entry in _delays
        // always begins with a Time below 0.
        if (!(reference.Delay >= std::numeric_limits<float>::denorm_min())) continue;
        auto it =
            std::find_if(_delays.begin(), _delays.end(), [&](const auto& d) { return d.first == object; });
        if (it == _delays.end()) {
            _delays.emplace_back(object, Delay{0, -static_cast<double>(reference.Delay)});
        } else {
            // Lengths are stored negated, so the minimum keeps the longer one: -0.5 and -2 give
            // -2.
            it->second.Time = std::min(it->second.Time, -static_cast<double>(reference.Delay));
        }
    }
}

const std::string& GraphAnimationNode::Name() const {
    const auto& animation = _settings->Animation();
    if (!animation || animation->Name.empty()) throw std::logic_error("GraphAnimationNode has no name");
    return animation->Name;
}

bool GraphAnimationNode::CanStart() const {
    return _status == AnimationStatus::NotStarted && _startDeps.Parents.empty() && _endDeps.Parents.empty();
}

std::string GraphAnimationNode::ToString() const {
    return fmt::format("[Node] {0}", _settings->ToString());
}

void GraphAnimationNode::AddSyncObject(const GraphObject& handle) {
    if (handle) _syncObjects.push_back(handle);
}

void GraphAnimationNode::AddParent(const GraphNodePtr& parent, bool start) {
    if (!parent || parent->_status == AnimationStatus::Completed) return;
    if (start && parent->_status == AnimationStatus::Started) return;
    auto& children = start ? parent->_startDeps.Children : parent->_endDeps.Children;
    if (std::find(children.begin(), children.end(), shared_from_this()) != children.end()) return;
    children.push_back(shared_from_this());
    (start ? _startDeps : _endDeps).Parents.push_back(parent);
    // Counted per link: a parent linked for both start and end adds 2, and RemoveDependency takes
    // that off in two calls.
    for (auto& [object, delay] : _delays) {
        if (parent->Settings().Names(object)) ++delay.Dependencies;
    }
}

void GraphAnimationNode::Connect(const GraphNodePtr& child, const GraphObject& reference,
                                 bool waitForAnimationStart) {
    child->AddParent(shared_from_this(), waitForAnimationStart);
    const GraphAnimationSettings::Reference* own = _settings->Find(reference);
    if (waitForAnimationStart || !own || !own->WaitForAnimationStart) return;
    // This node waits just for the start of these older nodes, so they may outlast it and the
    // child must wait for their end too. If B waits for A's start and C is connected to B's end, C
    // gets both B and A as end parents.
    std::vector<std::weak_ptr<GraphAnimationNode>> startParents = _startDeps.Parents;
    for (const auto& weak : startParents) {
        GraphNodePtr older = weak.lock();
        if (older && older->Settings().Names(reference)) older->Connect(child, reference, false);
    }
}

// Turns the stored length into an end time: -2 at time 10 becomes 12. The delay must not be
// running yet, or its end time would be added to the current time.
void GraphAnimationNode::SetupDelayForReference(const GraphObject& reference) {
    for (auto& [object, delay] : _delays) {
        if (object == reference) delay.Time = Now() + std::fabs(delay.Time);
    }
}

void GraphAnimationNode::Play() {
    if (!CanStart()) return;
    // Set before Execute, so that a nested Play fails CanStart and does not execute the node
    // again.
    _status = AnimationStatus::Started;
    if (auto graph = _animationsGraph.lock()) graph->Execute(shared_from_this());
}

void GraphAnimationNode::ReleaseChildren(bool start) {
    // Released children may start and complete at once and so re-enter the graph: walk a copy.
    std::vector<GraphNodePtr> children = std::move(start ? _startDeps.Children : _endDeps.Children);
    (start ? _startDeps : _endDeps).Children.clear();
    for (const auto& child : children) {
        if (!child) continue;
        try {
            child->RemoveDependency(shared_from_this(), start);
        } catch (...) {
            LogFailure("[AnimationsGraph] Releasing a child node failed");
        }
    }
}

void GraphAnimationNode::ReleaseStartChildren() {
    ReleaseChildren(true);
}

void GraphAnimationNode::Complete() {
    // The graph may hold the last other owner.
    GraphNodePtr self = shared_from_this();
    // Set first, so that AddParent turns away a node linked during the release instead of putting
    // it on a list that has already been walked.
    _status = AnimationStatus::Completed;
    ReleaseChildren(true);
    if (auto graph = _animationsGraph.lock()) {
        try {
            graph->ReleaseNode(self);
        } catch (...) {
            LogFailure("[AnimationsGraph] Releasing a node failed");
        }
    }
    ReleaseChildren(false);
}

void GraphAnimationNode::RemoveDependency(const GraphNodePtr& parent, bool start) {
    auto& parents = (start ? _startDeps : _endDeps).Parents;
    auto it = FindWeak(parents, parent.get());
    if (it != parents.end()) parents.erase(it);
    for (auto& [object, delay] : _delays) {
        if (!parent->Settings().Names(object)) continue;
        // A delay starts once, when its last parent on the object is gone.
        if (--delay.Dependencies <= 0 && delay.Time < 0.0) delay.Time = Now() + std::fabs(delay.Time);
    }
    // Comes after the loop, so a delay started by this removal already holds its end time when the
    // graph gets the node.
    if (_startDeps.Parents.empty() && _endDeps.Parents.empty()) Play();
}

// Takes this node off the lists of its sync objects; a list left empty is dropped, and the pointer
// to it is not used after that.
void GraphAnimationNode::CleanSyncObjects() {
    auto generation = _generation.lock();
    if (!generation) return;
    for (const auto& object : _syncObjects) {
        std::vector<GraphNodePtr>* list = generation->SyncList(object);
        if (!list) continue;
        auto it = std::find(list->begin(), list->end(), shared_from_this());
        if (it != list->end()) list->erase(it);
        if (list->empty()) generation->DropSyncList(object);
    }
}

}  // namespace Game::CoreKernel::AnimationsGraph
