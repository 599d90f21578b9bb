#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Core/Common/Base/ArgumentException.h"
#include "Core/Common/Base/NullValue.h"
#include "Core/Common/Base/OrderedDictionary.h"

namespace Core::Common {

// Node of a keyed tree: a key (fixed), a value, a parent and children addressed by their
// keys (unique among one node's children, kept in the order they were added). Nodes are
// owned by their parent; the parent link does not keep the parent alive.
template <class TKey, class TValue>
class TreeNode : public std::enable_shared_from_this<TreeNode<TKey, TValue>> {
public:
    using NodePtr = std::shared_ptr<TreeNode>;
    // A path of keys from just below the root down to a node, with that node's value.
    using FlatEntries = std::vector<std::pair<std::vector<TKey>, TValue>>;

    // Iterates the direct children as nodes.
    class ChildIterator {
    public:
        using Inner = typename OrderedDictionary<TKey, NodePtr>::iterator;
        using iterator_category = std::forward_iterator_tag;
        using value_type = NodePtr;
        using difference_type = std::ptrdiff_t;
        using reference = const NodePtr&;
        using pointer = const NodePtr*;

        ChildIterator() = default;
        explicit ChildIterator(Inner inner) : _inner(inner) {}
        reference operator*() const { return _inner->second; }
        pointer operator->() const { return &_inner->second; }
        ChildIterator& operator++() {
            ++_inner;
            return *this;
        }
        ChildIterator operator++(int) {
            auto copy = *this;
            ++_inner;
            return copy;
        }
        friend bool operator==(const ChildIterator& a, const ChildIterator& b) {
            return a._inner == b._inner;
        }

    private:
        Inner _inner;
    };

    // A node without parent and children (own it through std::make_shared).
    TreeNode(TKey key, TValue value) : _key(std::move(key)), _value(std::move(value)) {}

    const TKey& Key() const { return _key; }
    const TValue& Value() const { return _value; }
    void SetValue(TValue value) { _value = std::move(value); }
    NodePtr Parent() const { return _parent.lock(); }
    // Sets the link only; the parent's children do not change (Add keeps both sides).
    void SetParent(const NodePtr& parent) { _parent = parent; }

    int Count() const { return _children.Count(); }
    ChildIterator begin() const { return ChildIterator(_children.begin()); }
    ChildIterator end() const { return ChildIterator(_children.end()); }

    // The direct child with the key, or null.
    NodePtr Get(const TKey& key) const { return _children.Get(key); }

    // The direct child with the key; a missing one is added with the empty value.
    NodePtr Fetch(const TKey& key) {
        if (auto child = _children.Get(key)) return child;
        return Add(key, TValue{});
    }

    NodePtr Add(const TKey& key, TValue value) {
        return Add(std::make_shared<TreeNode>(key, std::move(value)));
    }

    // Moves the node under this one: it leaves its old parent, this node becomes its
    // parent. A key already taken among the children throws ArgumentException before
    // anything changes; so does a node that is this node or one of its ancestors (the
    // tree would become a cycle).
    NodePtr Add(const NodePtr& node) {
        if (!node) throw ArgumentException("Value cannot be null. (Parameter 'node')", "node");
        if (auto existing = _children.Get(node->_key)) {
            if (existing == node) return node;
            throw ArgumentException("An item with the same key has already been added.", "key");
        }
        for (const TreeNode* ancestor = this; ancestor != nullptr;
             ancestor = ancestor->_parent.lock().get()) {
            if (ancestor == node.get())
                throw ArgumentException("A node cannot become a child of itself or of its descendants.",
                                        "node");
        }
        if (auto oldParent = node->_parent.lock()) {
            if (oldParent->_children.Get(node->_key) == node) oldParent->_children.Remove(node->_key);
        }
        node->_parent = this->weak_from_this();
        _children.Add(node->_key, node);
        return node;
    }

    // Appends (keychain, value) for this node when its value is not empty, then recurses
    // into the children with a copy of the keychain. A node whose key is the key type's
    // empty value adds nothing to the paths.
    void Flatten(std::vector<TKey> keychain, FlatEntries& entries) const {
        if (!IsDefaultValue(_key)) keychain.push_back(_key);
        if (!IsDefaultValue(_value)) entries.emplace_back(keychain, _value);
        for (const auto& [key, child] : _children) child->Flatten(keychain, entries);
    }

private:
    TKey _key;
    TValue _value;
    std::weak_ptr<TreeNode> _parent;
    OrderedDictionary<TKey, NodePtr> _children;
};

}  // namespace Core::Common
