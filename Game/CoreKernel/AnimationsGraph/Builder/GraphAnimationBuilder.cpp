/*
 * Collects named animation nodes and commits them to an AnimationsGraph as a single batch, on
 * Dispose or at the latest on destruction. The root list separates its steps with barrier nodes,
 * while a group keeps its steps as stages and links them with sync objects. Nodes can also be
 * placed relative to a named anchor, at once or when that anchor is appended later. Dispose places
 * the leftovers, then runs Validate, Prepare and Flush over the whole list in that order. After
 * that the builder accepts no more nodes.
 */
#include "Game/CoreKernel/AnimationsGraph/Builder/GraphAnimationBuilder.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Core/Common/Base/ArgumentException.h"
#include "Core/Common/Base/ArgumentNullException.h"
#include "Engine/Log/Log.h"

namespace Game::CoreKernel::AnimationsGraph {

namespace {

using Node = IGraphAnimGroup::Node;
using NodePtr = std::shared_ptr<Node>;
using InsertMode = GraphAnimationBuilder::InsertMode;

void RequireName(const std::string& value, const char* param) {
    if (value.empty()) throw Core::Common::ArgumentException("Value cannot be null or empty.", param);
}

void RequireDifferent(const std::string& anchor, const char* anchorParam, const std::string& name,
                      const char* nameParam) {
    RequireName(anchor, anchorParam);
    RequireName(name, nameParam);
    // Searches take the last node with a matching name, so a neighbour named like its anchor would
    // hide that anchor from later insertions.
    if (anchor == name) {
        throw Core::Common::ArgumentException(
            fmt::format("Arguments {} and {} must be different!", anchorParam, nameParam));
    }
}

bool Has(GraphAnimBuilderOptions options, GraphAnimBuilderOptions flag) {
    // True when at least one bit is shared, so a flag of value 0 never tests as set.
    return (static_cast<int>(options) & static_cast<int>(flag)) != 0;
}

// Each call allocates a new object, so every link between nodes gets a token of its own. The
// stored 0 carries no meaning here.
GraphObject FreshSyncObject() {
    return std::make_shared<int>(0);
}

// Adds to the animation's own signals. Attaching twice would therefore run the callbacks twice,
// and callers must do it once per node.
void Attach(GraphAnim& animation, const GraphAnimCallbacks& callbacks) {
    if (callbacks.OnStart) animation.OnStart.Add(callbacks.OnStart);
    if (callbacks.OnEnd) animation.OnEnd.Add(callbacks.OnEnd);
}

// Must be called from inside a catch block: the bare rethrow recovers the current exception so its
// message can be logged, and with none active it would end the program.
void LogFailure(const char* context) {
    try {
        throw;
    } catch (const std::exception& e) {
        Engine::Log::Exception(context, e);
    }
}

}  // namespace

std::string ViewTypeName(const GraphObjectView* view) {
    if (!view) return "null";
    const GraphObjectView& object = *view;
    // typeid is given the object, because the pointer itself would yield the same type for every
    // view.
    return GraphTypeName(typeid(object));
}

std::string ViewEventMismatch(const std::string& modelType, const std::string& viewType, const char* what,
                              const std::string& actualType) {
    return "Invalid ViewEvent<" + modelType + ", " + viewType + ">: " + what + " has type " + actualType;
}

GraphAnimCallbacks GraphAnimCallbacks::Plain(const std::function<void()>& onStart,
                                             const std::function<void()>& onEnd) {
    // Empty functions stay empty, so Attach skips them. Wrapping one would hide that it is empty
    // and throw when the animation starts or ends.
    GraphAnimCallbacks callbacks;
    if (onStart) callbacks.OnStart = [onStart](const std::shared_ptr<GraphAnim>&) { onStart(); };
    if (onEnd) callbacks.OnEnd = [onEnd](const std::shared_ptr<GraphAnim>&, bool) { onEnd(); };
    return callbacks;
}

// --- Nodes ---

class GraphAnimationBuilder::AnimationNode final : public Node {
public:
    AnimationNode(std::string name, std::shared_ptr<GraphAnim> animation, bool blockAnyUserActions)
        : _animation(std::move(animation)), _blockAnyUserActions(blockAnyUserActions) {
        Name = std::move(name);
    }
    void Flush(AnimationsGraph& graph) override {
        // The sync lists are handed over here, so Prepare must have completed them on this node
        // and on the groups around it.
        graph.CreateNode(
            GraphAnimationInjector::CreateSettings(_animation, Name, SetSyncObjects, WaitSyncObjects),
            _blockAnyUserActions);
    }

private:
    std::shared_ptr<GraphAnim> _animation;
    bool _blockAnyUserActions;
};

// Used in the root list only, where a step ends with a barrier in the graph itself. Groups open a
// new stage instead.
class GraphAnimationBuilder::BarrierNode final : public Node {
public:
    void Flush(AnimationsGraph& graph) override { graph.CreateBarrier(); }
};

// Nodes of one stage get no links among themselves from the group; each stage waits for the one
// before. There is always at least one stage, which lets front() and back() be used without a
// check.
class GraphAnimationBuilder::GroupNode final : public Node, public IGraphAnimQueue {
public:
    GroupNode(std::string name, GraphAnimationBuilder& builder) : _builder(builder) {
        RequireName(name, "name");
        Name = std::move(name);
        _nodes.emplace_back();
    }

