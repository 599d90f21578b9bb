/*
 * Checks how a GraphAnimationBuilder turns additions into a playing order. Tests take a builder
 * from the fixture's controller, add Step animations, queues, groups, fences or barriers, and
 * commit them with Dispose, which already starts whatever has nothing to wait for. The loop is
 * then stepped by hand, and the start and end lines in the shared journal are compared with the
 * expected order. Steps on the same target object take turns in list order, while steps on
 * different objects overlap unless a queue, barrier, fence or sequential option holds them apart.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Common/Base/ArgumentException.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/RoutineRunner.h"
#include "Game/CoreKernel/AnimationsGraph/Builder/GraphAnimationBuilder.h"
#include "Game/CoreKernel/AnimationsGraph/Graph/AnimationGraphController.h"
#include "Game/CoreKernel/AnimationsGraph/Testing/RunnerGraphHost.h"

namespace {

using namespace Game::CoreKernel::AnimationsGraph;
using Lines = std::vector<std::string>;
using Options = GraphAnimBuilderOptions;

struct Cell : IGraphModel {
    int ID() const override { return 5; }
};
class CellView : public ObjectView<Cell> {};

// Plays `frames` frames (0: completes at once) on its target; journals "<name>:start" and "<name>:end".
struct Step final : GraphAnim {
    Step(std::shared_ptr<Lines> journal, std::shared_ptr<int> target, int frames)
        : Target(std::move(target)), _frames(frames) {
        // The handlers share ownership of the journal, so it stays valid for as long as a step can
        // still fire them. The name is read when the event fires, because it is passed to Add only
        // after the step has been constructed.
        OnStart.Add(
            [journal](const std::shared_ptr<GraphAnim>& a) { journal->push_back(a->Name + ":start"); });
        OnEnd.Add(
            [journal](const std::shared_ptr<GraphAnim>& a, bool) { journal->push_back(a->Name + ":end"); });
    }
    std::shared_ptr<int> Target;
    Routines::StepRoutinePtr Play() override { return WaitForFrames(_frames); }
    void CompleteImmediately() override {}
    static void Describe(GraphAnimFields<Step>& f) {
        // Target is the one object a step refers to. Without AllowConcurrent, two steps on one
        // target take turns; AllowNull permits a step tied to no object, such as t2 further down.
        f.Ref("Target", &Step::Target, LayoutRef(LayoutRefFlags::AllowNull, 0.f));
    }

private:
    int _frames;
};

class Host final : public Testing::RunnerGraphHost {
public:
    using RunnerGraphHost::RunnerGraphHost;

protected:
    std::shared_ptr<GraphObjectView> MakeView() override {
        return Engine::Scene::GameObject::Create("cell")->AddComponent<CellView>();
    }
};

class GraphAnimationBuilderTest : public ::testing::Test {
protected:
    // Runs once, before the first fixture is constructed, because the cache is shared by the whole
    // suite and not owned by a controller.
    static void SetUpTestSuite() {
        AnimationModule module;
        module.Add<Step>("Step");
        GraphAnimationInjector::InitializeAnimationCache(module);
    }
    GraphAnimationBuilderTest() { controller.Initialize(host); }
    // The destructor body runs before the members are destroyed, so the scene is reset while the
    // loop, controller and host still exist.
    ~GraphAnimationBuilderTest() override { Engine::Scene::SceneManager::Instance().Reset(); }

    std::shared_ptr<Step> Anim(const std::shared_ptr<int>& target, int frames = 1) {
        return std::make_shared<Step>(journal, target, frames);
    }
    const std::shared_ptr<AnimationsGraph>& graph() { return controller.GetAnimationsGraph(); }
    void Frames(int n) { loop.StepFrames(n, 0.1f); }

    // Declaration order matters here: host is built from controller and so has to follow it.
    // Destruction runs in reverse, so the fixture lets go of its host before the controller, and
    // the loop goes last.
    Engine::Runtime::TestLoop loop;
    AnimationGraphController controller;
    std::shared_ptr<Host> host = std::make_shared<Host>(controller);
    std::shared_ptr<Lines> journal = std::make_shared<Lines>();
    std::shared_ptr<int> o1 = std::make_shared<int>(1);
    std::shared_ptr<int> o2 = std::make_shared<int>(2);
};

TEST_F(GraphAnimationBuilderTest, QueuesPlayStageAfterStageAndGroupsSideBySide) {
    auto o3 = std::make_shared<int>(3);
    auto builder = controller.GetBuilder();
    auto queue = builder->AddQueue("queue");
    queue->Enqueue("A", Anim(o1));
    queue->Enqueue("B", Anim(o2));
    auto group = builder->AddGroup("group");
    group->Add("C", Anim(o3));
    group->Add("D", Anim(o3));
    group->Add("E", Anim(std::make_shared<int>(4)));
    // Dispose commits the builder; the first three starts are journaled inside this call, before
    // any frame is stepped.
    builder->Dispose();
    // B follows A although they share no object; in the group C and E play together, D after C.
    EXPECT_EQ(*journal, (Lines{"A:start", "C:start", "E:start"}));
    // One frame finishes all three one-frame steps, and each successor starts in that same frame,
    // right after the end it waited for: B after A, D after C.
    Frames(1);
    EXPECT_EQ(*journal,
              (Lines{"A:start", "C:start", "E:start", "A:end", "B:start", "C:end", "D:start", "E:end"}));
    Frames(1);
    EXPECT_TRUE(graph()->IsEmpty());
}

TEST_F(GraphAnimationBuilderTest, EmptyAdditionsAddNothing) {
    auto builder = controller.GetBuilder();
    auto queue = builder->AddQueue("queue");
    // A zero delay, an empty function and a fence list of nothing but nulls each give back null
    // instead of a node.
    EXPECT_EQ(queue->EnqueueDelay(0.f), nullptr);
    EXPECT_EQ(queue->EnqueueFramesDelay(0), nullptr);
    EXPECT_EQ(queue->EnqueueAction("act", std::function<void()>{}), nullptr);
    EXPECT_EQ(builder->AddFences({nullptr, nullptr}), nullptr);
    builder->Add("A", Anim(o1));
    builder->AddBarrier();
    // The second barrier in a row opens no further generation: A and B end up in two, not three. B
    // uses another object than A, so the barrier alone keeps it waiting.
    builder->AddBarrier();
    builder->Add("B", Anim(o2));
    builder->Dispose();
    EXPECT_EQ(graph()->Generations(), 2u);
    EXPECT_TRUE(graph()->IsGlobalLocked());
    EXPECT_EQ(*journal, Lines{"A:start"});

    // A committed builder ignores additions.
    EXPECT_EQ(builder->Add("late", Anim(o1)), nullptr);
    EXPECT_EQ(builder->AddGroup("late"), nullptr);
    // A repeated Dispose does no harm: the final journal still shows A and B once each.
    builder->Dispose();
    Frames(3);
    EXPECT_EQ(*journal, (Lines{"A:start", "A:end", "B:start", "B:end"}));
}

TEST_F(GraphAnimationBuilderTest, QueuedDelaysAndActionsWaitTheirTurn) {
    auto builder = controller.GetBuilder();
    auto queue = builder->AddQueue("queue");
    queue->Enqueue("A", Anim(o1, 0));
    // With frames of 0.125 s this delay lasts exactly two of them, and both numbers are exact in
    // binary, so no rounding can add a third.
    queue->EnqueueDelay(0.25f);
    std::shared_ptr<IGraphViewContext> seen;
    queue->EnqueueAction("act", [&](const std::shared_ptr<IGraphViewContext>& c) { seen = c; });
    queue->EnqueueFramesDelay(2);
    queue->Enqueue("B", Anim(o2, 0));
    builder->Dispose();
    EXPECT_EQ(*journal, (Lines{"A:start", "A:end"}));
    // Frames one and two use up the delay and the action runs with the host as its context. Frames
    // three and four are the two-frame delay, so B, which needs no frame itself, starts and ends
    // in the fourth.
    loop.StepFrames(2, 0.125f);
    EXPECT_EQ(seen, host);
    EXPECT_EQ(journal->size(), 2u);
    loop.StepFrames(1, 0.125f);
    EXPECT_EQ(journal->size(), 2u);
    loop.StepFrames(1, 0.125f);
    EXPECT_EQ(*journal, (Lines{"A:start", "A:end", "B:start", "B:end"}));
}

TEST_F(GraphAnimationBuilderTest, InsertionsLandNextToTheirAnchor) {
    auto builder = controller.GetBuilder();
    builder->Add("A", Anim(o1));
    EXPECT_TRUE(builder->AddAfter("A", "After", Anim(o2), Options::SequentialPlaying));
    // Both insertions land directly behind A, so the later one comes first and the list reads A,
    // Beside, After. Were it the other way round, Beside would have to wait for After, since they
    // share o2.
    EXPECT_TRUE(builder->AddAfter("A", "Beside", Anim(o2)));
    EXPECT_FALSE(builder->Replace("missing", Anim(o2)));
    builder->Dispose();
    // Beside runs with A (other object); After waits for A's end.
    EXPECT_EQ(*journal, (Lines{"A:start", "Beside:start"}));
    Frames(1);
    EXPECT_EQ(*journal, (Lines{"A:start", "Beside:start", "A:end", "Beside:end", "After:start"}));
}

TEST_F(GraphAnimationBuilderTest, LateInsertionsWaitForTheirAnchorOrFallBack) {
    Engine::Log::LogCapture log;
    auto builder = controller.GetBuilder();
    builder->Add("A", Anim(o2));
    // An anchor that exists already does not count; the next one of that name does.
    EXPECT_TRUE(builder->AddBefore("A", "N", Anim(o1), Options::LateInsertion));
    EXPECT_TRUE(builder->AddBefore("Never", "M", Anim(o1), Options::LateInsertion));
    auto queue = builder->AddQueue("queue");
    queue->Enqueue("A", Anim(o1));
    builder->Dispose();
    EXPECT_EQ(
        log.Texts(Engine::Log::Level::Warning),
        Lines{"Late insertion of IGraphAnimBuilderNode \"M\" to position of \"Never\" failed! Using fallback "
              "insertion position..."});
    // M (its fallback) and N (right before the queued A) share o1 with that A, in list order.
    EXPECT_EQ(*journal, (Lines{"A:start", "M:start"}));
    // M and the first A end in frame one and let N start, N ends in frame two and lets the queued
    // A start, and that A ends in frame three.
    Frames(3);
    EXPECT_EQ(*journal,
              (Lines{"A:start", "M:start", "A:end", "M:end", "N:start", "N:end", "A:start", "A:end"}));
}

TEST_F(GraphAnimationBuilderTest, RefusesBadArguments) {
    auto builder = controller.GetBuilder();
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    // Nothing named A has been added to this builder, yet equal names are refused with an
    // exception and not reported as a missing anchor.
    std::vector<Case> cases{
        {[&] { builder->AddBefore("A", "A", Anim(o1)); },
         "Arguments previousName and name must be different!"},
        {[&] { builder->AddAfter("A", "A", Anim(o1)); }, "Arguments nextName and name must be different!"},
        {[&] { builder->AddGroupBefore("A", "A"); }, "Arguments nextName and groupName must be different!"},
        {[&] { builder->AddQueueAfter("A", "A"); },
         "Arguments previousName and queueName must be different!"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // ADD_FAILURE does not leave the test, so the remaining cases are still tried after
            // one that fails to throw.
            ADD_FAILURE() << c.message;
        } catch (const Core::Common::ArgumentException& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
    try {
        builder->AddBefore("", "A", Anim(o1));
        FAIL();
    } catch (const Core::Common::ArgumentException& e) {
        EXPECT_EQ(e.ParamName(), "previousName");
    }
    EXPECT_THROW(builder->Add("A", nullptr), Core::Common::ArgumentNullException);
    EXPECT_THROW(builder->AddViewEvent<CellView>("v", nullptr, {}), Core::Common::ArgumentNullException);
}

TEST_F(GraphAnimationBuilderTest, FencesBlockersAndViewEventsOrderAroundTheirObjects) {
    auto builder = controller.GetBuilder();
    builder->Add("A", Anim(o1));
    builder->Add("B", Anim(o2, 2));
    int fenced = 0;
    // The fence skips the null and waits for both objects. C uses only o1, free after one frame,
    // but it comes behind the fence and so also waits for B's two frames on o2.
    builder->AddFences({o1, nullptr, o2}, [&] { ++fenced; });
    builder->Add("C", Anim(o1));
    // Keeps the graph globally locked until the work queued before it on o2 is done; C may still
    // be playing when the lock goes.
    builder->AddUserActionBlocker({o2, nullptr});
    auto cell = std::make_shared<Cell>();
    std::shared_ptr<CellView> shown;
    builder->AddViewEvent<Cell, CellView>(
        "show", cell, [&](const std::shared_ptr<Cell>&, const std::shared_ptr<CellView>& v) { shown = v; });
    builder->Dispose();
    EXPECT_EQ(fenced, 0);
    EXPECT_NE(shown, nullptr);  // no earlier animation on the cell: shown at once, its view created
    EXPECT_TRUE(graph()->IsGlobalLocked());
    Frames(1);
    EXPECT_EQ(fenced, 0);
    Frames(1);
    // B ended: the fence, then C and the blocker pass.
    EXPECT_EQ(fenced, 1);
    EXPECT_EQ(journal->back(), "C:start");
    EXPECT_FALSE(graph()->IsGlobalLocked());
}

TEST_F(GraphAnimationBuilderTest, ImmediateAnimationsCompleteInsideTheirCommit) {
    // Ten immediate animations on shared objects, behind a barrier and around fences.
    auto builder = controller.GetBuilder();
    auto queue = builder->AddQueue("queue");
    queue->Enqueue("q1", Anim(o1, 0));
    queue->EnqueueFences({o1, o2});
    queue->Enqueue("q2", Anim(o2, 0));
    builder->Add("t1", Anim(o1, 0));
    builder->AddFences({o1});
    builder->AddBarrier();
    auto group = builder->AddGroup("group");
    group->Add("g1", Anim(o1, 0));
    group->Add("g2", Anim(o2, 0));
    group->AddUserActionBlocker({o1, o2});
    // The insertion is made on the builder although its anchor g2 was added through the group.
    builder->AddBefore("g2", "before", Anim(o2, 0), Options::SequentialPlaying);
    builder->Add("t2", Anim(nullptr, 0));
    std::weak_ptr<GraphAnimationBuilder> watched = builder;
    // The callback drops the test's own reference to the builder while the commit is still
    // running.
    builder->Add("last", Anim(o2, 0), GraphAnimCallbacks::Plain([&] { builder.reset(); }));
    // The temporary from lock() keeps the builder alive until Dispose returns. Once it is gone the
    // weak pointer must have expired, which shows that nothing in the graph still holds the
    // builder.
    watched.lock()->Dispose();
    // Eight journaled animations besides the fences and blockers, each started and ended.
    EXPECT_EQ(journal->size(), 16u);
    EXPECT_EQ(std::count_if(journal->begin(), journal->end(),
                            [](const std::string& line) { return line.ends_with(":end"); }),
              8);
    EXPECT_TRUE(graph()->IsEmpty());
    EXPECT_FALSE(graph()->IsLockedAny());
    EXPECT_FALSE(graph()->IsGlobalLocked());
    EXPECT_TRUE(watched.expired());
}

TEST_F(GraphAnimationBuilderTest, AddAnimationCommitsAtOnce) {
    // No builder and no Dispose are needed on this path: the step has started and ended when the
    // call returns.
    controller.AddAnimation("solo", Anim(o1, 0));
    EXPECT_EQ(*journal, (Lines{"solo:start", "solo:end"}));
    EXPECT_THROW(controller.AddAnimation("", Anim(o1, 0)), Core::Common::ArgumentException);
    EXPECT_TRUE(graph()->IsEmpty());
}

}  // namespace
