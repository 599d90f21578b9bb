/*
 * Checks how GameObject keeps its tree and its components: sibling and root order, parent links,
 * active flags, layers, lookups by type, and what stays in memory after destruction. Each test
 * builds its own objects in the active scene, and the checks on whole root lists or scene-wide
 * searches need that scene to start empty. No frame is stepped here: destruction goes through
 * DestroyImmediate, so its effect can be read on the next line.
 */
#include <gtest/gtest.h>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "SceneTestSupport.h"

namespace Engine::Scene {
namespace {

using Testing::SceneTest;

// Not derived from Component, so a lookup by this type has to cross from the component to its
// other base.
struct IMarker {
    virtual ~IMarker() = default;
    virtual int Id() const = 0;
};

class Tagged : public Component, public IMarker {
public:
    explicit Tagged(int id = 0) : _id(id) {}
    int Id() const override { return _id; }

private:
    int _id;
};

class Other : public Component {};

std::vector<std::string> Names(const std::vector<std::shared_ptr<GameObject>>& objects) {
    std::vector<std::string> names;
    for (auto& o : objects) names.push_back(o->Name());
    return names;
}

using GameObjectTest = SceneTest;

TEST_F(GameObjectTest, SiblingOrder) {
    auto parent = GameObject::Create("Parent");
    auto a = GameObject::Create("A", parent);
    auto b = GameObject::Create("B", parent);
    auto c = GameObject::Create("C", parent);
    EXPECT_EQ(Names(parent->Children()), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(c->GetSiblingIndex(), 2);

    c->SetAsFirstSibling();
    EXPECT_EQ(Names(parent->Children()), (std::vector<std::string>{"C", "A", "B"}));
    c->SetAsLastSibling();
    EXPECT_EQ(Names(parent->Children()), (std::vector<std::string>{"A", "B", "C"}));
    // The index is the place in the finished list: taking A out of A, B, C leaves B, C, and
    // putting it in at 1 gives B, A, C.
    a->SetSiblingIndex(1);
    EXPECT_EQ(Names(parent->Children()), (std::vector<std::string>{"B", "A", "C"}));
    b->SetSiblingIndex(99);  // clamped
    EXPECT_EQ(Names(parent->Children()), (std::vector<std::string>{"A", "C", "B"}));
    EXPECT_EQ(parent->GetChild(1), c);
    // Three children make 0 to 2 the valid indexes. Reading past the end throws, while
    // SetSiblingIndex above pulls the index back into range.
    EXPECT_THROW(parent->GetChild(3), std::out_of_range);

    // Moving to another parent appends; the old parent closes the gap.
    auto other = GameObject::Create("Other");
    // The returned pointer is dropped at once; the parent's own share keeps X alive. X is there so
    // that an appended C lands at index 1, not 0.
    GameObject::Create("X", other);
    c->SetParent(other);
    EXPECT_EQ(Names(parent->Children()), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Names(other->Children()), (std::vector<std::string>{"X", "C"}));
    EXPECT_EQ(c->GetSiblingIndex(), 1);

    // Roots are ordered within their scene.
    auto scene = Scenes().ActiveScene();
    EXPECT_EQ(Names(scene->RootObjects()), (std::vector<std::string>{"Parent", "Other"}));
    other->SetAsFirstSibling();
    EXPECT_EQ(Names(scene->RootObjects()), (std::vector<std::string>{"Other", "Parent"}));
    c->SetParent(nullptr);
    EXPECT_EQ(Names(scene->RootObjects()), (std::vector<std::string>{"Other", "Parent", "C"}));
}

// The parent read without taking a share follows each change of parent and never outlives
// the parent.
TEST_F(GameObjectTest, TheParentReadWithoutAShareFollowsTheParent) {
    auto parent = GameObject::Create("Parent");
    auto child = GameObject::Create("Child", parent);
    auto other = GameObject::Create("Other");
    EXPECT_EQ(child->ParentObject(), parent.get());
    child->SetParent(other);
    EXPECT_EQ(child->ParentObject(), other.get());
    child->SetParent(nullptr);
    EXPECT_EQ(child->ParentObject(), nullptr);
    child->SetParent(parent);

    // The child is held here as well: the parent goes, the child stays without a parent.
    std::weak_ptr<GameObject> gone = parent;
    // With the test's share given up, the temporary from lock() is the last one outside the scene
    // graph, so the parent is freed when the next statement ends.
    parent.reset();
    DestroyImmediate(gone.lock());
    ASSERT_TRUE(gone.expired());
    EXPECT_EQ(child->Parent(), nullptr);
    EXPECT_EQ(child->ParentObject(), nullptr);
    child->SetActive(false);  // marks the way up, which ends at the child
    EXPECT_FALSE(child->ActiveInHierarchy());
}

TEST_F(GameObjectTest, ActiveFlagsAndLayers) {
    auto root = GameObject::Create("Root");
    auto child = GameObject::Create("Child", root);
    auto grandchild = GameObject::Create("Grandchild", child);
    root->SetActive(false);
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_FALSE(grandchild->ActiveInHierarchy());
    root->SetActive(true);
    EXPECT_TRUE(grandchild->ActiveInHierarchy());

    root->SetLayerRecursively(31);
    EXPECT_EQ(grandchild->Layer(), 31);
    child->SetLayer(5);
    EXPECT_EQ(child->Layer(), 5);
    // Layers run from 0 to 31. A refused value leaves the old layer in place, which the last read
    // of 5 confirms.
    EXPECT_THROW(child->SetLayer(32), std::out_of_range);
    EXPECT_THROW(child->SetLayer(-1), std::out_of_range);
    EXPECT_EQ(child->Layer(), 5);
    EXPECT_EQ(root->Tag(), "Untagged");
}

TEST_F(GameObjectTest, ComponentLookups) {
    auto root = GameObject::Create("Root");
    auto inactive = GameObject::Create("Inactive", root);
    auto deep = GameObject::Create("Deep", inactive);
    auto active = GameObject::Create("Active", root);
    inactive->SetActive(false);
    root->AddComponent<Tagged>(1);
    deep->AddComponent<Tagged>(2);
    active->AddComponent<Tagged>(3);
    auto disabled = active->AddComponent<Tagged>(4);
    // Lookups go by whether the object is active, not by whether the component is enabled, so 4
    // still turns up in the results below.
    disabled->SetEnabled(false);

    auto ids = [](const std::vector<std::shared_ptr<Tagged>>& found) {
        std::vector<int> out;
        for (auto& t : found) out.push_back(t->Id());
        return out;
    };
    // The search starts at the object itself and goes depth first. Deep is switched on, but its
    // parent is not, so 2 is left out unless inactive objects are asked for; then it comes before
    // 3 because Inactive is the earlier sibling.
    EXPECT_EQ(ids(root->GetComponentsInChildren<Tagged>()), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(ids(root->GetComponentsInChildren<Tagged>(true)), (std::vector<int>{1, 2, 3, 4}));
    // The search begins at Deep and climbs. Deep and Inactive are both inactive in the hierarchy,
    // so the first match is 1 on Root; with true it is Deep's own 2.
    EXPECT_EQ(deep->GetComponentInParent<Tagged>()->Id(), 1);  // skips its own inactive objects
    EXPECT_EQ(deep->GetComponentInParent<Tagged>(true)->Id(), 2);
    EXPECT_EQ(active->GetComponentInParent<Tagged>()->Id(), 3);
    EXPECT_EQ(inactive->GetComponentInChildren<Tagged>(true)->Id(), 2);
    EXPECT_EQ(root->GetComponent<Other>(), nullptr);

    // By interface, sharing the object's ownership.
    std::shared_ptr<IMarker> marker = active->GetComponent<IMarker>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->Id(), 3);
    EXPECT_TRUE(IsAlive(marker));

    auto first = root->GetOrAddComponent<Other>();
    EXPECT_EQ(root->GetOrAddComponent<Other>(), first);
    EXPECT_EQ(root->GetComponents<Component>().size(), 3u);  // transform, Tagged, Other

    EXPECT_EQ(ids(FindObjectsOfType<Tagged>()), (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(ids(FindObjectsOfType<Tagged>(true)), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(GameObject::Find("Active"), active);
    // Find passes over objects that are inactive in the hierarchy, whereas FindChild follows a
    // path of names below the object and reaches inactive ones too.
    EXPECT_EQ(GameObject::Find("Deep"), nullptr);
    EXPECT_EQ(root->FindChild("Inactive/Deep"), deep);
    EXPECT_EQ(root->FindChild("Inactive/Nope"), nullptr);
}

TEST_F(GameObjectTest, HoldingAComponentKeepsItsObjectInMemory) {
    std::weak_ptr<GameObject> weakObject;
    std::shared_ptr<Tagged> held;
    {
        auto object = GameObject::Create("Temp");
        held = object->AddComponent<Tagged>(7);
        weakObject = object;
        DestroyImmediate(object);
    }
    // The block has dropped the object pointer, so the component alone now keeps the object in
    // memory. It counts as destroyed, yet its name and transform can still be read until held is
    // reset.
    EXPECT_FALSE(weakObject.expired());
    EXPECT_FALSE(IsAlive(held));
    EXPECT_EQ(held->Name(), "Temp");
    EXPECT_EQ(held->GetTransform()->Position(), Vec3{});
    held.reset();
    EXPECT_TRUE(weakObject.expired());
}

TEST_F(GameObjectTest, ComponentsAreMadeOnlyThroughAddComponent) {
    // The refusal comes while the component is being constructed, so even make_shared, which knows
    // nothing of game objects, cannot produce one.
    EXPECT_THROW(std::make_shared<Other>(), std::logic_error);
    auto object = GameObject::Create("Gone");
    DestroyImmediate(object);
    // The local pointer keeps the destroyed object in memory, so the call reaches a real object
    // and is refused because of its state.
    EXPECT_THROW(object->AddComponent<Other>(), std::logic_error);
}

}  // namespace
}  // namespace Engine::Scene
