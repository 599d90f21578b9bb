/*
 * Runs animation nodes through a real graph controller and compares what they journal with the
 * expected order of starts, ends and aborts. The suite registers its animation types once, then
 * each test passes animations through Add, which hooks them to one shared journal and creates
 * their nodes. Time moves only when a test steps the loop, so whatever happens before that happens
 * inside node creation. The cases cover immediate completion, setups that are skipped or fail,
 * start delays, the time limit and nested routines.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/RoutineRunner.h"
#include "Game/CoreKernel/AnimationsGraph/Graph/AnimationGraphController.h"
#include "Game/CoreKernel/AnimationsGraph/Graph/ImmediateGraphAnim.h"
#include "Game/CoreKernel/AnimationsGraph/Injection/GraphAnimationInjector.h"
#include "Game/CoreKernel/AnimationsGraph/Routines/StepCoroutine.h"
#include "Game/CoreKernel/AnimationsGraph/Testing/RunnerGraphHost.h"

namespace {

using namespace Game::CoreKernel::AnimationsGraph;

struct Tile : IGraphModel {
    int ID() const override { return 3; }
};
class TileView : public ObjectView<Tile> {};

// Journals its life as "<name>:start", "<name>:end" or "<name>:abort".
template <class Base>
struct Journaled : Base {
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
    // Copies the journal pointer as it is at this moment, so a journal assigned afterwards would
    // receive nothing. The handlers hold the journal rather than the animation, which avoids an
    // ownership cycle.
    void Watch() {
        auto j = journal;
        this->OnStart.Add([j](const std::shared_ptr<GraphAnim>& a) { j->push_back(a->Name + ":start"); });
        this->OnEnd.Add([j](const std::shared_ptr<GraphAnim>& a, bool aborted) {
            j->push_back(a->Name + (aborted ? ":abort" : ":end"));
        });
    }
};

// Has no start delay, so on a free target it starts and completes while its node is being created.
struct Flash final : Journaled<ImmediateGraphAnim> {
    std::shared_ptr<int> Target;
    int completed = 0;
    void CompleteImmediately() override { ++completed; }
    static void Describe(GraphAnimFields<Flash>& f) {
        f.Ref("Target", &Flash::Target, LayoutRef(LayoutRefFlags::AllowNull, 0.f));
    }
};

// Plays the routine it is given (for ever without one).
struct Walk final : Journaled<GraphAnim> {
    std::shared_ptr<int> Target;
    // Called when the animation is played, not when it is built. Left empty, it gives a routine
    // that yields for ever, and only an abort ends that animation.
    std::function<Routines::StepRoutinePtr()> play;
    Routines::StepRoutinePtr Play() override {
        if (play) return play();
        return Routines::MakeStepRoutine([]() -> Routines::StepCoroutine {
            while (true) co_yield Routines::Next;
        });
    }
    void CompleteImmediately() override {}
    // The 0.5 is the start delay in seconds that the tests below count frames against.
    static void Describe(GraphAnimFields<Walk>& f) { f.Ref("Target", &Walk::Target, LayoutRef(0.5f)); }
};

// A tile's view: skipped without one, or required.
template <int F>
struct TileFlash final : Journaled<ImmediateGraphAnim> {
    std::shared_ptr<Tile> Model;
    std::shared_ptr<TileView> View;
    void CompleteImmediately() override {}
    static void Describe(GraphAnimFields<TileFlash>& f) {
        f.Ref("Model", &TileFlash::Model)
            .View("View", &TileFlash::View, {"Model", static_cast<LayoutInjectViewFlags>(F)});
    }
};
using SkippedFlash = TileFlash<4>;
using RequiredFlash = TileFlash<0>;

using Host = Testing::RunnerGraphHost;

class NodeExecutionTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The types have to be known before Add asks the
    // injector for settings.
    static void SetUpTestSuite() {
        AnimationModule module;
        module.Add<Flash>("Flash")
            .Add<Walk>("Walk")
            .Add<SkippedFlash>("SkippedFlash")
            .Add<RequiredFlash>("RequiredFlash");
        GraphAnimationInjector::InitializeAnimationCache(module);
    }
    NodeExecutionTest() { controller.Initialize(host); }
    ~NodeExecutionTest() override { Engine::Scene::SceneManager::Instance().Reset(); }

    // The shared journal must be in place before Watch copies it, and the handlers before the node
    // is created, because an immediate animation starts and ends inside CreateNode.
    template <class A>
    GraphNodePtr Add(const std::shared_ptr<A>& anim, const std::string& name) {
        anim->journal = journal;
        anim->Watch();
        return graph()->CreateNode(GraphAnimationInjector::CreateSettings(anim, name, {}, {}), false);
    }
    const std::shared_ptr<AnimationsGraph>& graph() { return controller.GetAnimationsGraph(); }

    // The order of these members matters: the host is built from the controller, so the controller
    // comes first. The loop is declared before both and so outlives them.
    Engine::Runtime::TestLoop loop;
    AnimationGraphController controller;
    std::shared_ptr<Host> host = std::make_shared<Host>(controller);
    std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
    std::shared_ptr<int> tile = std::make_shared<int>(0);
};

using Lines = std::vector<std::string>;

TEST_F(NodeExecutionTest, AnImmediateAnimationCompletesInsideItsCreation) {
    auto flash = std::make_shared<Flash>();
    flash->Target = tile;
    auto node = Add(flash, "flash");
    EXPECT_EQ(node->Status(), GraphAnimationNode::AnimationStatus::Completed);
    EXPECT_EQ(flash->completed, 1);
    EXPECT_EQ(*journal, (Lines{"flash:start", "flash:end"}));
    EXPECT_TRUE(graph()->IsEmpty());
    // Completion must also give back the locks, or a later node on the same target could not
    // start.
    EXPECT_FALSE(graph()->IsLockedAny());
}

TEST_F(NodeExecutionTest, SkippedAndFailedSetupsCompleteWithoutPlaying) {
    Engine::Log::LogCapture log;
    auto skipped = std::make_shared<SkippedFlash>();
    // No TileView exists for this tile, so the view lookup comes back empty in both halves of the
    // test.
    skipped->Model = std::make_shared<Tile>();
    EXPECT_EQ(Add(skipped, "skipped")->Status(), GraphAnimationNode::AnimationStatus::Completed);
    // A setup that throws (no view and no flag allows it) fails and still completes the node.
    auto required = std::make_shared<RequiredFlash>();
    required->Model = std::make_shared<Tile>();
    auto walk = std::make_shared<Walk>();
    walk->Target = tile;
    EXPECT_EQ(Add(required, "required")->Status(), GraphAnimationNode::AnimationStatus::Completed);
    // Neither animation got as far as its start, so there is no end or abort either.
    EXPECT_TRUE(journal->empty());
    EXPECT_EQ(log.Count("Can't start GraphAnim required"), 1);
    EXPECT_FALSE(graph()->IsLockedAny());
}

TEST_F(NodeExecutionTest, DelaysRunBeforeTheStartAndReleaseWaitersOfTheStart) {
    auto walk = std::make_shared<Walk>();
    walk->Target = tile;
    // Two frames of play after the delay: four steps of 0.125 s reach the start, two more reach
    // the end.
    walk->play = [] { return GraphAnim::WaitForFrames(2); };
    auto node = Add(walk, "walk");
    EXPECT_TRUE(journal->empty());
    loop.StepFrames(4, 0.125f);  // 0.5 s
    EXPECT_EQ(*journal, Lines{"walk:start"});
    loop.StepFrames(2, 0.125f);
    EXPECT_EQ(*journal, (Lines{"walk:start", "walk:end"}));
    EXPECT_EQ(node->Status(), GraphAnimationNode::AnimationStatus::Completed);
    EXPECT_TRUE(graph()->IsEmpty());
}

TEST_F(NodeExecutionTest, AnAnimationPastItsLimitIsAbortedAndTheNextNodeStarts) {
    Engine::Log::LogCapture log;
    auto endless = std::make_shared<Walk>();
    endless->Target = tile;
    Add(endless, "endless");
    auto flash = std::make_shared<Flash>();
    flash->Target = tile;
    // Both animations hold the same tile, so this one has to wait although it has no delay of its
    // own.
    Add(flash, "after");
    // In steps of 0.25 s that is 2 for the delay, 40 for the limit and 1 beyond it.
    loop.StepFrames(43, 0.25f);  // 0.5 s of delay, then 10 s, then one step past the limit
    EXPECT_EQ(log.Count("Node endless Aborted"), 1);
    EXPECT_EQ(log.Count("Animation timeout! AnimationType: Walk, timeLimit: 10.00sec"), 1);
    // The abort comes before the next start: the target is released first, then taken again.
    EXPECT_EQ(*journal, (Lines{"endless:start", "endless:abort", "after:start", "after:end"}));
    EXPECT_TRUE(graph()->IsEmpty());
}

TEST_F(NodeExecutionTest, NestedRoutinesRunToTheirEndAndPlainValuesGoOn) {
    auto walk = std::make_shared<Walk>();
    walk->Target = tile;
    auto frames = std::make_shared<Lines>();
    walk->play = [frames] {
        return Routines::MakeStepRoutine([frames]() -> Routines::StepCoroutine {
            auto mark = [frames](const char* what) {
                frames->push_back(std::string(what) + "@" +
                                  std::to_string(Engine::Runtime::Time::FrameCount()));
            };
            mark("first");
            co_yield GraphAnim::WaitForFrames(2);
            mark("after nested");
            // A number is not a wait. The routine goes on in the same frame, which is why the last
            // two marks share frame 7.
            co_yield 1.f;
            mark("after value");
        });
    };
    Add(walk, "walk");
    loop.StepFrames(10, 0.125f);
    // The delay ends on frame 4; the nested wait takes its first step on frame 5 and ends on 7,
    // where the animation goes on.
    EXPECT_EQ(*frames, (Lines{"first@4", "after nested@7", "after value@7"}));
    EXPECT_TRUE(graph()->IsEmpty());
}

}  // namespace
