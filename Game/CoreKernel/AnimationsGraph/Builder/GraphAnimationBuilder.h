#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/CoreKernel/AnimationsGraph/Graph/AnimationsGraph.h"
#include "Game/CoreKernel/AnimationsGraph/Graph/ImmediateGraphAnim.h"
#include "Game/CoreKernel/AnimationsGraph/Injection/GraphAnimationInjector.h"
#include "Game/CoreKernel/AnimationsGraph/Injection/GraphViews.h"

namespace Game::CoreKernel::AnimationsGraph {

// A node of a batch, as the builder hands it out.
class IGraphAnimBuilderNode {
public:
    virtual ~IGraphAnimBuilderNode() = default;
};

enum class GraphAnimBuilderOptions : int { None = 0, SequentialPlaying = 1, LateInsertion = 2 };
constexpr GraphAnimBuilderOptions operator|(GraphAnimBuilderOptions a, GraphAnimBuilderOptions b) {
    return static_cast<GraphAnimBuilderOptions>(static_cast<int>(a) | static_cast<int>(b));
}

// The start and end callbacks of an animation, in one of three forms: plain actions, typed
// (the animation, and its end with the aborted flag) or typed with a simplified end. A typed
// callback casts the animation to T when it runs (InvalidCastException for another type).
struct GraphAnimCallbacks {
    std::function<void(const std::shared_ptr<GraphAnim>&)> OnStart;
    std::function<void(const std::shared_ptr<GraphAnim>&, bool aborted)> OnEnd;

    static GraphAnimCallbacks Plain(const std::function<void()>& onStart,
                                    const std::function<void()>& onEnd = {});
    template <class T>
    static GraphAnimCallbacks Typed(GraphAnim::OnStartDelegateOf<T> onStart,
                                    GraphAnim::OnEndDelegateOf<T> onEnd = {});
    template <class T>
    static GraphAnimCallbacks Simplified(GraphAnim::OnStartDelegateOf<T> onStart,
                                         GraphAnim::OnSimplifiedEndDelegate<T> onEnd = {});

private:
    template <class T>
    static std::shared_ptr<T> Cast(const std::shared_ptr<GraphAnim>& animation) {
        auto typed = std::dynamic_pointer_cast<T>(animation);
        if (!typed) throw InvalidCastException("The animation is not of the callback's type.");
        return typed;
    }
};

class GraphAnimationBuilder;
class IGraphAnimQueue;

// The group operations: each adds at the end of the current list (the builder's top level, or
// a group's newest stage). Additions to a committed builder are ignored and answer null.
class IGraphAnimGroup {
public:
    virtual ~IGraphAnimGroup() = default;

    // Throws Core::Common::ArgumentException naming "name" for an empty name and
    // ArgumentNullException naming "layoutAnimation" without an animation.
    std::shared_ptr<IGraphAnimBuilderNode> Add(const std::string& name,
                                               const std::shared_ptr<GraphAnim>& animation,
                                               const GraphAnimCallbacks& callbacks = {});
    std::shared_ptr<IGraphAnimGroup> AddGroup(const std::string& name);
    std::shared_ptr<IGraphAnimQueue> AddQueue(const std::string& name);
    virtual void AddBarrier() = 0;
    // A fence over the non-null objects: it waits for every earlier node on them, and every later
    // one waits for it. Nothing without a non-null object.
    std::shared_ptr<IGraphAnimBuilderNode> AddFences(const std::vector<GraphObject>& lockObjects,
                                                     const std::function<void()>& callback = {});
    // Waits for the model's earlier animations, then calls back with its view (created when
    // missing). Throws ArgumentNullException naming "model" without one.
    template <class TView>
    std::shared_ptr<IGraphAnimBuilderNode> AddViewEvent(
        const std::string& name, const std::shared_ptr<IGraphModel>& model,
        std::function<void(const std::shared_ptr<TView>&)> callback);
    template <class TModel, class TView>
    std::shared_ptr<IGraphAnimBuilderNode> AddViewEvent(
        const std::string& name, const std::shared_ptr<TModel>& model,
        std::function<void(const std::shared_ptr<TModel>&, const std::shared_ptr<TView>&)> callback);
    // Locks every user action once all earlier animations of the objects have ended, until then.
    void AddUserActionBlocker(const std::vector<GraphObject>& lockObjects);

