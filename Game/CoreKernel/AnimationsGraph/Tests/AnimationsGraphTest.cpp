/*
 * Checks how an animation graph orders, delays, locks and releases its nodes. The fixture replaces
 * node execution with a callback that records the name of each started node, so no animation is
 * played and a node stays running until it is completed by hand. Tests add nodes and compare the
 * recorded order, which makes the order of the Add calls part of what is expected. Nodes depend on
 * each other through the objects they name, through sync objects and through barriers.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Core/Common/Base/ArgumentNullException.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/Time.h"
#include "Game/CoreKernel/AnimationsGraph/Graph/AnimationsGraph.h"
#include "Game/CoreKernel/AnimationsGraph/Routines/StepCoroutine.h"

namespace {

using namespace Game::CoreKernel::AnimationsGraph;
using Reference = GraphAnimationSettings::Reference;
using Status = GraphAnimationNode::AnimationStatus;

// Supplies just a name. Play may return null because the fixture's callback records the start and
// does not run the animation.
class NamedAnim final : public GraphAnim {
public:
    explicit NamedAnim(std::string name) { Name = std::move(name); }
    Routines::StepRoutinePtr Play() override { return nullptr; }
    void CompleteImmediately() override {}
};

// Makes a fresh key. The graph tells objects apart by pointer, so two keys that both hold 0 are
// still different objects.
GraphObject Object() {
    return std::make_shared<int>(0);
}

class AnimationsGraphTest : public ::testing::Test {
protected:
    AnimationsGraphTest() {
        graph->SetNodeExecution([this](const GraphNodePtr& node) {
            started.push_back(node->Name());
            // Completing here re-enters the graph from inside its own start call.
            if (immediate) node->Complete();
        });
    }

    // A node with nothing ahead of it can start inside CreateNode, so its name may already be in
    // `started` when this returns. `set` and `wait` list the sync objects the node signals and
    // waits for.
    GraphNodePtr Add(const std::string& name, GraphAnimationSettings::References references,
                     std::vector<GraphObject> set = {}, std::vector<GraphObject> wait = {},
                     bool blockAll = false) {
        auto settings = std::make_shared<GraphAnimationSettings>(
            std::move(references), std::move(set), std::move(wait), std::make_shared<NamedAnim>(name));
        return graph->CreateNode(settings, blockAll);
    }

    // Declared before the graph, so the clock exists first and outlives it.
    Engine::Runtime::TestLoop loop;
    std::shared_ptr<AnimationsGraph> graph = AnimationsGraph::Create();
    std::vector<std::string> started;
    bool immediate = false;
    GraphObject o = Object();
    GraphObject p = Object();
};

using Names = std::vector<std::string>;

// Neighbouring concurrent references to one object form a group, and a group waits for the whole
// group before it. On p the groups are F, then C1 with C2, then C3.
TEST_F(AnimationsGraphTest, NodesOnOneObjectPlayInOrderOrSideBySide) {
    auto a = Add("A", {{o, {}}});
    auto b = Add("B", {{o, {}}});
    auto free = Add("F", {{p, {}}});
    EXPECT_EQ(started, (Names{"A", "F"}));
    a->Complete();
    EXPECT_EQ(started, (Names{"A", "F", "B"}));

    started.clear();
    // The third value marks the reference as concurrent. The first would make it wait for a start,
    // and the second is a delay in seconds.
    Reference concurrent{false, 0.f, true, false};
    auto c1 = Add("C1", {{p, concurrent}});
    auto c2 = Add("C2", {{p, concurrent}});
    auto c3 = Add("C3", {{p, {}}});
    // C1 and C2 wait for F (the group before theirs); C3 for both of them.
    EXPECT_TRUE(started.empty());
    free->Complete();
    EXPECT_EQ(started, (Names{"C1", "C2"}));
    c1->Complete();
    EXPECT_EQ(started.size(), 2u);
    c2->Complete();
    EXPECT_EQ(started.back(), "C3");
    EXPECT_EQ(c3->Status(), Status::Started);
}

// B can finish while A still runs, so the end of B does not prove that A is done. C therefore
// depends on both; a link to B alone would start it too early.
TEST_F(AnimationsGraphTest, WaitingForAStartChainsToTheEndOfOlderNodes) {
    auto first = Add("P", {{o, {}}});
    auto a = Add("A", {{o, {}}});
    auto b = Add("B", {{o, {true, 0.f, false, false}}});
    auto c = Add("C", {{o, {}}});
    first->Complete();
    EXPECT_EQ(started, (Names{"P", "A"}));
    // B waits for A's animation to start, not for its end.
    a->ReleaseStartChildren();
    EXPECT_EQ(started, (Names{"P", "A", "B"}));
    b->Complete();
    EXPECT_EQ(c->Status(), Status::NotStarted);
    a->Complete();
    EXPECT_EQ(started.back(), "C");
}

// The sign of Time carries meaning: a negative value is a delay whose countdown has not begun, a
// positive one is the clock time at which it runs out.
TEST_F(AnimationsGraphTest, DelaysRunFromCreationOrFromThePredecessorsEnd) {
    loop.Step(1.f);
    auto a = Add("A", {{o, {false, 0.5f, false, false}}});
    ASSERT_EQ(a->Delays().size(), 1u);
    // Nothing is ahead of A, so its countdown begins at creation: 1.0 on the clock plus 0.5 gives
    // 1.5.
    EXPECT_DOUBLE_EQ(a->Delays()[0].second.Time, 1.5);

    auto b = Add("B", {{o, {false, 0.5f, false, false}}, {p, {false, 0.25f, false, false}}});
    EXPECT_LT(b->Delays()[0].second.Time, 0.0);
    loop.Step(1.f);
    a->Complete();
    // A ended at clock 2.0, so the half second on o now runs out at 2.5.
    EXPECT_DOUBLE_EQ(b->Delays()[0].second.Time, 2.5);
    // Nothing before B named p: that countdown never started and holds nothing back.
    EXPECT_DOUBLE_EQ(b->Delays()[1].second.Time, -0.25);
    // B counts as started at 2.0 although its delay on o runs to 2.5; the status does not wait for
    // the delay.
    EXPECT_EQ(b->Status(), Status::Started);

    // A node that names an object twice keeps the longer delay.
    auto twice = Add("T", {{p, {false, 0.25f, true, false}}, {p, {false, 0.75f, true, false}}});
    ASSERT_EQ(twice->Delays().size(), 1u);
    // B still holds p, so the countdown is pending and the longer delay shows negated.
    EXPECT_DOUBLE_EQ(twice->Delays()[0].second.Time, -0.75);
}

// A barrier opens a new generation only behind one that has nodes, so the first call and the
// second of the pair add none. Later generations wait for earlier ones even with no object in
// common.
TEST_F(AnimationsGraphTest, BarriersHoldLaterGenerationsAndLockEverything) {
    graph->CreateBarrier();
    EXPECT_EQ(graph->Generations(), 0u);
    auto a = Add("A", {{o, {}}});
    graph->CreateBarrier();
    graph->CreateBarrier();
    EXPECT_EQ(graph->Generations(), 2u);
    auto b = Add("B", {{p, {false, 0.5f, false, false}}});
    EXPECT_EQ(started, Names{"A"});
    EXPECT_TRUE(graph->IsGlobalLocked());
    // A names o alone, yet p is locked too, because a pending barrier locks more than the objects
    // in use.
    EXPECT_TRUE(graph->IsLocked(p));
    EXPECT_FALSE(graph->IsLocked(nullptr));
    a->Complete();
    EXPECT_EQ(started, (Names{"A", "B"}));
    EXPECT_LT(b->Delays()[0].second.Time, 0.0);
    EXPECT_FALSE(graph->IsGlobalLocked());
    EXPECT_TRUE(graph->IsLocked(p));
    EXPECT_FALSE(graph->IsLocked(o));
    b->Complete();
    EXPECT_FALSE(graph->IsLockedAny());
    EXPECT_TRUE(graph->IsEmpty());
}

// The fourth value keeps a reference from locking its object, while blockAll locks even objects
// the node does not name.
TEST_F(AnimationsGraphTest, LocksFollowTheBlockingFlags) {
    auto quiet = Add("Q", {{o, {false, 0.f, false, true}}});
    EXPECT_FALSE(graph->IsLocked(o));
    EXPECT_FALSE(graph->IsLockedAny());
    auto all = Add("All", {}, {}, {}, true);
    EXPECT_TRUE(graph->IsGlobalLocked());
    EXPECT_TRUE(graph->IsLocked(p));
    EXPECT_FALSE(graph->IsLocked(nullptr));
    all->Complete();
    quiet->Complete();
    EXPECT_FALSE(graph->IsGlobalLocked());
    EXPECT_FALSE(graph->IsLockedAny());
}

// A sync object holds a node back while an earlier node that sets it is unfinished. One that no
// node sets, such as `unused`, adds no dependency.
TEST_F(AnimationsGraphTest, SyncObjectsLinkNodesOfOneGeneration) {
    GraphObject sync = Object();
    GraphObject unused = Object();
    auto setter = Add("S", {{o, {}}}, {sync});
    Add("W", {{p, {}}}, {}, {sync, unused});
    // Setting and waiting on one object does not make a node wait for itself.
    auto both = Add("Both", {}, {sync}, {sync});
    auto free = Add("F", {});
    EXPECT_EQ(started, (Names{"S", "F"}));
    EXPECT_EQ(both->Status(), Status::NotStarted);
    setter->Complete();
    EXPECT_EQ(started, (Names{"S", "F", "W", "Both"}));
}

TEST_F(AnimationsGraphTest, RefusesWhatIsMissing) {
    EXPECT_THROW(graph->CreateNode(nullptr, false), Core::Common::ArgumentNullException);
    try {
        GraphAnimationSettings settings({}, {}, {}, nullptr);
        FAIL();
    } catch (const Core::Common::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "animation");
    }
    auto settings = std::make_shared<GraphAnimationSettings>(
        GraphAnimationSettings::References{{o, {}}}, std::vector<GraphObject>{}, std::vector<GraphObject>{},
        std::make_shared<NamedAnim>("Fly"));
    EXPECT_EQ(settings->ToString(), "Fly (refs: 1)");
    // Its generation pointer is empty, so the graph has nowhere to release it from.
    auto stray =
        std::make_shared<GraphAnimationNode>(settings, graph, std::weak_ptr<GraphAnimationNode::Generation>(),
                                             std::weak_ptr<IGraphViewContext>(), false);
    EXPECT_EQ(stray->ToString(), "[Node] Fly (refs: 1)");
    try {
        graph->ReleaseNode(stray);
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Release unknown GraphAnimationNode (Fly)");
    }
    // The node shares these settings, so the cleared name is seen through it.
    settings->Animation()->Name.clear();
    EXPECT_THROW(static_cast<void>(stray->Name()), std::logic_error);
}

TEST_F(AnimationsGraphTest, NodesCompletingInsideTheirStartLeaveAnEmptyUnlockedGraph) {
    immediate = true;
    GraphObject sync = Object();
    graph->BeginEditing();
    Add("A", {{o, {}}, {p, {}}}, {sync});
    Add("B", {{o, {false, 0.f, true, false}}});
    Add("C", {{o, {false, 0.f, true, false}}, {p, {true, 0.f, false, false}}}, {}, {sync});
    graph->CreateBarrier();
    Add("D", {{p, {}}}, {}, {}, true);
    Add("E", {});
    graph->CreateBarrier();
    Add("F", {{o, {}}, {p, {}}}, {sync}, {sync});
    graph->EndEditing();
    EXPECT_EQ(started, (Names{"A", "B", "C", "D", "E", "F"}));
    EXPECT_TRUE(graph->IsEmpty());
    // Two barriers split the nodes into three generations; the finished ones are gone and one
    // empty generation remains.
    EXPECT_EQ(graph->Generations(), 1u);
    EXPECT_FALSE(graph->IsLockedAny());
    EXPECT_FALSE(graph->IsGlobalLocked());
}

TEST_F(AnimationsGraphTest, AStartMayDropTheGraphItself) {
    // The host's pointer is the graph's only owner; a node's start drops it mid-switch.
    auto a = Add("A", {{o, {}}});
    Add("B", {{o, {}}});
    Add("C", {{o, {false, 0.f, true, false}}});
    std::weak_ptr<AnimationsGraph> watched = graph;
    // Replaced after A has started, so A was recorded by the fixture's callback and B is the first
    // node to drop the graph.
    graph->SetNodeExecution([this](const GraphNodePtr& node) {
        started.push_back(node->Name());
        graph.reset();
    });
    a->Complete();
    // C is in B's group and would start next. The switch has to stop after B, and nothing may keep
    // the graph alive once Complete returns.
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(started, (Names{"A", "B"}));
}

}  // namespace
