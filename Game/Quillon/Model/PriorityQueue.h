#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Game::Quillon {

// Items out in ascending order of their operator<. Among items that compare equal the one
// enqueued first comes out first: the order is fixed, so seeded runs repeat on every
// machine. Contains tests with the items' operator==.
template <class T>
class PriorityQueue {
public:
    std::size_t Count() const { return _heap.size(); }

    void Enqueue(T item) {
        _heap.push_back(Entry{std::move(item), _nextSequence++});
        std::push_heap(_heap.begin(), _heap.end(), Later);
    }

    T Dequeue() {
        if (_heap.empty()) throw std::out_of_range("Dequeue from an empty PriorityQueue");
        std::pop_heap(_heap.begin(), _heap.end(), Later);
        T item = std::move(_heap.back().item);
        _heap.pop_back();
        return item;
    }

    bool Contains(const T& item) const {
        return std::any_of(_heap.begin(), _heap.end(), [&item](const Entry& e) { return e.item == item; });
    }

private:
    struct Entry {
        T item;
        std::uint64_t sequence;
    };
    // Heap order: the top is the smallest item, and the earliest among equals.
    static bool Later(const Entry& a, const Entry& b) {
        if (b.item < a.item) return true;
        if (a.item < b.item) return false;
        return a.sequence > b.sequence;
    }

    std::vector<Entry> _heap;
    std::uint64_t _nextSequence = 0;
};

}  // namespace Game::Quillon