    // The batch's node classes derive from it.
    class Node;

protected:
    friend class GraphAnimationBuilder;
    // Appends to the current list; null once the builder is committed.
    virtual std::shared_ptr<Node> Append(std::shared_ptr<Node> node) = 0;
    virtual GraphAnimationBuilder& Builder() = 0;

    std::shared_ptr<Node> AddAnimationNode(const std::string& name,
                                           const std::shared_ptr<GraphAnim>& animation,
                                           const GraphAnimCallbacks& callbacks, bool blockAnyUserActions);
    std::shared_ptr<Node> AddViewEventNode(
        const std::string& name, const std::shared_ptr<IGraphModel>& model,
        const std::function<void(const std::shared_ptr<GraphObjectView>&)>& onView);
};

// The queue operations: each opens a new stage first (unless the newest is empty), so what it
// adds starts after everything already in the queue has ended.
class IGraphAnimQueue : public virtual IGraphAnimGroup {
public:
    std::shared_ptr<IGraphAnimBuilderNode> Enqueue(const std::string& name,
                                                   const std::shared_ptr<GraphAnim>& animation,
                                                   const GraphAnimCallbacks& callbacks = {});
    std::shared_ptr<IGraphAnimGroup> EnqueueGroup(const std::string& name);
    std::shared_ptr<IGraphAnimBuilderNode> EnqueueFences(const std::vector<GraphObject>& lockObjects,
                                                         const std::function<void()>& callback = {});
    // Nothing for a delay (or frame count) of 0 or less.
    std::shared_ptr<IGraphAnimBuilderNode> EnqueueDelay(float delay);
    std::shared_ptr<IGraphAnimBuilderNode> EnqueueFramesDelay(int frames);
    template <class TView>
    std::shared_ptr<IGraphAnimBuilderNode> EnqueueViewEvent(
        const std::string& name, const std::shared_ptr<IGraphModel>& model,
        std::function<void(const std::shared_ptr<TView>&)> callback) {
        AddBarrier();
        return AddViewEvent<TView>(name, model, std::move(callback));
    }
    template <class TModel, class TView>
    std::shared_ptr<IGraphAnimBuilderNode> EnqueueViewEvent(
        const std::string& name, const std::shared_ptr<TModel>& model,
        std::function<void(const std::shared_ptr<TModel>&, const std::shared_ptr<TView>&)> callback) {
        AddBarrier();
        return AddViewEvent<TModel, TView>(name, model, std::move(callback));
    }
    // Nothing without a callback.
    std::shared_ptr<IGraphAnimBuilderNode> EnqueueAction(const std::string& name,
                                                         const std::function<void()>& callback);
    std::shared_ptr<IGraphAnimBuilderNode> EnqueueAction(
        const std::string& name,
        const std::function<void(const std::shared_ptr<IGraphViewContext>&)>& callback);
    void EnqueueUserActionBlocker(const std::vector<GraphObject>& lockObjects);
};

// Describes a batch of animations and commits it to the graph in one go on Dispose (also when
// it is destroyed undisposed; a failure is then logged). Main thread only.
class GraphAnimationBuilder final : public IGraphAnimGroup,
                                    public std::enable_shared_from_this<GraphAnimationBuilder> {
public:
    enum class InsertMode : int {
        Replace = 0,
        AddBefore = 1,
        AddBeforeWithSync = 2,
        AddAfter = 3,
        AddAfterWithSync = 4
    };

    class AnimationNode;
    class GroupNode;
    class BarrierNode;

    // An action carried in the start callback.
    class EventGraphAnim : public ImmediateGraphAnim {
    public:
        void CompleteImmediately() override {}
    };
    class FenceGraphAnim final : public ImmediateGraphAnim {
    public:
        explicit FenceGraphAnim(std::vector<GraphObject> lockObjects)
            : _lockObjects(std::move(lockObjects)) {}
        void CompleteImmediately() override {}
        static void Describe(GraphAnimFields<FenceGraphAnim>& f);

    private:
        std::vector<GraphObject> _lockObjects;
    };
    class ViewEventGraphAnim final : public EventGraphAnim {
    public:
        explicit ViewEventGraphAnim(std::shared_ptr<IGraphModel> model);
        std::shared_ptr<IGraphModel> Model;
        std::shared_ptr<GraphObjectView> View;
        static void Describe(GraphAnimFields<ViewEventGraphAnim>& f);
    };
    class DelayGraphAnim final : public GraphAnim {
    public:
        DelayGraphAnim(float duration, int frames) : _duration(duration), _frames(frames) {}
        Routines::StepRoutinePtr Play() override;
        void CompleteImmediately() override {}

    private:
        float _duration;
        int _frames;
    };

    // Throws ArgumentNullException naming "graph" without one.
    static std::shared_ptr<GraphAnimationBuilder> Create(std::shared_ptr<AnimationsGraph> graph);
    ~GraphAnimationBuilder() override;

    void AddBarrier() override;

    // Puts a node in place of the node of that name; false (nothing made) when none has it.
    bool Replace(const std::string& name, const std::shared_ptr<GraphAnim>& animation,
                 const GraphAnimCallbacks& callbacks = {});
    std::shared_ptr<IGraphAnimGroup> ReplaceWithGroup(const std::string& name);
    std::shared_ptr<IGraphAnimQueue> ReplaceWithQueue(const std::string& name);
    // Before or after the node named by the anchor (with SequentialPlaying, linked to wait for it
    // or be waited on); with LateInsertion, next to the node of that name added later, else
    // played from where the request was made.
    bool AddBefore(const std::string& previousName, const std::string& name,
                   const std::shared_ptr<GraphAnim>& animation,
                   GraphAnimBuilderOptions options = GraphAnimBuilderOptions::None,
                   const GraphAnimCallbacks& callbacks = {});
    bool AddAfter(const std::string& nextName, const std::string& name,
                  const std::shared_ptr<GraphAnim>& animation,
                  GraphAnimBuilderOptions options = GraphAnimBuilderOptions::None,
                  const GraphAnimCallbacks& callbacks = {});
    std::shared_ptr<IGraphAnimGroup> AddGroupBefore(
        const std::string& nextName, const std::string& groupName,
        GraphAnimBuilderOptions options = GraphAnimBuilderOptions::None);
    std::shared_ptr<IGraphAnimQueue> AddQueueBefore(
        const std::string& nextName, const std::string& queueName,
        GraphAnimBuilderOptions options = GraphAnimBuilderOptions::None);
    std::shared_ptr<IGraphAnimGroup> AddGroupAfter(
        const std::string& previousName, const std::string& groupName,
        GraphAnimBuilderOptions options = GraphAnimBuilderOptions::None);
    std::shared_ptr<IGraphAnimQueue> AddQueueAfter(
        const std::string& previousName, const std::string& queueName,
        GraphAnimBuilderOptions options = GraphAnimBuilderOptions::None);

    // Commits the batch; a second call does nothing. A failure leaves the commit (nodes already
    // flushed stay in the graph) and is thrown.
    void Dispose();
    bool IsDisposed() const { return _disposed; }

    // Registers the builder's own animations with the injector's kit module.
    static void RegisterKitAnimations(AnimationModule& module);

private:
    friend class IGraphAnimGroup;
    struct LateInsertion {
        std::shared_ptr<GroupNode> FallbackRoot;
        InsertMode Mode;
        std::shared_ptr<Node> NodeToInsert;
    };
    using NodeList = std::vector<std::shared_ptr<Node>>;
    using Make = std::function<std::shared_ptr<Node>()>;

    explicit GraphAnimationBuilder(std::shared_ptr<AnimationsGraph> graph)
        : _animationsGraph(std::move(graph)) {}

    std::shared_ptr<Node> Append(std::shared_ptr<Node> node) override;
    GraphAnimationBuilder& Builder() override { return *this; }
    std::shared_ptr<Node> AppendTo(NodeList& list, std::shared_ptr<Node> node);
    static void InsertAt(NodeList& list, std::size_t index, const std::shared_ptr<Node>& node,
                         InsertMode mode);
    static std::shared_ptr<Node> FindAndInsert(NodeList& list, const std::string& anchor, const Make& make,
                                               InsertMode mode);
    std::shared_ptr<Node> InsertNode(const std::string& anchor, const Make& make, InsertMode mode);
    std::shared_ptr<Node> NewNodeInsertion(const std::string& anchor, const Make& make, InsertMode mode,
                                           GraphAnimBuilderOptions options);
    std::shared_ptr<Node> AddLateInsertion(const std::string& anchor, const Make& make, InsertMode mode);
    std::shared_ptr<GroupNode> MakeGroup(const std::string& name);
    Make AnimationMaker(const std::string& name, const std::shared_ptr<GraphAnim>& animation,
                        const GraphAnimCallbacks& callbacks);

    std::shared_ptr<AnimationsGraph> _animationsGraph;
    NodeList _nodes;
    std::map<std::string, std::vector<LateInsertion>> _lateInsertions;
    bool _disposed = false;
};

class IGraphAnimGroup::Node : public IGraphAnimBuilderNode {
public:
    std::string Name;
    std::vector<GraphObject> SetSyncObjects;
    std::vector<GraphObject> WaitSyncObjects;

