/*
 * Applies one change at a time to a small tree whose world matrices are already cached, then
 * compares each surviving object's matrix with one multiplied out from local matrices. The changes
 * are test parameters, so each runs as a test of its own on a newly built tree, and a new kind of
 * change needs only a new entry in the list. A separate test covers a move made from inside a
 * callback while another change is still being carried out.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Transform.h"
#include "SceneTestSupport.h"

// World matrices are kept between calls; after each kind of change every object's matches
// the product of the local matrices up its parent chain, computed afresh.
namespace Engine::Scene {
namespace {

using Testing::SceneTest;

// From the root down, in the order the engine multiplies.
Matrix4x4 Afresh(const GameObject& object) {
    // Filled from the nearest parent up to the root, hence the reverse walk below.
    std::vector<const GameObject*> chain;
    for (auto parent = object.Parent(); parent; parent = parent->Parent()) chain.push_back(parent.get());
    Matrix4x4 world;
    // The first matrix is taken as it is, so the result does not rest on what a default Matrix4x4
    // holds and gets no extra multiplication. For root, panel, label the grouping is (root *
    // panel) * label, the same as in LocalToWorldMatrix. The comparisons pass no tolerance, so a
    // different grouping could fail through rounding alone.
    bool first = true;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        world = first ? (*it)->TransformRef().LocalMatrix() : world * (*it)->TransformRef().LocalMatrix();
        first = false;
    }
    // A root has an empty chain and its world matrix is just its local one.
    return first ? object.TransformRef().LocalMatrix() : world * object.TransformRef().LocalMatrix();
}

// A root with a rect child holding a stretched rect grandchild, a plain sibling with its own
// child, and a second root.
struct Tree {
    // These pointers keep the objects reachable after a change destroys some of them, so the test
    // can still ask IsDestroyed.
    std::shared_ptr<GameObject> root, panel, label, plain, leaf, other;
    std::vector<std::shared_ptr<GameObject>> All() const { return {root, panel, label, plain, leaf, other}; }

    Tree() {
        root = GameObject::CreateUI("Root");
        root->GetRectTransform()->SetSizeDelta({400.f, 300.f});
        panel = GameObject::CreateUI("Panel", root);
        panel->GetRectTransform()->SetSizeDelta({200.f, 100.f});
        panel->GetRectTransform()->SetAnchoredPosition({10.f, 20.f});
        label = GameObject::CreateUI("Label", panel);
        auto rect = label->GetRectTransform();
        // Anchors at opposite corners stretch the label over the panel, so a resize of the panel
        // reaches the label's own placement and not only its parent's matrix.
        rect->SetAnchorMin({0.f, 0.f});
        rect->SetAnchorMax({1.f, 1.f});
        rect->SetPivot({0.f, 1.f});
        plain = GameObject::Create("Plain", root);
        plain->TransformRef().SetLocalPosition({5.f, 6.f, 0.f});
        leaf = GameObject::Create("Leaf", plain);
        leaf->TransformRef().SetLocalScale({2.f, 2.f, 1.f});
        other = GameObject::Create("Other");
        other->TransformRef().SetLocalPosition({-50.f, 0.f, 0.f});
    }
};

// The name also becomes the last part of the test's name, so it must be unique in the list and
// made of letters, digits or underscores, as GoogleTest requires.
struct Change {
    const char* name;
    std::function<void(Tree&)> apply;
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a parameter; without
// it the raw bytes of the struct would be printed.
void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

class WorldMatrixTest : public SceneTest, public ::testing::WithParamInterface<Change> {};

TEST_P(WorldMatrixTest, EveryObjectMatchesItsChainAfterTheChange) {
    Tree tree;
    // Asked once, so each keeps its matrix, and asked twice to show the kept one holds.
    for (int round = 0; round < 2; ++round)
        for (auto& object : tree.All())
            EXPECT_EQ(object->TransformRef().LocalToWorldMatrix(), Afresh(*object));
    // At this point each object holds a cached matrix, so a change that fails to mark some
    // descendant leaves an old matrix there and the comparison below catches it.
    GetParam().apply(tree);
    for (auto& object : tree.All()) {
        // A destroyed object has no placement left to compare; this matters for the change that
        // destroys a parent.
        if (object->IsDestroyed()) continue;
        SCOPED_TRACE(object->Name());
        EXPECT_EQ(object->TransformRef().LocalToWorldMatrix(), Afresh(*object));
        // Position is read out of the same cached matrix, so it must follow the change too.
        EXPECT_EQ(object->TransformRef().Position(), Afresh(*object).GetPosition());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, WorldMatrixTest,
    ::testing::Values(Change{"RootMoved",
                             [](Tree& t) {
                                 t.root->TransformRef().SetLocalPosition({30.f, 40.f, 1.f});
                             }},
                      Change{"RootTurned",
                             [](Tree& t) {
                                 t.root->TransformRef().SetLocalEulerAngles({0.f, 0.f, 30.f});
                             }},
                      Change{"RootScaled",
                             [](Tree& t) {
                                 t.root->TransformRef().SetLocalScale({0.5f, 2.f, 1.f});
                             }},
                      Change{"ParentRectResized",
                             [](Tree& t) {
                                 t.panel->GetRectTransform()->SetSizeDelta({80.f, 60.f});
                             }},
                      Change{"GrandparentRectResized",
                             [](Tree& t) {
                                 t.root->GetRectTransform()->SetSizeDelta({100.f, 900.f});
                             }},
                      Change{"PivotMoved",
                             [](Tree& t) {
                                 t.panel->GetRectTransform()->SetPivot({0.f, 0.f});
                             }},
                      Change{"AnchoredFromAnEdge",
                             [](Tree& t) {
                                 t.panel->GetRectTransform()->SetInsetAndSizeFromParentEdge(RectEdge::Top,
                                                                                            12.f, 50.f);
                             }},
                      Change{"MiddleMovedByWorldPosition",
                             [](Tree& t) {
                                 // The world position is turned into a local one through the
                                 // root's cached inverse, so this change reads the cache as well
                                 // as marking it.
                                 t.plain->TransformRef().SetPosition({-7.f, 3.f, 0.f});
                             }},
                      Change{"LeafMovedOnly",
                             [](Tree& t) {
                                 // The offset is in the leaf's own space but only rotated into the
                                 // world, so its scale of 2 does not lengthen the step.
                                 t.leaf->TransformRef().Translate({1.f, 1.f, 0.f});
                             }},
                      Change{"ReparentedKeepingWorld", [](Tree& t) { t.plain->SetParent(t.other, true); }},
                      Change{"ReparentedKeepingLocal", [](Tree& t) { t.plain->SetParent(t.other, false); }},
                      Change{"MadeARoot", [](Tree& t) { t.leaf->SetParent(nullptr, false); }},
                      Change{"ParentGivenARectTransform",
                             [](Tree& t) { t.plain->AddComponent<RectTransform>(); }},
                      Change{"SiblingsReordered", [](Tree& t) { t.plain->SetAsFirstSibling(); }},
                      Change{"ParentDestroyedNow", [](Tree& t) { DestroyImmediate(t.plain); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A cached matrix must not outlive a move made inside a callback of the same change: a
// component that moves its object's child when its own rect changes.
class FollowsSize : public Component {
public:
    // Weak, so the component does not keep its target alive; once the target is gone the callback
    // does nothing.
    std::weak_ptr<GameObject> follower;

protected:
    void OnRectTransformDimensionsChange() override {
        if (auto target = follower.lock())
            target->TransformRef().SetLocalPosition({GetRectTransform()->GetRect().width, 0.f, 0.f});
    }
};

using WorldMatrixCallbackTest = SceneTest;

TEST_F(WorldMatrixCallbackTest, AMoveMadeByACallbackOfTheChangeShowsInTheWorldMatrices) {
    auto root = GameObject::CreateUI("Root");
    auto child = GameObject::Create("Child", root);
    auto grandChild = GameObject::Create("GrandChild", child);
    root->AddComponent<FollowsSize>()->follower = child;
    (void)grandChild->TransformRef().LocalToWorldMatrix();
    // All three matrices are cached by now, since asking for the grandchild's computes its
    // ancestors' on the way. The resize calls the component, which moves the child to (64,0,0) in
    // the middle of the root's own change, and the grandchild must not keep the matrix from before
    // that move.
    root->GetRectTransform()->SetSizeDelta({64.f, 10.f});
    EXPECT_EQ(grandChild->TransformRef().LocalToWorldMatrix(), Afresh(*grandChild));
    // The child's x is the new width, 64, and neither the root nor the grandchild adds an offset
    // along x.
    EXPECT_EQ(grandChild->TransformRef().Position().x, 64.f);
}

}  // namespace
}  // namespace Engine::Scene
