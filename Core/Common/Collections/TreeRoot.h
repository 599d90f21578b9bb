#pragma once

#include <initializer_list>
#include <memory>
#include <ranges>
#include <utility>

#include "Core/Common/Collections/TreeNode.h"

namespace Core::Common {

// A keyed tree whose root carries the empty key and value: values are stored under paths
// of keys and the tree flattens back into (path, value) entries.
template <class TKey, class TValue>
class TreeRoot {
public:
    using Node = TreeNode<TKey, TValue>;
    using NodePtr = typename Node::NodePtr;
    using FlatEntries = typename Node::FlatEntries;

    TreeRoot() : _root(std::make_shared<Node>(TKey{}, TValue{})) {}

    const NodePtr& Root() const { return _root; }

    // The root's direct child with the key, or null.
    NodePtr Get(const TKey& key) const { return _root->Get(key); }

    // Walks the keys from the root with Fetch (creating missing nodes with the empty
    // value) and sets the value of the last node; no keys set the root's own value.
    template <std::ranges::input_range Keys>
    void Add(const Keys& keys, TValue value) {
        NodePtr node = _root;
        for (const auto& key : keys) node = node->Fetch(key);
        node->SetValue(std::move(value));
    }
    void Add(std::initializer_list<TKey> keys, TValue value) {
        Add<std::initializer_list<TKey>>(keys, std::move(value));
    }

    // Every node holding a value, with its path of keys, depth first in child order.
    FlatEntries Flatten() const {
        FlatEntries entries;
        _root->Flatten({}, entries);
        return entries;
    }

    auto begin() const { return _root->begin(); }
    auto end() const { return _root->end(); }

private:
    NodePtr _root;
};

}  // namespace Core::Common