    virtual bool IsValid() const { return true; }
    virtual void Validate() {}
    virtual void Prepare() {}
    virtual void Flush(AnimationsGraph& graph) = 0;
    // Groups look for the anchor among their nodes; null when it is not there.
    virtual std::shared_ptr<Node> AddOrReplace(const std::string& /*name*/,
                                               const std::function<std::shared_ptr<Node>()>& /*make*/,
                                               GraphAnimationBuilder::InsertMode /*mode*/) {
        return nullptr;
    }
};

template <class T>
GraphAnimCallbacks GraphAnimCallbacks::Typed(GraphAnim::OnStartDelegateOf<T> onStart,
                                             GraphAnim::OnEndDelegateOf<T> onEnd) {
    GraphAnimCallbacks callbacks;
    if (onStart) callbacks.OnStart = [onStart](const std::shared_ptr<GraphAnim>& a) { onStart(Cast<T>(a)); };
    if (onEnd)
        callbacks.OnEnd = [onEnd](const std::shared_ptr<GraphAnim>& a, bool aborted) {
            onEnd(Cast<T>(a), aborted);
        };
    return callbacks;
}

template <class T>
GraphAnimCallbacks GraphAnimCallbacks::Simplified(GraphAnim::OnStartDelegateOf<T> onStart,
                                                  GraphAnim::OnSimplifiedEndDelegate<T> onEnd) {
    GraphAnimCallbacks callbacks;
    if (onStart) callbacks.OnStart = [onStart](const std::shared_ptr<GraphAnim>& a) { onStart(Cast<T>(a)); };
    if (onEnd) callbacks.OnEnd = [onEnd](const std::shared_ptr<GraphAnim>& a, bool) { onEnd(Cast<T>(a)); };
    return callbacks;
}

// The view's dynamic type name, or "null".
std::string ViewTypeName(const GraphObjectView* view);
std::string ViewEventMismatch(const std::string& modelType, const std::string& viewType, const char* what,
                              const std::string& actualType);

template <class TView>
std::shared_ptr<IGraphAnimBuilderNode> IGraphAnimGroup::AddViewEvent(
    const std::string& name, const std::shared_ptr<IGraphModel>& model,
    std::function<void(const std::shared_ptr<TView>&)> callback) {
    return AddViewEventNode(name, model, [model, callback](const std::shared_ptr<GraphObjectView>& view) {
        auto typed = std::dynamic_pointer_cast<TView>(view);
        if (!typed) {
            throw std::logic_error(ViewEventMismatch("IGraphModel", GraphTypeName(typeid(TView)), "view",
                                                     ViewTypeName(view.get())));
        }
        if (callback) callback(typed);
    });
}

template <class TModel, class TView>
std::shared_ptr<IGraphAnimBuilderNode> IGraphAnimGroup::AddViewEvent(
    const std::string& name, const std::shared_ptr<TModel>& model,
    std::function<void(const std::shared_ptr<TModel>&, const std::shared_ptr<TView>&)> callback) {
    std::shared_ptr<IGraphModel> asModel = model;
    return AddViewEventNode(name, asModel, [model, callback](const std::shared_ptr<GraphObjectView>& view) {
        auto typed = std::dynamic_pointer_cast<TView>(view);
        if (!typed) {
            throw std::logic_error(ViewEventMismatch(GraphTypeName(typeid(TModel)),
                                                     GraphTypeName(typeid(TView)), "view",
                                                     ViewTypeName(view.get())));
        }
        if (callback) callback(model, typed);
    });
}

}  // namespace Game::CoreKernel::AnimationsGraph
