#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ranges>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Core/Common/Base/ArgumentException.h"
#include "Core/Common/Base/ArgumentNullException.h"
#include "Core/Common/Base/CheckedIterator.h"
#include "Core/Common/Base/CollectionConcepts.h"
#include "Core/Common/Base/KeyNotFoundException.h"
#include "Core/Common/Base/NullValue.h"

namespace Core::Common {

// A lookup table plus an index: the list of its pairs, whose order its owner controls
// with Sort and queries by position (Get, IndexOfKey). New keys join the index at its
// end; a new value for a present key keeps its place. Unlike OrderedDictionary, reading
// an absent key fails (KeyNotFoundException). Leaderboards keep their boards in one:
// sorted by score, a user's place is the position of its key.
template <class TKey, class TValue, class Hash = std::hash<TKey>, class KeyEqual = std::equal_to<TKey>>
class IndexedDictionary {
public:
    using key_type = TKey;
    using mapped_type = TValue;
    using value_type = std::pair<TKey, TValue>;
    using iterator = CheckedIterator<value_type>;
    using const_iterator = iterator;
    // Negative, zero or positive, as a three-way comparison of two pairs.
    using Comparison = std::function<int(const value_type&, const value_type&)>;

    IndexedDictionary() = default;
    // Adds every pair of the source with Add, in the source's order.
    template <PairRange Source>
    requires(!std::same_as<std::remove_cvref_t<Source>, IndexedDictionary>) explicit IndexedDictionary(
        const Source& source) {
        for (const auto& entry : source) Add(entry.first, TValue(entry.second));
    }

    // --- reading ---

    // The key's value; an absent key throws KeyNotFoundException.
    const TValue& At(const TKey& key) const {
        CheckKey(key);
        auto it = _value.find(key);
        if (it == _value.end()) throw KeyNotFoundException();
        return it->second;
    }

    bool TryGetValue(const TKey& key, TValue& value) const {
        CheckKey(key);
        auto it = _value.find(key);
        if (it == _value.end()) {
            value = TValue{};
            return false;
        }
        value = it->second;
        return true;
    }

    bool ContainsKey(const TKey& key) const {
        CheckKey(key);
        return _value.contains(key);
    }
    // Compares the key only.
    bool Contains(const value_type& pair) const { return ContainsKey(pair.first); }

    int Count() const { return static_cast<int>(_value.size()); }
    std::size_t size() const { return _index.size(); }
    bool empty() const { return _index.empty(); }
    bool IsReadOnly() const { return false; }

    // The pair at the position of the index.
    const value_type& Get(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= _index.size())
            throw std::out_of_range(
                "Index was out of range. Must be non-negative and less than the size of the collection. "
                "(Parameter 'index')");
        return _index[static_cast<std::size_t>(index)];
    }

    // The key's position in the index, -1 when absent (also for a null key).
    int IndexOfKey(const TKey& key) const {
        if constexpr (NullableValue<TKey>) {
            if (IsNullValue(key)) return -1;
        }
        return static_cast<int>(Find(key));
    }

    // Writes the pairs in index order into the target from the position on.
    void CopyTo(std::span<value_type> target, int position) const {
        if (position < 0 || static_cast<std::size_t>(position) > target.size() ||
            target.size() - static_cast<std::size_t>(position) < _index.size())
            throw std::out_of_range(
                "Destination array is not long enough to copy all the items in the collection.");
        std::copy(_index.begin(), _index.end(), target.begin() + position);
    }

    // Live views of the lookup table; their order is the table's, not the index's.
    auto Keys() const { return std::views::keys(_value); }
    auto Values() const { return std::views::values(_value); }

    // --- writing ---

    // Adds or replaces in the lookup table, then keeps the index (Index).
    void Set(const TKey& key, TValue value) {
        CheckKey(key);
        _value.insert_or_assign(key, value);
        Index(key, std::move(value));
    }

    // Adds; a present key throws ArgumentException and changes nothing.
    void Add(const TKey& key, TValue value) {
        CheckKey(key);
        if (!_value.emplace(key, value).second)
            throw ArgumentException("An item with the same key has already been added.", "key");
        Index(key, std::move(value));
    }
    // Behaves like Set: a present key gets the pair's value.
    void Add(const value_type& pair) { Set(pair.first, pair.second); }

    // Replaces the key's pair in the index in place, or appends it.
    void Index(const TKey& key, TValue value) {
        const auto position = Find(key);
        if (position >= 0) {
            _index[static_cast<std::size_t>(position)].second = std::move(value);
        } else {
            _index.emplace_back(key, std::move(value));
        }
        ++_version;
    }

    bool Remove(const TKey& key) {
        if constexpr (NullableValue<TKey>) {
            if (IsNullValue(key)) return false;
        }
        const auto position = Find(key);
        if (position < 0) return false;
        _value.erase(key);
        _index.erase(_index.begin() + position);
        ++_version;
        return true;
    }

    // Removes only when the stored value equals the pair's value.
    bool Remove(const value_type& pair) requires std::equality_comparable<TValue> {
        CheckKey(pair.first);
        auto it = _value.find(pair.first);
        if (it == _value.end() || !(it->second == pair.second)) return false;
        return Remove(pair.first);
    }

    // Sorts the index with the caller's comparison (a strict weak order on the pairs);
    // the lookup table is untouched. Ties keep their previous order.
    void Sort(const Comparison& comparison) {
        std::stable_sort(_index.begin(), _index.end(),
                         [&](const value_type& a, const value_type& b) { return comparison(a, b) < 0; });
        ++_version;
    }

    void Clear() {
        _value.clear();
        _index.clear();
        ++_version;
    }

    iterator begin() const { return iterator(&_index, &_version, 0); }
    iterator end() const { return iterator(&_index, &_version, _index.size()); }

private:
    static void CheckKey(const TKey& key) {
        if constexpr (NullableValue<TKey>) {
            if (IsNullValue(key)) throw ArgumentNullException("key");
        }
    }

    std::ptrdiff_t Find(const TKey& key) const {
        KeyEqual equal;
        for (std::size_t i = 0; i < _index.size(); ++i) {
            if (equal(_index[i].first, key)) return static_cast<std::ptrdiff_t>(i);
        }
        return -1;
    }

    std::unordered_map<TKey, TValue, Hash, KeyEqual> _value;
    std::vector<value_type> _index;
    std::uint64_t _version = 0;
};

}  // namespace Core::Common
