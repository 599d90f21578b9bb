#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Core/Common/Base/ArgumentException.h"
#include "Core/Common/Base/ArgumentNullException.h"
#include "Core/Common/Base/CheckedIterator.h"
#include "Core/Common/Base/CollectionConcepts.h"
#include "Core/Common/Base/NullValue.h"

namespace Core::Common {

// Dictionary that keeps the order in which keys arrived: a new key goes last (or where
// Insert puts it), a new value for a present key keeps the key's place, a removal closes
// the gap, and nothing else ever reorders it. Reading an absent key is no failure: Get
// answers the value type's empty value (null for optionals and pointers).
//
// Lookups by key are hash lookups; lookups by position are direct. Changing the
// dictionary while a range-for over it runs makes that loop throw at its next step.
template <class TKey, class TValue, class Hash = std::hash<TKey>, class KeyEqual = std::equal_to<TKey>>
class OrderedDictionary {
public:
    using key_type = TKey;
    using mapped_type = TValue;
    using value_type = std::pair<TKey, TValue>;
    using iterator = CheckedIterator<value_type>;
    using const_iterator = iterator;

    OrderedDictionary() = default;
    OrderedDictionary(std::initializer_list<value_type> pairs) { AddAll(pairs); }
    // Adds every pair in the source's order; a repeated key fails as Add does.
    template <PairRange Source>
    requires(!std::same_as<std::remove_cvref_t<Source>, OrderedDictionary>) explicit OrderedDictionary(
        const Source& pairs) {
        if constexpr (std::ranges::sized_range<const Source>) _entries.reserve(std::ranges::size(pairs));
        AddAll(pairs);
    }

    OrderedDictionary(const OrderedDictionary&) = default;
    OrderedDictionary& operator=(const OrderedDictionary& other) {
        if (this != &other) {
            _entries = other._entries;
            _positions = other._positions;
            ++_version;
        }
        return *this;
    }
    OrderedDictionary(OrderedDictionary&& other) noexcept
        : _entries(std::move(other._entries)), _positions(std::move(other._positions)) {
        ++other._version;
    }
    OrderedDictionary& operator=(OrderedDictionary&& other) noexcept {
        if (this != &other) {
            _entries = std::move(other._entries);
            _positions = std::move(other._positions);
            ++_version;
            ++other._version;
        }
        return *this;
    }
    ~OrderedDictionary() = default;

    // --- by key ---

    // The key's value, or the empty value when the key is absent.
    TValue Get(const TKey& key) const {
        CheckKey(key);
        auto it = _positions.find(key);
        return it == _positions.end() ? TValue{} : _entries[it->second].second;
    }

    // Replaces a present key's value in place, or appends the pair.
    void Set(const TKey& key, TValue value) {
        CheckKey(key);
        auto it = _positions.find(key);
        if (it != _positions.end()) {
            _entries[it->second].second = std::move(value);
            ++_version;
        } else {
            Append(key, std::move(value));
        }
    }

    // Appends the pair; a present key fails and leaves the dictionary unchanged.
    void Add(const TKey& key, TValue value) {
        CheckKey(key);
        if (_positions.contains(key)) ThrowDuplicate();
        Append(key, std::move(value));
    }
    void Add(const value_type& pair) { Add(pair.first, pair.second); }

    bool ContainsKey(const TKey& key) const {
        CheckKey(key);
        return _positions.contains(key);
    }
    bool Contains(const TKey& key) const { return ContainsKey(key); }
    // Compares the key only.
    bool Contains(const value_type& pair) const { return ContainsKey(pair.first); }

    bool TryGetValue(const TKey& key, TValue& value) const {
        CheckKey(key);
        auto it = _positions.find(key);
        if (it == _positions.end()) {
            value = TValue{};
            return false;
        }
        value = _entries[it->second].second;
        return true;
    }

    // Removes the key's pair; false when the key is absent.
    bool Remove(const TKey& key) {
        CheckKey(key);
        auto it = _positions.find(key);
        if (it == _positions.end()) return false;
        EraseAt(it->second);
        return true;
    }
    // Compares the key only: the pair goes whatever value the argument carries.
    bool Remove(const value_type& pair) { return Remove(pair.first); }

    // --- by position (0 is the first pair) ---

    const TValue& GetAt(int index) const { return _entries[CheckIndex(index)].second; }
    const value_type& EntryAt(int index) const { return _entries[CheckIndex(index)]; }
    // Replaces the value at the position; the key stays.
    void SetAt(int index, TValue value) {
        _entries[CheckIndex(index)].second = std::move(value);
        ++_version;
    }