    // Looking at the first stage is enough: a further stage is only opened behind a filled one,
    // and Validate removes those that become empty.
    bool IsValid() const override { return !_nodes.front().empty(); }

    void AddBarrier() override {
        // Repeated calls open just one stage. One that stays empty, because the add after it
        // yielded nothing, is filled by the next add or dropped by Validate.
        if (!_nodes.back().empty()) _nodes.emplace_back();
    }

    void Validate() override {
        for (auto stage = _nodes.begin(); stage != _nodes.end();) {
            // Children go first, so a nested group left with nothing is already invalid when this
            // stage is filtered.
            for (const auto& node : *stage) node->Validate();
            std::erase_if(*stage, [](const NodePtr& node) { return !node->IsValid(); });
            // An empty stage would break the chain in Prepare. With A, an empty stage and B, A
            // would set an object nobody waits for and B would wait for one nobody sets; once it
            // is erased, A links directly to B.
            stage = stage->empty() ? _nodes.erase(stage) : stage + 1;
        }
        // Restores the one-stage minimum that Prepare and IsValid rely on.
        if (_nodes.empty()) _nodes.emplace_back();
    }

    void Prepare() override {
        // Whatever the group waits for is passed to its first stage, and whatever it signals to
        // its last, so from outside the group behaves like one node. With a single stage the same
        // nodes receive both.
        for (const auto& node : _nodes.front()) {
            node->WaitSyncObjects.insert(node->WaitSyncObjects.end(), WaitSyncObjects.begin(),
                                         WaitSyncObjects.end());
        }
        // Gives every neighbouring pair of stages one shared object: three stages get two, the
        // first set by stage 0 and awaited by stage 1, the second set by stage 1 and awaited by
        // stage 2.
        for (std::size_t k = 0; k + 1 < _nodes.size(); ++k) {
            GraphObject sync = FreshSyncObject();
            for (const auto& node : _nodes[k]) node->SetSyncObjects.push_back(sync);
            for (const auto& node : _nodes[k + 1]) node->WaitSyncObjects.push_back(sync);
        }
        for (const auto& node : _nodes.back()) {
            node->SetSyncObjects.insert(node->SetSyncObjects.end(), SetSyncObjects.begin(),
                                        SetSyncObjects.end());
        }
        // Has to come last: a nested group passes its own lists down, so they must already hold
        // what this group added. As the lists are appended to, Prepare may run only once per
        // batch.
        for (const auto& stage : _nodes) {
            for (const auto& node : stage) node->Prepare();
        }
    }

