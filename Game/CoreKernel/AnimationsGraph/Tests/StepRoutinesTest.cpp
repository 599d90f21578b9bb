/*
 * Checks the step routines, both run by the engine's runner and stepped by hand. Coroutines note
 * their progress with the frame number, so the expected lists fix the frame of each step as well
 * as the order. The first test goes through the kinds of value a routine can yield, the second
 * wraps an engine routine and compares restarting. The last lets a routine stop its own run from
 * inside a step.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Tasks/RoutineRunner.h"
#include "Game/CoreKernel/AnimationsGraph/Routines/EngineRoutines.h"
#include "Game/CoreKernel/AnimationsGraph/Routines/StepCoroutine.h"

namespace {

namespace Routines = Game::CoreKernel::AnimationsGraph::Routines;
using Routines::MakeStepRoutine;
using Routines::Next;
using Routines::StepCoroutine;
using Routines::StepRoutinePtr;

using Notes = std::shared_ptr<std::vector<std::string>>;

std::string FrameTag(const std::string& text) {
    return text + "@" + std::to_string(Engine::Runtime::Time::FrameCount());
}

// The parameters are taken by value, so they are copied into the coroutine and stay valid between
// steps. With one frame it takes two steps: the first notes the name, the second notes the end.
StepCoroutine Inner(Notes notes, std::string name, int frames) {
    for (int k = 0; k < frames; ++k) {
        notes->push_back(FrameTag(name));
        co_yield Next;
    }
    notes->push_back(FrameTag(name + " end"));
}

class Sequence final : public Routines::IStepRoutineSource {
public:
    explicit Sequence(Notes notes) : _notes(std::move(notes)) {}
    StepRoutinePtr GetRoutine() override {
        // Each call makes a new routine, and the lambda copies the notes, so the routine does not
        // need this object to stay alive.
        return MakeStepRoutine([notes = _notes] { return Inner(notes, "seq", 1); });
    }

private:
    Notes _notes;
};

StepCoroutine Outer(Notes notes) {
    notes->push_back(FrameTag("outer"));
    co_yield MakeStepRoutine([notes] { return Inner(notes, "nested", 1); });
    notes->push_back(FrameTag("outer after nested"));
    co_yield 0.5f;  // a plain value: same frame
    notes->push_back(FrameTag("outer after value"));
    // Converted to the base pointer by hand, so that the yielded value is a routine source and not
    // a pointer to some other type.
    co_yield std::shared_ptr<Routines::IStepRoutineSource>(std::make_shared<Sequence>(notes));
    co_yield MakeStepRoutine([]() -> StepCoroutine {
        co_yield Next;
        throw std::runtime_error("nested broke");
    });
    notes->push_back(FrameTag("outer goes on"));
}

TEST(StepRoutinesTest, TheEngineRunnerRunsEveryYieldKind) {
    Engine::Runtime::TestLoop loop;
    Engine::Log::LogCapture log;
    Engine::Tasks::RoutineRunner runner;
    auto notes = std::make_shared<std::vector<std::string>>();
    bool ended = false;
    // Start takes the first step itself, which is why "outer" is noted on frame 0, before the loop
    // has moved.
    runner.Start(
        Routines::RunOnEngine(MakeStepRoutine([notes] { return Outer(notes); }), [&] { ended = true; }));
    // The bound turns a routine that never ends into a failed check instead of an endless loop.
    for (int k = 0; k < 10 && !ended; ++k) loop.Step(0.1f);
    EXPECT_TRUE(ended);
    // A nested routine takes its first step a frame after its yield; a value goes on at once; a
    // failing nested routine (its second step, frame 6) is dropped and the outer one goes on.
    EXPECT_EQ(*notes,
              (std::vector<std::string>{"outer@0", "nested@1", "nested end@2", "outer after nested@2",
                                        "outer after value@2", "seq@3", "seq end@4", "outer goes on@6"}));
    EXPECT_EQ(log.Count("nested broke"), 1);
}

TEST(StepRoutinesTest, EngineRoutinesAdaptButCannotStartOver) {
    Engine::Runtime::TestLoop loop;
    auto nested = []() -> Engine::Tasks::Routine { co_yield nullptr; };
    // The coroutine reads its captured lambda through this object, so it has to outlive the
    // adapted routine.
    auto engine = [nested]() -> Engine::Tasks::Routine {
        co_yield Engine::Tasks::WaitInstruction::Frames(2);
        co_yield nested();
    };
    Routines::EngineStepRoutine adapted(engine());
    ASSERT_TRUE(adapted.MoveNext());
    EXPECT_EQ(std::get<Engine::Tasks::WaitInstruction>(adapted.Current()).FrameCount(), 2);
    ASSERT_TRUE(adapted.MoveNext());
    // The adapter hands the nested engine routine over as a step routine and does not run it;
    // stepping it is up to the caller.
    auto inner = std::get<StepRoutinePtr>(adapted.Current());
    EXPECT_TRUE(inner->MoveNext());
    EXPECT_FALSE(inner->MoveNext());
    EXPECT_FALSE(adapted.MoveNext());
    // The adapter holds a coroutine that is already under way and has no factory to make another.
    EXPECT_THROW(adapted.Reset(), std::logic_error);

    // Kit coroutines start over from their factory.
    auto notes = std::make_shared<std::vector<std::string>>();
    auto routine = MakeStepRoutine([notes] { return Inner(notes, "a", 1); });
    routine->MoveNext();
    // Without the restart the second step would note "a end@0".
    routine->Reset();
    routine->MoveNext();
    EXPECT_EQ(*notes, (std::vector<std::string>{"a@0", "a@0"}));
}

TEST(StepRoutinesTest, AStepMayEndTheRunThatOwnsItsRoutines) {
    // The run is the only owner of its routines; a step stops the run and drops a neighbour.
    Engine::Runtime::TestLoop loop;
    Engine::Tasks::RoutineRunner runner;
    Engine::Tasks::RoutineHandle handle;
    auto neighbour = std::make_shared<int>(7);
    std::weak_ptr<int> watched = neighbour;
    bool ended = false;
    auto stopper = [&]() -> StepCoroutine {
        // The first step runs inside Start, before the handle has been assigned. Yielding once
        // puts the Stop call into a later step, when the handle is valid.
        co_yield Next;
        neighbour.reset();
        runner.Stop(handle);
        co_yield Next;
        ADD_FAILURE() << "stepped after its run was stopped";
    };
    handle = runner.Start(Routines::RunOnEngine(MakeStepRoutine(stopper), [&] { ended = true; }));
    // Leaves frames to spare after the stop, so a routine that was wrongly stepped again would
    // reach the failure above.
    loop.StepFrames(3, 0.1f);
    EXPECT_TRUE(watched.expired());
    EXPECT_FALSE(runner.IsRunning(handle));
    // A stopped run does not report that it ended.
    EXPECT_FALSE(ended);
}

}  // namespace
