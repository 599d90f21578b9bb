#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace Core::Common {

// Thrown when a collection changes while an enumeration of it runs.
inline constexpr const char* CollectionModifiedMessage =
    "Collection was modified; enumeration operation may not execute.";

// Forward iterator over the entry list of a collection that counts its changes: a step
// or a read after the collection changed throws std::logic_error instead of touching
// moved or freed storage.
template <class Entry>
class CheckedIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using iterator_concept = std::forward_iterator_tag;
    using value_type = Entry;
    using difference_type = std::ptrdiff_t;
    using reference = const Entry&;
    using pointer = const Entry*;

    CheckedIterator() = default;
    CheckedIterator(const std::vector<Entry>* entries, const std::uint64_t* version, std::size_t index)
        : _entries(entries), _version(version), _expected(version ? *version : 0), _index(index) {}

    reference operator*() const {
        Check();
        return (*_entries)[_index];
    }
    pointer operator->() const { return &**this; }

    CheckedIterator& operator++() {
        Check();
        ++_index;
        return *this;
    }
    CheckedIterator operator++(int) {
        auto copy = *this;
        ++*this;
        return copy;
    }

    friend bool operator==(const CheckedIterator& a, const CheckedIterator& b) {
        return a._index == b._index;
    }

private:
    void Check() const {
        if (*_version != _expected) throw std::logic_error(CollectionModifiedMessage);
        if (_index >= _entries->size()) throw std::out_of_range("Enumeration has already ended.");
    }

    const std::vector<Entry>* _entries = nullptr;
    const std::uint64_t* _version = nullptr;
    std::uint64_t _expected = 0;
    std::size_t _index = 0;
};

}  // namespace Core::Common
