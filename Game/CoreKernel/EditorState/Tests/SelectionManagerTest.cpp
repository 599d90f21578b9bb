/*
 * Checks which objects SelectionManager holds, which one is the main object and when objects are
 * marked. Board supplies a manager, a simulated Ctrl key and three objects that record their
 * marks. Tests either click through Select, which reads the key, or add objects directly with
 * AddToSelect. The later tests cover objects that become invalid and a mark callback that calls
 * back into the manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/CoreKernel/EditorState/SelectionManager.h"

using namespace Game::CoreKernel::EditorState;
using Game::CoreKernel::Processors::ILevelObject;
using Game::CoreKernel::Processors::ObjectData::LevelObjectType;

namespace {

// Carries just an id and a type, which is enough to filter models by type and to tell them apart
// in the result.
class ObjectModel final : public ILevelObject {
public:
    ObjectModel(int id, LevelObjectType type) : _id(id), _type(type) {}
    int ID() const override { return _id; }
    LevelObjectType ObjectType() const override { return _type; }

private:
    int _id;
    LevelObjectType _type;
};

class Object final : public ISelectable {
public:
    Object(int id, LevelObjectType type) : _model(std::make_shared<ObjectModel>(id, type)) {}
    Engine::Scene::Transform* Transform() const override { return nullptr; }
    std::shared_ptr<const ILevelObject> Model() const override { return _model; }
    void SetSelect(bool selected) override {
        marked = selected;
        // Counts calls even when the value does not change, so a test can prove that no call was
        // made at all.
        ++markCalls;
    }
    bool IsValidObject() const override { return valid; }

    bool marked = false;
    // Set to false to play an object that has been removed from the level while still selected.
    bool valid = true;
    int markCalls = 0;

private:
    std::shared_ptr<const ILevelObject> _model;
};

struct Board {
    bool ctrl = false;
    // The manager asks this callback for the Ctrl state. It captures the Board's address, so a
    // Board must stay where it was built and not be copied or moved.
    SelectionManager selection{[this] { return ctrl; }};
    std::shared_ptr<Object> a = std::make_shared<Object>(1, LevelObjectType::Cell);
    std::shared_ptr<Object> b = std::make_shared<Object>(2, LevelObjectType::Box);
    std::shared_ptr<Object> c = std::make_shared<Object>(3, LevelObjectType::Cell);
    // Ctrl is held for this one selection and released afterwards, so it cannot leak into the next
    // click.
    void Click(const std::shared_ptr<Object>& o, bool withCtrl = false) {
        ctrl = withCtrl;
        selection.Select(o);
        ctrl = false;
    }
    // Converts to the manager's element type so that the two lists can be compared. Equality is by
    // pointer and in order, so {a, b} does not match {b, a}.
    std::vector<std::shared_ptr<ISelectable>> Set(std::initializer_list<std::shared_ptr<Object>> objects) {
        return {objects.begin(), objects.end()};
    }
};

}  // namespace

TEST(SelectionManagerTest, ClicksAndCtrlClicksChooseTheSetAndTheMainObject) {
    {
        SCOPED_TRACE("click A, click B");
        Board t;
        t.Click(t.a);
        t.Click(t.b);
        EXPECT_EQ(t.selection.GetSelected(), t.Set({t.b}));
        EXPECT_EQ(t.selection.FirstSelection(), t.b);
        EXPECT_FALSE(t.a->marked);
        EXPECT_TRUE(t.b->marked);
    }
    {
        SCOPED_TRACE("click A, Ctrl-click B");
        Board t;
        t.Click(t.a);
        t.Click(t.b, true);
        EXPECT_EQ(t.selection.GetSelected(), t.Set({t.a, t.b}));
        EXPECT_EQ(t.selection.FirstSelection(), t.a);
        EXPECT_TRUE(t.selection.IsMultiSelect());
    }
    {
        SCOPED_TRACE("Ctrl-click the selected A of A and B");
        Board t;
        t.Click(t.a);
        t.Click(t.b, true);
        t.Click(t.a, true);
        // Removing the main object hands the role to the next one left, here from A to B.
        EXPECT_EQ(t.selection.GetSelected(), t.Set({t.b}));
        EXPECT_EQ(t.selection.FirstSelection(), t.b);
        EXPECT_FALSE(t.a->marked);
    }
    {
        SCOPED_TRACE("click the only selected object");
        Board t;
        t.Click(t.a);
        // A second plain click on the sole selected object works as a toggle and leaves nothing
        // selected.
        t.Click(t.a);
        EXPECT_FALSE(t.selection.HasSelection());
        EXPECT_EQ(t.selection.FirstSelection(), nullptr);
        EXPECT_FALSE(t.a->marked);
    }
    {
        SCOPED_TRACE("plain click on a selected one of several clears all");
        Board t;
        t.Click(t.a);
        t.Click(t.b, true);
        // The click does not narrow the selection to B: hitting an object that is already selected
        // empties the set.
        t.Click(t.b);
        EXPECT_FALSE(t.selection.HasSelection());
        EXPECT_FALSE(t.a->marked);
        EXPECT_FALSE(t.b->marked);
    }
}

TEST(SelectionManagerTest, RemovedObjectsLeaveWithoutTheirMarkTouched) {
    Board t;
    t.Click(t.a);
    t.Click(t.b, true);
    t.Click(t.c, true);
    t.a->valid = false;
    // Taken after the clicks, so the marks they caused are not counted below.
    const int calls = t.a->markCalls;
    t.selection.CheckInvalidObjects();
    // An invalid object is dropped without SetSelect, since what it would have to unmark may
    // already be gone.
    EXPECT_EQ(t.a->markCalls, calls);
    EXPECT_EQ(t.selection.GetSelected(), t.Set({t.b, t.c}));
    // A was the main object, and the first valid one after it in selection order takes over.
    EXPECT_EQ(t.selection.FirstSelection(), t.b);
    // With no valid object left, the main object must become null and not point at a removed one.
    t.b->valid = t.c->valid = false;
    t.selection.CheckInvalidObjects();
    EXPECT_EQ(t.selection.FirstSelection(), nullptr);
}

TEST(SelectionManagerTest, ModelsComeByTypeInSelectionOrderAndClearHidesEveryMark) {
    Board t;
    // Added in the order 3, 2, 1. Filtering for cells skips the box with id 2 and gives {3, 1}:
    // selection order, not id order.
    t.selection.AddToSelect(t.c);
    t.selection.AddToSelect(t.b);
    t.selection.AddToSelect(t.a);
    t.selection.AddToSelect(t.a);  // no duplicate
    // AddToSelect names no main object, unlike the clicks in the first test.
    EXPECT_EQ(t.selection.FirstSelection(), nullptr);
    std::vector<int> cells;
    for (const auto& m : t.selection.GetSelectedModels(LevelObjectType::Cell)) cells.push_back(m->ID());
    EXPECT_EQ(cells, (std::vector<int>{3, 1}));
    EXPECT_TRUE(t.selection.GetSelectedModels(LevelObjectType::Ice).empty());
    t.selection.ClearSelection();
    EXPECT_FALSE(t.a->marked || t.b->marked || t.c->marked);
    EXPECT_FALSE(t.selection.HasSelection());
}

TEST(SelectionManagerTest, AMarkThatDropsTheLastOwnerOfAnotherObjectDuringClear) {
    Board t;
    auto other = std::make_shared<Object>(9, LevelObjectType::Cell);
    std::weak_ptr<Object> watch = other;
    t.selection.AddToSelect(other);
    t.selection.AddToSelect(t.a);
    other.reset();  // the selection is the only owner now
    // Calls ClearSelection again from inside its own unmarking. The inner call must find the set
    // already emptied, or the two would call each other without end.
    struct Dropper final : ISelectable {
        SelectionManager* selection;
        Engine::Scene::Transform* Transform() const override { return nullptr; }
        std::shared_ptr<const ILevelObject> Model() const override { return nullptr; }
        void SetSelect(bool s) override {
            // Reacts to unmarking alone, because AddToSelect marks the object first and must not
            // clear the set.
            if (!s) selection->ClearSelection();
        }
        bool IsValidObject() const override { return true; }
    };
    auto dropper = std::make_shared<Dropper>();
    dropper->selection = &t.selection;
    t.selection.AddToSelect(dropper);
    t.selection.ClearSelection();
    // Once the clear is over, neither the manager nor a working copy of the set may still own the
    // object.
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(t.a->marked);
}
