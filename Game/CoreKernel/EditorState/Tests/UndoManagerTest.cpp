/*
 * Checks the order in which UndoManager performs and reverts actions, by letting each Step write
 * its name to a shared log. AddAction performs a step at once, or gathers it while a batch is
 * open. Undo and Redo then move entries between two stacks. Comparing the whole log shows the
 * order as well as any step that ran too often or not at all.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Game/CoreKernel/EditorState/UndoManager.h"

using namespace Game::CoreKernel::EditorState;

namespace {

// Writes "+name" when performed and "-name" when reverted.
class Step final : public UndoAction {
public:
    // The log is held by reference, so tests declare it before the manager that owns the steps.
    // The optional callback lets a step act on the manager while it is being performed.
    Step(std::vector<std::string>& log, std::string name, std::function<void()> onRedo = {})
        : _log(log), _name(std::move(name)), _onRedo(std::move(onRedo)) {}
    void Redo() override {
        _log.push_back("+" + _name);
        if (_onRedo) _onRedo();
    }
    void Undo() override { _log.push_back("-" + _name); }

private:
    std::vector<std::string>& _log;
    std::string _name;
    std::function<void()> _onRedo;
};

using Log = std::vector<std::string>;

}  // namespace

TEST(UndoManagerTest, UndoRevertsNewestFirstAndRedoPerformsAgain) {
    Log log;
    UndoManager undo;
    EXPECT_FALSE(undo.UndoAvailable());
    undo.AddAction<Step>(log, "A");
    undo.AddAction<Step>(log, "B");
    undo.Undo();
    undo.Undo();
    EXPECT_FALSE(undo.UndoAvailable());
    EXPECT_TRUE(undo.RedoAvailable());
    undo.Undo();  // empty: nothing
    undo.Redo();
    // A was undone last, so it lies on top of the redo stack and comes back first. B stays there,
    // which is why both undo and redo are available afterwards.
    EXPECT_EQ(log, (Log{"+A", "+B", "-B", "-A", "+A"}));
    EXPECT_TRUE(undo.HasUndo());
    EXPECT_TRUE(undo.HasRedo());
}

TEST(UndoManagerTest, ANewActionKeepsTheRedoStack) {
    Log log;
    UndoManager undo;
    undo.AddAction<Step>(log, "A");
    undo.Undo();
    // Recording B leaves A on the redo stack, so the Redo below puts A on top of B and the undo
    // stack reads B, A.
    undo.AddAction<Step>(log, "B");
    undo.Redo();
    EXPECT_FALSE(undo.RedoAvailable());
    undo.Undo();  // A lies above B
    EXPECT_EQ(log, (Log{"+A", "-A", "+B", "+A", "-A"}));
}

TEST(UndoManagerTest, ABatchPerformsAtStopInOrderAndUndoesAsOneStepNewestFirst) {
    Log log;
    UndoManager undo;
    undo.BatchStart();
    undo.AddAction<Step>(log, "A");
    undo.AddAction<Step>(log, "B");
    EXPECT_TRUE(log.empty());
    // The open batch is not on the undo stack yet; BatchStop pushes it as one entry.
    EXPECT_FALSE(undo.UndoAvailable());
    undo.BatchStop();
    undo.Undo();
    EXPECT_FALSE(undo.UndoAvailable());
    EXPECT_EQ(log, (Log{"+A", "+B", "-B", "-A"}));
}

// Each case runs against a new manager and compares the whole log, so an action from a dropped
// batch would show up if it had been performed.
TEST(UndoManagerTest, DroppedAndEmptyBatchesLeaveNoTrace) {
    struct Case {
        const char* name;
        std::function<void(UndoManager&, Log&)> run;
        Log performed;
        bool undoAvailable;
    };
    const std::vector<Case> cases = {
        {"second start drops the first batch",
         [](UndoManager& u, Log& l) {
             u.BatchStart();
             u.AddAction<Step>(l, "lost");
             // Replaces the open group, and "lost" goes with it. It was gathered but not
             // performed, so there is nothing to revert.
             u.BatchStart();
             u.AddAction<Step>(l, "kept");
             u.BatchStop();
         },
         {"+kept"},
         true},
        {"empty batch", [](UndoManager& u, Log&) { u.BatchStart(), u.BatchStop(); }, {}, false},
        {"stop without start", [](UndoManager& u, Log&) { u.BatchStop(); }, {}, false},
        {"reset drops the open batch",
         [](UndoManager& u, Log& l) {
             u.AddAction<Step>(l, "A");
             // Puts A on the redo stack, so that Reset has a redo entry to clear as well as an
             // open batch.
             u.Undo();
             u.BatchStart();
             u.AddAction<Step>(l, "lost");
             u.Reset();
             u.BatchStop();
             u.AddAction<Step>(l, "after");  // performed at once: no batch is open
         },
         {"+A", "-A", "+after"},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Log log;
        UndoManager undo;
        c.run(undo, log);
        EXPECT_EQ(log, c.performed);
        EXPECT_EQ(undo.UndoAvailable(), c.undoAvailable);
        // This matters most in the reset case, where A was waiting to be redone before Reset.
        EXPECT_FALSE(undo.RedoAvailable());
    }
}

TEST(UndoManagerTest, AnActionThatResetsTheHistoryWhileItRunsOutlivesIt) {
    Log log;
    auto undo = std::make_shared<UndoManager>();
    auto watch = std::weak_ptr<Step>();
    {
        // Performing this step clears the history that has just stored it. The block ends the
        // test's own ownership, so a live weak pointer afterwards would mean the manager still
        // holds the step.
        auto step = std::make_shared<Step>(log, "A", [&] { undo->Reset(); });
        watch = step;
        undo->AddAction(step);
    }
    EXPECT_TRUE(watch.expired());
    // The step is pushed before it runs, so its own Reset removes it too. Pushing it afterwards
    // would leave A in a history that was meant to be empty.
    EXPECT_FALSE(undo->UndoAvailable());
    EXPECT_EQ(log, (Log{"+A"}));
}