    // Puts the pair at the position (0 to Count; Count appends) and moves the later pairs
    // back by one. The position is checked before the key.
    void Insert(int index, const TKey& key, TValue value) {
        if (index < 0 || index > Count())
            throw std::out_of_range("Index must be within the bounds of the List. (Parameter 'index')");
        CheckKey(key);
        if (_positions.contains(key)) ThrowDuplicate();
        const auto position = static_cast<std::size_t>(index);
        _entries.insert(_entries.begin() + index, value_type(key, std::move(value)));
        try {
            _positions.emplace(key, position);
        } catch (...) {
            _entries.erase(_entries.begin() + index);
            throw;
        }
        Renumber(position + 1);
        ++_version;
    }

    void RemoveAt(int index) { EraseAt(CheckIndex(index)); }

    // --- whole dictionary ---

    int Count() const { return static_cast<int>(_entries.size()); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    bool IsReadOnly() const { return false; }

    // A new list of the keys in order.
    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        keys.reserve(_entries.size());
        for (const auto& entry : _entries) keys.push_back(entry.first);
        return keys;
    }

    // A new list of the values in order, empty values left out.
    std::vector<TValue> Values() const {
        std::vector<TValue> values;
        values.reserve(_entries.size());
        for (const auto& entry : _entries) {
            if (!IsNullValue(entry.second)) values.push_back(entry.second);
        }
        return values;
    }

    void Clear() {
        _entries.clear();
        _positions.clear();
        ++_version;
    }

    // Writes the pairs in order into the target from the position on.
    void CopyTo(std::span<value_type> target, int position) const {
        if (position < 0 || static_cast<std::size_t>(position) > target.size() ||
            target.size() - static_cast<std::size_t>(position) < _entries.size())
            throw std::out_of_range(
                "Destination array is not long enough to copy all the items in the collection.");
        std::copy(_entries.begin(), _entries.end(), target.begin() + position);
    }

    // Assigns through Set unless the value is empty and ignoreNulls is set.
    OrderedDictionary& Merge(const TKey& key, TValue value, bool ignoreNulls) {
        if (!ignoreNulls || !IsNullValue(value)) Set(key, std::move(value));
        return *this;
    }

    // Merges every pair of the source, in its order, as the one-pair Merge does.
    template <PairRange Source>
    OrderedDictionary& Merge(const Source& source, bool ignoreNulls) {
        if constexpr (std::is_base_of_v<OrderedDictionary, Source>) {
            // Every key is present already: nothing would change.
            if (static_cast<const OrderedDictionary*>(&source) == this) return *this;
        }
        for (const auto& entry : source) Merge(entry.first, TValue(entry.second), ignoreNulls);
        return *this;
    }
    // An absent source does nothing.
    template <PairRange Source>
    OrderedDictionary& Merge(const Source* source, bool ignoreNulls) {
        if (source != nullptr) Merge(*source, ignoreNulls);
        return *this;
    }

    // Drops every pair whose value is empty.
    OrderedDictionary& Cleanup() {
        if constexpr (NullableValue<TValue>) {
            bool removed = false;
            for (const auto& entry : _entries) {
                if (IsNullValue(entry.second)) {
                    _positions.erase(entry.first);
                    removed = true;
                }
            }
            if (removed) {
                std::erase_if(_entries, [](const value_type& entry) { return IsNullValue(entry.second); });
                Renumber(0);
                ++_version;
            }
        }
        return *this;
    }

    iterator begin() const { return iterator(&_entries, &_version, 0); }
    iterator end() const { return iterator(&_entries, &_version, _entries.size()); }

private:
    template <class Source>
    void AddAll(const Source& pairs) {
        for (const auto& entry : pairs) Add(entry.first, TValue(entry.second));
    }

    static void CheckKey(const TKey& key) {
        if constexpr (NullableValue<TKey>) {
            if (IsNullValue(key)) throw ArgumentNullException("key");
        }
    }

    [[noreturn]] static void ThrowDuplicate() {
        throw ArgumentException("An item with the same key has already been added.", "key");
    }

    std::size_t CheckIndex(int index) const {
        if (index < 0 || index >= Count())
            throw std::out_of_range(
                "Index was out of range. Must be non-negative and less than the size of the collection. "
                "(Parameter 'index')");
        return static_cast<std::size_t>(index);
    }

    void Append(const TKey& key, TValue value) {
        _entries.emplace_back(key, std::move(value));
        try {
            _positions.emplace(key, _entries.size() - 1);
        } catch (...) {
            _entries.pop_back();
            throw;
        }
        ++_version;
    }

    void EraseAt(std::size_t position) {
        _positions.erase(_entries[position].first);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(position));
        Renumber(position);
        ++_version;
    }

    void Renumber(std::size_t from) {
        for (std::size_t i = from; i < _entries.size(); ++i) _positions.find(_entries[i].first)->second = i;
    }

    std::vector<value_type> _entries;
    std::unordered_map<TKey, std::size_t, Hash, KeyEqual> _positions;
    std::uint64_t _version = 0;
};

}  // namespace Core::Common
