/*
 * Checks positions, rotations and scales against numbers worked out by hand, and through round
 * trips that must end where they began. The tests set placement through one space and read it back
 * through the other, so the world setters, the parent's matrix and its inverse are exercised
 * together. Comparisons take a tolerance because the values pass through quaternions and matrix
 * inverses.
 */
#include <gtest/gtest.h>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "SceneTestSupport.h"

namespace Engine::Scene {
namespace {

using Testing::SceneTest;

// Compares axis by axis with an absolute tolerance, so a failure names the axis that is off.
void ExpectNear(Vec3 actual, Vec3 expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

class TransformTest : public SceneTest {
protected:
    // A parent turned and scaled, under a grandparent that is moved and turned too.
    std::shared_ptr<GameObject> MakeParent(Vec3 scale) {
        // The two turns add up: the parent's world rotation about z is 30 + 45 = 75 degrees, while
        // its world scale is the given one, since the grandparent keeps scale one.
        auto grand = GameObject::Create("Grand");
        grand->GetTransform()->SetLocalPosition({10, -4, 1});
        grand->GetTransform()->SetLocalEulerAngles({0, 0, 30});
        auto parent = GameObject::Create("Parent", grand);
        parent->GetTransform()->SetLocalPosition({2, 3, 0});
        parent->GetTransform()->SetLocalEulerAngles({0, 0, 45});
        parent->GetTransform()->SetLocalScale(scale);
        return parent;
    }
};

TEST_F(TransformTest, ChildWorldFollowsParentRotationAndScale) {
    auto parent = GameObject::Create("Parent");
    parent->GetTransform()->SetPosition({1, 1, 0});
    parent->GetTransform()->SetEulerAngles({0, 0, 90});
    parent->GetTransform()->SetLocalScale({2, 2, 2});
    auto child = GameObject::Create("Child", parent);
    child->GetTransform()->SetLocalPosition({1, 0, 0});
    // (1,0) scaled to (2,0), turned to (0,2), moved to (1,3).
    ExpectNear(child->GetTransform()->Position(), {1, 3, 0});
    ExpectNear(child->GetTransform()->EulerAngles(), {0, 0, 90});
    ExpectNear(child->GetTransform()->LossyScale(), {2, 2, 2});

    // Worked backwards: (-3,5,2) minus the parent's (1,1,0) is (-4,4,2), turned back by 90 degrees
    // (4,4,2), halved by the scale (2,2,1).
    child->GetTransform()->SetPosition({-3, 5, 2});
    ExpectNear(child->GetTransform()->Position(), {-3, 5, 2});
    ExpectNear(child->GetTransform()->LocalPosition(), {2, 2, 1});
}

TEST_F(TransformTest, SetParentKeepingWorldPlacement) {
    // Uneven parent scale skews a rotated child, so scale is checked with an even one.
    for (Vec3 scale : {Vec3{2, 2, 2}, Vec3{2, 3, 1}}) {
        SCOPED_TRACE(testing::Message() << "parent scale " << scale.x << "," << scale.y);
        auto parent = MakeParent(scale);
        auto child = GameObject::Create("Child");
        auto t = child->GetTransform();
        t->SetPosition({4, 7, -2});
        t->SetEulerAngles({0, 0, 20});
        t->SetLocalScale({1.5f, 1.5f, 1.5f});

        child->SetParent(parent, true);
        EXPECT_EQ(child->Parent(), parent);
        ExpectNear(t->Position(), {4, 7, -2});
        ExpectNear(t->EulerAngles(), {0, 0, 20}, 1e-3f);
        if (scale.x == scale.y) {
            ExpectNear(t->LossyScale(), {1.5f, 1.5f, 1.5f});
            // The parent's scale of 2 is divided out of the child's own: 1.5 / 2 = 0.75.
            ExpectNear(t->LocalScale(), {0.75f, 0.75f, 0.75f});
        }

        // And back out to the root, still in place.
        child->SetParent(nullptr, true);
        ExpectNear(t->Position(), {4, 7, -2});
        ExpectNear(t->EulerAngles(), {0, 0, 20}, 1e-3f);
    }
}

TEST_F(TransformTest, SetParentKeepingLocalPlacement) {
    auto parent = MakeParent({2, 2, 2});
    auto child = GameObject::Create("Child");
    child->GetTransform()->SetLocalPosition({1, 2, 3});
    // With false the local values stay as they are, so the child jumps in the world to wherever
    // the new parent maps (1,2,3).
    child->SetParent(parent, false);
    ExpectNear(child->GetTransform()->LocalPosition(), {1, 2, 3});
    ExpectNear(child->GetTransform()->Position(), parent->GetTransform()->TransformPoint({1, 2, 3}));
}

TEST_F(TransformTest, InverseTransformPointInvertsTransformPoint) {
    auto parent = MakeParent({2, 3, 0.5f});
    auto child = GameObject::Create("Child", parent);
    child->GetTransform()->SetLocalPosition({-1, 2, 4});
    child->GetTransform()->SetLocalEulerAngles({15, 25, 35});
    auto t = child->GetTransform();
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{1, 2, 3}, Vec3{-7, 0.5f, 12}}) {
        // Both orders are tried, because p is read once as a local point and once as a world
        // point.
        ExpectNear(t->InverseTransformPoint(t->TransformPoint(p)), p, 1e-3f);
        ExpectNear(t->TransformPoint(t->InverseTransformPoint(p)), p, 1e-3f);
    }
    ExpectNear(t->TransformPoint({0, 0, 0}), t->Position());
    Vec3 d{0, 1, 0};
    // Directions use only rotation, so the parent's uneven scale must not show in the result.
    ExpectNear(t->InverseTransformDirection(t->TransformDirection(d)), d);
}

TEST_F(TransformTest, ReparentingUnderOwnDescendantThrows) {
    auto a = GameObject::Create("A");
    auto b = GameObject::Create("B", a);
    EXPECT_THROW(a->SetParent(b), std::invalid_argument);
    EXPECT_THROW(a->SetParent(a), std::invalid_argument);
    // The refused calls must leave the hierarchy as it was.
    EXPECT_EQ(b->Parent(), a);
}

}  // namespace
}  // namespace Engine::Scene