    void Flush(AnimationsGraph& graph) override {
        for (const auto& stage : _nodes) {
            for (const auto& node : stage) node->Flush(graph);
        }
    }

    NodePtr AddOrReplace(const std::string& name, const std::function<NodePtr()>& make,
                         InsertMode mode) override {
        // Searches the latest stage first. A new neighbour lands in its anchor's stage and so
        // shares that stage's links.
        for (auto stage = _nodes.rbegin(); stage != _nodes.rend(); ++stage) {
            if (auto inserted = FindAndInsert(*stage, name, make, mode)) return inserted;
        }
        return nullptr;
    }

protected:
    // Goes through the builder so that nodes added to a group also meet the disposed check and can
    // serve as anchors for waiting insertions.
    NodePtr Append(NodePtr node) override { return _builder.AppendTo(_nodes.back(), std::move(node)); }
    GraphAnimationBuilder& Builder() override { return _builder; }

private:
    std::vector<NodeList> _nodes;
    // A plain reference: a group kept by its caller may be added to only while the builder exists.
    GraphAnimationBuilder& _builder;
};

// --- The builder's animations ---

void GraphAnimationBuilder::FenceGraphAnim::Describe(GraphAnimFields<FenceGraphAnim>& f) {
    // AddFences passes its list on with any null entries still in it, and the field is declared
    // with AllowNull.
    f.Ref("_lockObjects", &FenceGraphAnim::_lockObjects, LayoutRef(LayoutRefFlags::AllowNull, 0.f));
}

GraphAnimationBuilder::ViewEventGraphAnim::ViewEventGraphAnim(std::shared_ptr<IGraphModel> model)
    : Model(std::move(model)) {
    if (!Model) throw Core::Common::ArgumentNullException("model");
}

void GraphAnimationBuilder::ViewEventGraphAnim::Describe(GraphAnimFields<ViewEventGraphAnim>& f) {
    f.Ref("Model", &ViewEventGraphAnim::Model)
        .View("View", &ViewEventGraphAnim::View, {"Model", LayoutInjectViewFlags::CreateIfNotExist});
}

Routines::StepRoutinePtr GraphAnimationBuilder::DelayGraphAnim::Play() {
    // A frame count of 1 or more takes precedence over the seconds. EnqueueDelay passes 0 frames,
    // so it always ends up with the duration.
    return _frames >= 1 ? WaitForFrames(_frames) : Delay(_duration);
}

void GraphAnimationBuilder::RegisterKitAnimations(AnimationModule& module) {
    module.Add<FenceGraphAnim>("FenceGraphAnim")
        .Add<EventGraphAnim>("EventGraphAnim")
        .Add<ViewEventGraphAnim>("ViewEventGraphAnim")
        .Add<DelayGraphAnim>("DelayGraphAnim");
}

// --- Group operations ---

NodePtr IGraphAnimGroup::AddAnimationNode(const std::string& name,
                                          const std::shared_ptr<GraphAnim>& animation,
                                          const GraphAnimCallbacks& callbacks, bool blockAnyUserActions) {
    // The name and the animation are checked before Attach, so a rejected call leaves the
    // animation's signals untouched.
    RequireName(name, "name");
    if (!animation) throw Core::Common::ArgumentNullException("layoutAnimation");
    Attach(*animation, callbacks);
    return Append(
        std::make_shared<GraphAnimationBuilder::AnimationNode>(name, animation, blockAnyUserActions));
}

std::shared_ptr<IGraphAnimBuilderNode> IGraphAnimGroup::Add(const std::string& name,
                                                            const std::shared_ptr<GraphAnim>& animation,
                                                            const GraphAnimCallbacks& callbacks) {
    return AddAnimationNode(name, animation, callbacks, false);
}

std::shared_ptr<IGraphAnimGroup> IGraphAnimGroup::AddGroup(const std::string& name) {
    auto group = Builder().MakeGroup(name);
    // Append yields null once the builder is disposed, and the caller then gets null instead of a
    // group that would never be committed.
    return Append(group) ? group : nullptr;
}

std::shared_ptr<IGraphAnimQueue> IGraphAnimGroup::AddQueue(const std::string& name) {
    // The same kind of node as in AddGroup; only the returned interface differs, which lets the
    // caller open new stages.
    auto group = Builder().MakeGroup(name);
    return Append(group) ? group : nullptr;
}

std::shared_ptr<IGraphAnimBuilderNode> IGraphAnimGroup::AddFences(const std::vector<GraphObject>& lockObjects,
                                                                  const std::function<void()>& callback) {
    bool any = false;
    for (const auto& object : lockObjects) any = any || static_cast<bool>(object);
    // With no usable object there is no node, and so the callback never runs either.
    if (!any) return nullptr;
    return Add("Fences", std::make_shared<GraphAnimationBuilder::FenceGraphAnim>(lockObjects),
               GraphAnimCallbacks::Plain(callback));
}

NodePtr IGraphAnimGroup::AddViewEventNode(
    const std::string& name, const std::shared_ptr<IGraphModel>& model,
    const std::function<void(const std::shared_ptr<GraphObjectView>&)>& onView) {
    auto event = std::make_shared<GraphAnimationBuilder::ViewEventGraphAnim>(model);
    GraphAnimCallbacks callbacks;
    callbacks.OnStart = [onView](const std::shared_ptr<GraphAnim>& a) {
        // The view is read when the animation starts, not while the batch is being built. The cast
        // holds because this callback is attached only to the event created above.
        onView(std::static_pointer_cast<GraphAnimationBuilder::ViewEventGraphAnim>(a)->View);
    };
    return AddAnimationNode(name, event, callbacks, false);
}

void IGraphAnimGroup::AddUserActionBlocker(const std::vector<GraphObject>& lockObjects) {
    std::shared_ptr<IGraphAnimGroup> group;
    for (const auto& object : lockObjects) {
        if (!object) continue;
        // The group is created at the first usable object. For {a, null, b} it holds two fences in
        // its first stage and the blocker in its second, so the blocker waits for both.
        if (!group) group = AddGroup("UserActionsBlockerGroup");
        if (group) group->AddFences({object});
    }
    auto blocker = std::make_shared<GraphAnimationBuilder::EventGraphAnim>();
    if (group) {
        group->AddBarrier();
        group->AddAnimationNode("UserActionsBlocker", blocker, {}, true);
    } else {
        // With nothing to lock, the blocker goes straight into this group, without a wrapper.
        AddAnimationNode("UserActionsBlocker", blocker, {}, true);
    }
}

// --- Queue operations ---

std::shared_ptr<IGraphAnimBuilderNode> IGraphAnimQueue::Enqueue(const std::string& name,
                                                                const std::shared_ptr<GraphAnim>& animation,
                                                                const GraphAnimCallbacks& callbacks) {
    // The barrier goes in front, so the node waits for everything added before. A plain Add
    // afterwards joins the same step and plays alongside it.
    AddBarrier();
    return Add(name, animation, callbacks);
}

std::shared_ptr<IGraphAnimGroup> IGraphAnimQueue::EnqueueGroup(const std::string& name) {
    AddBarrier();
    return AddGroup(name);
}

std::shared_ptr<IGraphAnimBuilderNode> IGraphAnimQueue::EnqueueFences(
    const std::vector<GraphObject>& lockObjects, const std::function<void()>& callback) {
    AddBarrier();
    return AddFences(lockObjects, callback);
}

std::shared_ptr<IGraphAnimBuilderNode> IGraphAnimQueue::EnqueueDelay(float delay) {
    // Written as a negation so that NaN is refused too. Returning before AddBarrier means a
    // skipped delay leaves no new step behind.
    if (!(delay > 0.f)) return nullptr;
    AddBarrier();
    return Add("Delay", std::make_shared<GraphAnimationBuilder::DelayGraphAnim>(delay, 0));
}

std::shared_ptr<IGraphAnimBuilderNode> IGraphAnimQueue::EnqueueFramesDelay(int frames) {
    if (frames <= 0) return nullptr;
    AddBarrier();
    return Add("Delay", std::make_shared<GraphAnimationBuilder::DelayGraphAnim>(0.f, frames));
}

std::shared_ptr<IGraphAnimBuilderNode> IGraphAnimQueue::EnqueueAction(const std::string& name,
                                                                      const std::function<void()>& callback) {
    if (!callback) return nullptr;
    AddBarrier();
    return Add(name, std::make_shared<GraphAnimationBuilder::EventGraphAnim>(),
               GraphAnimCallbacks::Plain(callback));
}

std::shared_ptr<IGraphAnimBuilderNode> IGraphAnimQueue::EnqueueAction(
    const std::string& name, const std::function<void(const std::shared_ptr<IGraphViewContext>&)>& callback) {
    if (!callback) return nullptr;
    AddBarrier();
    GraphAnimCallbacks callbacks;
    // The context is looked up when the animation starts. It is held weakly, so the callback
    // receives null if it no longer exists.
    callbacks.OnStart = [callback](const std::shared_ptr<GraphAnim>& a) { callback(a->ViewManager.lock()); };
    return Add(name, std::make_shared<GraphAnimationBuilder::EventGraphAnim>(), callbacks);
}

void IGraphAnimQueue::EnqueueUserActionBlocker(const std::vector<GraphObject>& lockObjects) {
    // Placed ahead of the fences as well, so the objects are locked only after the previous step.
    AddBarrier();
    AddUserActionBlocker(lockObjects);
}

// --- The builder ---

std::shared_ptr<GraphAnimationBuilder> GraphAnimationBuilder::Create(std::shared_ptr<AnimationsGraph> graph) {
    if (!graph) throw Core::Common::ArgumentNullException("graph");
    // The builder is owned by a shared_ptr from the start, which Dispose needs in order to keep it
    // alive through weak_from_this.
    return std::shared_ptr<GraphAnimationBuilder>(new GraphAnimationBuilder(std::move(graph)));
}

GraphAnimationBuilder::~GraphAnimationBuilder() {
    try {
        // Does nothing after an explicit Dispose. Otherwise it commits here, and a failure is
        // logged because an exception leaving a destructor would end the program.
        Dispose();
    } catch (...) {
        LogFailure("[AnimationsGraph] Committing a batch failed");
    }
}

std::shared_ptr<GraphAnimationBuilder::GroupNode> GraphAnimationBuilder::MakeGroup(const std::string& name) {
    return std::make_shared<GroupNode>(name, *this);
}

NodePtr GraphAnimationBuilder::Append(NodePtr node) {
    return AppendTo(_nodes, std::move(node));
}

void GraphAnimationBuilder::AddBarrier() {
    // Adjacent barriers collapse into one. An empty list does take a barrier, so a batch can begin
    // with one.
    if (!_nodes.empty() && std::dynamic_pointer_cast<BarrierNode>(_nodes.back())) return;
    Append(std::make_shared<BarrierNode>());
}

NodePtr GraphAnimationBuilder::AppendTo(NodeList& list, NodePtr node) {
    if (_disposed) return nullptr;
    list.push_back(node);
    // Every append, at the root or inside a group, checks whether insertions wait for this name,
    // so an anchor is recognised at any depth.
    auto waiting = _lateInsertions.find(node->Name);
    if (waiting == _lateInsertions.end()) return node;
    std::vector<LateInsertion> insertions = std::move(waiting->second);
    // Removed before use, so a second node of the same name doesn't receive them again. InsertAt
    // bypasses AppendTo, so an inserted node doesn't act as an anchor for others waiting on its
    // own name.
    _lateInsertions.erase(waiting);
    const std::size_t index = list.size() - 1;
    for (const auto& insertion : insertions) {
        // Caught one by one, so a failed insertion doesn't cost the others their place or the
        // caller its node.
        try {
            InsertAt(list, index, insertion.NodeToInsert, insertion.Mode);
        } catch (...) {
            LogFailure("[AnimationsGraph] Late insertion failed");
        }
    }
    return node;
}

void GraphAnimationBuilder::InsertAt(NodeList& list, std::size_t index, const NodePtr& node,
                                     InsertMode mode) {
    // A copy, not a reference: inserting may move the list's storage, and replacing overwrites the
    // slot.
    const NodePtr anchor = list[index];
    const auto at = list.begin() + static_cast<std::ptrdiff_t>(index);
    switch (mode) {
        case InsertMode::Replace:
            // The replacement takes over the links already made. If X was added before A with sync
            // object s, A waits for s, and after the replacement the new node waits for it.
            node->SetSyncObjects.insert(node->SetSyncObjects.end(), anchor->SetSyncObjects.begin(),
                                        anchor->SetSyncObjects.end());
            node->WaitSyncObjects.insert(node->WaitSyncObjects.end(), anchor->WaitSyncObjects.begin(),
                                         anchor->WaitSyncObjects.end());
            *at = node;
            return;
        // Without a sync object only the position changes; both nodes stay in the same step and
        // nothing makes one wait for the other.
        case InsertMode::AddBefore:
            list.insert(at, node);
            return;
        case InsertMode::AddBeforeWithSync: {
            GraphObject sync = FreshSyncObject();
            // The new node signals and the anchor waits. AddAfterWithSync does the reverse.
            node->SetSyncObjects.push_back(sync);
            anchor->WaitSyncObjects.push_back(sync);
            list.insert(at, node);
            return;
        }
        case InsertMode::AddAfter:
            list.insert(at + 1, node);
            return;
        case InsertMode::AddAfterWithSync: {
            GraphObject sync = FreshSyncObject();
            anchor->SetSyncObjects.push_back(sync);
            node->WaitSyncObjects.push_back(sync);
            list.insert(at + 1, node);
            return;
        }
    }
    // Only a value outside the enum gets here; 9 would read "Unsupported InsertNode mode == 9".
    throw std::out_of_range(
        fmt::format("Unsupported {0} {1} == {2}", "InsertNode", "mode", static_cast<int>(mode)));
}

NodePtr GraphAnimationBuilder::FindAndInsert(NodeList& list, const std::string& anchor, const Make& make,
                                             InsertMode mode) {
    // Runs from the end, and a node's own name is tested before its contents. In [A, group
    // containing A] the inner A is found first, because the group comes later in the list.
    for (std::size_t k = list.size(); k-- > 0;) {
        if (list[k]->Name == anchor) {
            // The node is made only once its anchor is found, so a failed search attaches no
            // callbacks.
            NodePtr node = make();
            InsertAt(list, k, node, mode);
            return node;
        }
        if (auto inserted = list[k]->AddOrReplace(anchor, make, mode)) return inserted;
    }
    return nullptr;
}

NodePtr GraphAnimationBuilder::InsertNode(const std::string& anchor, const Make& make, InsertMode mode) {
    if (_disposed) return nullptr;
    return FindAndInsert(_nodes, anchor, make, mode);
}

NodePtr GraphAnimationBuilder::AddLateInsertion(const std::string& anchor, const Make& make,
                                                InsertMode mode) {
    NodePtr node = make();
    // Reserves a place at the current end of the root list, named after the anchor, such as "Intro
    // (Fallback Root)" for "Intro". If the anchor does turn up, the group stays empty and flushes
    // nothing.
    std::shared_ptr<GroupNode> fallback = MakeGroup(anchor + " (Fallback Root)");
    Append(fallback);
    // Only appends from now on are matched; an anchor that is already in the list is not searched
    // for.
    _lateInsertions[anchor].push_back({fallback, mode, node});
    return node;
}

NodePtr GraphAnimationBuilder::NewNodeInsertion(const std::string& anchor, const Make& make, InsertMode mode,
                                                GraphAnimBuilderOptions options) {
    if (Has(options, GraphAnimBuilderOptions::LateInsertion)) return AddLateInsertion(anchor, make, mode);
    return InsertNode(anchor, make, mode);
}

GraphAnimationBuilder::Make GraphAnimationBuilder::AnimationMaker(const std::string& name,
                                                                  const std::shared_ptr<GraphAnim>& animation,
                                                                  const GraphAnimCallbacks& callbacks) {
    // The arguments are checked right away, although the node is built later, so a bad call throws
    // whether or not the anchor exists.
    RequireName(name, "name");
    if (!animation) throw Core::Common::ArgumentNullException("layoutAnimation");
    return [name, animation, callbacks]() -> NodePtr {
        Attach(*animation, callbacks);
        return std::make_shared<AnimationNode>(name, animation, false);
    };
}

bool GraphAnimationBuilder::Replace(const std::string& name, const std::shared_ptr<GraphAnim>& animation,
                                    const GraphAnimCallbacks& callbacks) {
    // The new node keeps the old name, so later calls can still use it as an anchor. The result is
    // false when no node has that name.
    return InsertNode(name, AnimationMaker(name, animation, callbacks), InsertMode::Replace) != nullptr;
}

std::shared_ptr<IGraphAnimGroup> GraphAnimationBuilder::ReplaceWithGroup(const std::string& name) {
    RequireName(name, "name");
    // InsertNode runs the lambda before it returns, if at all, so capturing this is enough. A null
    // result passes through the cast as null.
    return std::dynamic_pointer_cast<GroupNode>(InsertNode(
        name, [this, name] { return MakeGroup(name); }, InsertMode::Replace));
}

std::shared_ptr<IGraphAnimQueue> GraphAnimationBuilder::ReplaceWithQueue(const std::string& name) {
    RequireName(name, "name");
    return std::dynamic_pointer_cast<GroupNode>(InsertNode(
        name, [this, name] { return MakeGroup(name); }, InsertMode::Replace));
}

bool GraphAnimationBuilder::AddBefore(const std::string& previousName, const std::string& name,
                                      const std::shared_ptr<GraphAnim>& animation,
                                      GraphAnimBuilderOptions options, const GraphAnimCallbacks& callbacks) {
    RequireDifferent(previousName, "previousName", name, "name");
    InsertMode mode = Has(options, GraphAnimBuilderOptions::SequentialPlaying) ? InsertMode::AddBeforeWithSync
                                                                               : InsertMode::AddBefore;
    // For a late insertion, true means only that it was registered; whether the anchor appears is
    // not known until Dispose.
    return NewNodeInsertion(previousName, AnimationMaker(name, animation, callbacks), mode, options) !=
           nullptr;
}

bool GraphAnimationBuilder::AddAfter(const std::string& nextName, const std::string& name,
                                     const std::shared_ptr<GraphAnim>& animation,
                                     GraphAnimBuilderOptions options, const GraphAnimCallbacks& callbacks) {
    RequireDifferent(nextName, "nextName", name, "name");
    InsertMode mode = Has(options, GraphAnimBuilderOptions::SequentialPlaying) ? InsertMode::AddAfterWithSync
                                                                               : InsertMode::AddAfter;
    return NewNodeInsertion(nextName, AnimationMaker(name, animation, callbacks), mode, options) != nullptr;
}

namespace {

InsertMode BeforeMode(GraphAnimBuilderOptions options) {
    return Has(options, GraphAnimBuilderOptions::SequentialPlaying) ? InsertMode::AddBeforeWithSync
                                                                    : InsertMode::AddBefore;
}
InsertMode AfterMode(GraphAnimBuilderOptions options) {
    return Has(options, GraphAnimBuilderOptions::SequentialPlaying) ? InsertMode::AddAfterWithSync
                                                                    : InsertMode::AddAfter;
}

}  // namespace

std::shared_ptr<IGraphAnimGroup> GraphAnimationBuilder::AddGroupBefore(const std::string& nextName,
                                                                       const std::string& groupName,
                                                                       GraphAnimBuilderOptions options) {
    RequireDifferent(nextName, "nextName", groupName, "groupName");
    // The group can be filled immediately even when the insertion is late, since the same object
    // is put in place later.
    return std::dynamic_pointer_cast<GroupNode>(NewNodeInsertion(
        nextName, [this, groupName] { return MakeGroup(groupName); }, BeforeMode(options), options));
}

std::shared_ptr<IGraphAnimQueue> GraphAnimationBuilder::AddQueueBefore(const std::string& nextName,
                                                                       const std::string& queueName,
                                                                       GraphAnimBuilderOptions options) {
    RequireDifferent(nextName, "nextName", queueName, "queueName");
    return std::dynamic_pointer_cast<GroupNode>(NewNodeInsertion(
        nextName, [this, queueName] { return MakeGroup(queueName); }, BeforeMode(options), options));
}

std::shared_ptr<IGraphAnimGroup> GraphAnimationBuilder::AddGroupAfter(const std::string& previousName,
                                                                      const std::string& groupName,
                                                                      GraphAnimBuilderOptions options) {
    RequireDifferent(previousName, "previousName", groupName, "groupName");
    return std::dynamic_pointer_cast<GroupNode>(NewNodeInsertion(
        previousName, [this, groupName] { return MakeGroup(groupName); }, AfterMode(options), options));
}

std::shared_ptr<IGraphAnimQueue> GraphAnimationBuilder::AddQueueAfter(const std::string& previousName,
                                                                      const std::string& queueName,
                                                                      GraphAnimBuilderOptions options) {
    RequireDifferent(previousName, "previousName", queueName, "queueName");
    return std::dynamic_pointer_cast<GroupNode>(NewNodeInsertion(
        previousName, [this, queueName] { return MakeGroup(queueName); }, AfterMode(options), options));
}

void GraphAnimationBuilder::Dispose() {
    if (_disposed) return;
    // Taken out first, so that the appends below find nothing waiting. A leftover whose anchor is
    // itself a leftover thus goes to its own fallback group.
    auto late = std::move(_lateInsertions);
    _lateInsertions.clear();
    for (auto& [anchor, insertions] : late) {
        for (auto& insertion : insertions) {
            try {
                Engine::Log::Warning(
                    fmt::format("Late insertion of IGraphAnimBuilderNode \"{}\" to position of \"{}\" "
                                "failed! Using fallback "
                                "insertion position...",
                                insertion.NodeToInsert->Name, anchor));
                // Called through the base class because GroupNode declares its Append protected.
                static_cast<IGraphAnimGroup&>(*insertion.FallbackRoot).Append(insertion.NodeToInsert);
            } catch (...) {
                LogFailure("[AnimationsGraph] Late insertion failed");
            }
        }
    }
    // Set only now, because AppendTo refuses nodes once it is set, and the fallback appends above
    // need it.
    _disposed = true;
    // The batch stays alive while it is committed, even if a node's start drops the builder.
    std::shared_ptr<GraphAnimationBuilder> self = weak_from_this().lock();
    // The walk uses a local list, so callbacks that reach the builder during the commit can't
    // change it.
    NodeList nodes = std::move(_nodes);
    _nodes.clear();
    // Each pass covers every node before the next begins: links are made only between stages that
    // remain, and nothing reaches the graph until the links are complete. An empty root group
    // stays listed but creates nothing.
    for (const auto& node : nodes) node->Validate();
    for (const auto& node : nodes) node->Prepare();
    _animationsGraph->BeginEditing();
    try {
        for (const auto& node : nodes) node->Flush(*_animationsGraph);
    } catch (...) {
        // Editing is closed on failure too, so each BeginEditing has its EndEditing before the
        // exception goes on to the caller.
        _animationsGraph->EndEditing();
        throw;
    }
    _animationsGraph->EndEditing();
}

}  // namespace Game::CoreKernel::AnimationsGraph
