/*
 * Connects an animation graph to the routines that run its nodes. The constructor installs
 * ExecuteNode in the graph, so a node the graph executes comes back here, goes through view
 * injection and reaches OnSetup with a single result. On success a routine is started on the level
 * behaviour of the view context, and its end callback completes the node. The other results
 * complete the node directly, without playing it.
 */
#include "Game/CoreKernel/AnimationsGraph/Graph/AnimationGraphController.h"

#include <exception>
#include <string>

#include "Engine/Log/Log.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tasks/RoutineRunner.h"
#include "Game/CoreKernel/AnimationsGraph/Graph/ImmediateGraphAnim.h"
#include "Game/CoreKernel/AnimationsGraph/Injection/GraphAnimationInjector.h"
#include "Game/CoreKernel/AnimationsGraph/Routines/EngineRoutines.h"
#include "Game/CoreKernel/AnimationsGraph/Routines/StepCoroutine.h"

namespace Game::CoreKernel::AnimationsGraph {

namespace {

using Routines::Next;
using Routines::StepCoroutine;
using Result = GraphAnimationInjector::SetupResult;

// There is no yield, so the routine ends in the same step that completes the animation. Taking the
// pointer by value keeps the animation alive in the coroutine frame.
StepCoroutine CompleteAtOnce(std::shared_ptr<GraphAnim> self) {
    self->CompleteImmediately();
    co_return;
}

bool AnyDelayRunning(const GraphAnimationNode& node) {
    const double now = Engine::Runtime::Time::TimeSinceStart();
    for (const auto& [object, delay] : node.Delays()) {
        // Delay times are absolute, on the same clock as `now`, and the comparison is strict: a
        // delay ending at 12.5 no longer holds the node at 12.5. Entries without an object are
        // ignored.
        if (object && delay.Time > now) return true;
    }
    return false;
}

// Waits out the node's running delays, releases the nodes waiting for its start, then steps the
// animation's run; a failure there stops the animation (an aborted end) and goes on up.
StepCoroutine PlayAfterDelays(GraphNodePtr node) {
    while (AnyDelayRunning(*node)) co_yield Next;
    node->ReleaseStartChildren();
    std::shared_ptr<GraphAnim> animation = node->Settings().Animation();
    Routines::StepRoutinePtr start = animation->Start();
    while (true) {
        // Carries the step's result out of the try block, so the yield below lies outside it and
        // just failures of the step itself count as aborts.
        bool goesOn = false;
        try {
            goesOn = start->MoveNext();
        } catch (...) {
            Engine::Log::Error("Node " + animation->Name + " Aborted");
            // Logged here, so that a failing Stop does not replace the first failure, which the
            // `throw` below passes on.
            try {
                animation->Stop();
            } catch (const std::exception& e) {
                Engine::Log::Exception("[AnimationsGraph] Stopping an aborted animation failed", e);
            }
            throw;
        }
        if (!goesOn) co_return;
        co_yield start->Current();
    }
}

void OnSetup(const GraphNodePtr& node, Result result) {
    switch (result) {
        case Result::Success: {
            // The routine and its end callback each hold the node by value, so it stays alive
            // until the run is over.
            auto routine = Routines::MakeStepRoutine([node] { return PlayAfterDelays(node); });
            auto context = node->ViewManager();
            if (!context) {
                // The level went away meanwhile.
                node->Complete();
                return;
            }
            context->LevelBehaviour().Start(Routines::RunOnEngine(routine, [node] { node->Complete(); }));
            return;
        }
        case Result::Skipped:
            node->Complete();
            return;
        case Result::Failed:
            Engine::Log::Error("Can't start GraphAnim " + node->Settings().Animation()->Name);
            node->Complete();
            return;
    }
    // Reached just for a value outside the enumerators, as each case above returns.
    throw std::out_of_range("status");
}

}  // namespace

Routines::StepRoutinePtr ImmediateGraphAnim::Play() {
    std::shared_ptr<GraphAnim> self = shared_from_this();
    return Routines::MakeStepRoutine([self] { return CompleteAtOnce(self); });
}

// The execution is a static function, so the graph keeps no pointer back to this controller.
AnimationGraphController::AnimationGraphController() : _animationsGraph(AnimationsGraph::Create()) {
    _animationsGraph->SetNodeExecution(&AnimationGraphController::ExecuteNode);
}

void AnimationGraphController::Initialize(const std::shared_ptr<IGraphViewContext>& viewManager) {
    _animationsGraph->Initialize(viewManager);
}

std::shared_ptr<GraphAnimationBuilder> AnimationGraphController::GetBuilder() const {
    return GraphAnimationBuilder::Create(_animationsGraph);
}

void AnimationGraphController::AddAnimation(const std::string& nodeName,
                                            const std::shared_ptr<GraphAnim>& animation,
                                            const GraphAnimCallbacks& callbacks) {
    auto builder = GetBuilder();
    try {
        builder->Add(nodeName, animation, callbacks);
    } catch (...) {
        builder->Dispose();
        throw;
    }
    builder->Dispose();
}

void AnimationGraphController::ExecuteNode(const GraphNodePtr& node) {
    // The result comes once, at once or when created views arrive; a setup that throws (a
    // missing model or view no flag allows) takes the Failed path, so the node still completes.
    auto answered = std::make_shared<bool>(false);
    // Setup may call this after ExecuteNode has returned, so the flag sits on the heap and is
    // shared by every copy of the callback.
    auto answer = [node, answered](Result result) {
        if (std::exchange(*answered, true)) return;
        OnSetup(node, result);
    };
    auto context = node->ViewManager();
    if (!context) {
        answer(Result::Failed);
        return;
    }
    try {
        GraphAnimationInjector::Setup(node->Settings().Animation(), context, answer);
    } catch (const std::exception& e) {
        // The node has had its result already, so the failure goes up instead of becoming a second
        // answer.
        if (*answered) throw;
        Engine::Log::Exception("[AnimationsGraph] Setup failed", e);
        answer(Result::Failed);
    }
}

}  // namespace Game::CoreKernel::AnimationsGraph
