/*
 * Builds small trees through TreeRoot and TreeNode and checks child lookup, parent links, moves
 * between parents, refused adds and the flattened list of paths. Keys and values equal to their
 * type's empty value matter throughout: such a key is dropped from a path, and a node with such a
 * value gets no entry of its own. Each test makes its own tree, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Base/ArgumentException.h"
#include "Core/Common/Collections/TreeRoot.h"

using Core::Common::ArgumentException;
using Core::Common::TreeNode;
using Core::Common::TreeRoot;

namespace {

using Tree = TreeRoot<std::string, int>;
using Paths = std::vector<std::pair<std::vector<std::string>, int>>;

}  // namespace

TEST(TreeNodeTest, AddAlongAPathCreatesEmptyIntermediatesAndFlattensToValuedNodes) {
    Tree tree;
    tree.Add({"a", "b"}, 5);
    // "a" was created by Fetch with the value 0, so Flatten passes through it and emits the "b"
    // entry alone.
    EXPECT_EQ(tree.Flatten(), (Paths{{{"a", "b"}, 5}}));
    // TreeRoot::Get looks at the root's direct children and does not search deeper, so "b" under
    // "a" is not found.
    EXPECT_EQ(tree.Get("b"), nullptr);
    ASSERT_NE(tree.Get("a"), nullptr);
    EXPECT_EQ(tree.Get("a")->Value(), 0);
    EXPECT_EQ(tree.Root()->Get("a")->Get("b")->Value(), 5);
    EXPECT_EQ(tree.Root()->Get("a")->Get("b")->Parent(), tree.Get("a"));

    tree.Add(std::vector<std::string>{}, 7);
    tree.Add({"a", "c"}, 2);
    // The empty path ran no Fetch, so 7 landed on the root, which Flatten visits first.
    EXPECT_EQ(tree.Flatten(), (Paths{{{}, 7}, {{"a", "b"}, 5}, {{"a", "c"}, 2}}));
}

TEST(TreeNodeTest, FetchReturnsTheSameNode) {
    Tree tree;
    auto first = tree.Root()->Fetch("a");
    auto second = tree.Root()->Fetch("a");
    EXPECT_EQ(first, second);
    EXPECT_EQ(tree.Root()->Count(), 1);
    int children = 0;
    for (const auto& child : tree) {
        EXPECT_EQ(child->Key(), "a");
        ++children;
    }
    EXPECT_EQ(children, 1);
}

TEST(TreeNodeTest, AddingANodeMovesItFromItsOldParent) {
    Tree tree;
    auto left = tree.Root()->Add("left", 1);
    auto right = tree.Root()->Add("right", 2);
    auto leaf = left->Add("leaf", 3);
    right->Add(leaf);
    EXPECT_EQ(left->Count(), 0);
    EXPECT_EQ(right->Get("leaf"), leaf);
    EXPECT_EQ(leaf->Parent(), right);
}

TEST(TreeNodeTest, RefusedAddsLeaveTheTreeAsItWas) {
    Tree tree;
    auto left = tree.Root()->Add("left", 1);
    auto right = tree.Root()->Add("right", 2);
    auto taken = right->Add("leaf", 4);
    auto leaf = left->Add("leaf", 3);
    // The duplicate key is found before the old parent is touched, which is why leaf is still
    // under left afterwards.
    EXPECT_THROW(right->Add(leaf), ArgumentException);
    EXPECT_EQ(leaf->Parent(), left);
    EXPECT_EQ(left->Get("leaf"), leaf);
    EXPECT_EQ(right->Get("leaf"), taken);
    EXPECT_THROW(right->Add("leaf", 9), ArgumentException);

    // A node cannot go under itself or its own subtree.
    EXPECT_THROW(leaf->Add(left), ArgumentException);
    // No child of left has the key "left", so the refusal comes from the ancestor walk, which
    // starts at the node itself.
    EXPECT_THROW(left->Add(left), ArgumentException);
    EXPECT_EQ(left->Parent(), tree.Root());

    // Adding a node to its own parent again is no change.
    EXPECT_EQ(left->Add(leaf), leaf);
    EXPECT_EQ(left->Count(), 1);
}

TEST(TreeNodeTest, EmptyKeysStayOutOfPaths) {
    TreeRoot<int, int> tree;
    tree.Add({0, 4}, 1);
    tree.Add({3}, 2);
    // The chain is root, 0, 4. Both the root and the first node have key 0, so the path to value 1
    // is {4}, not {0, 4}.
    EXPECT_EQ(tree.Flatten(), (std::vector<std::pair<std::vector<int>, int>>{{{4}, 1}, {{3}, 2}}));
}
