#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace Game::Quillon {

// A sequence computed while it is iterated: each begin() starts a fresh walk, and every
// element is produced when the iterator reaches it, so it reflects the state of that moment.
template <class T>
class LazySequence {
public:
    using Generator = std::function<std::optional<T>()>;
    using Factory = std::function<Generator()>;

    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        Iterator() = default;
        explicit Iterator(Generator generator) : _generator(std::move(generator)) { Advance(); }

        const T& operator*() const { return *_current; }
        const T* operator->() const { return &*_current; }
        Iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        // Only the end comparison is meaningful for an input sequence.
        bool operator==(const Iterator& other) const { return !_current && !other._current; }

    private:
        void Advance() { _current = _generator ? _generator() : std::nullopt; }

        Generator _generator;
        std::optional<T> _current;
    };

    explicit LazySequence(Factory factory) : _factory(std::move(factory)) {}

    Iterator begin() const { return Iterator(_factory()); }
    Iterator end() const { return Iterator(); }

    std::vector<T> ToVector() const {
        std::vector<T> out;
        for (const T& item : *this) out.push_back(item);
        return out;
    }

private:
    Factory _factory;
};

}  // namespace Game::Quillon
