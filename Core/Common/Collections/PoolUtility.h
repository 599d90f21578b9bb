#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Core::Common {

// One pool of idle instances per type, kept for the whole run: it grows to the largest
// number of instances lent at the same time and never shrinks. Last in, first out. Each
// thread has its own pools (the borrowers all run on the main thread; a worker that
// borrows cannot take the main thread's instances).
template <class T>
class PoolUtility {
public:
    PoolUtility() = delete;

    // The instance pushed last, or a new default-constructed one when none is idle.
    static std::unique_ptr<T> Pull() {
        auto& values = Values();
        if (values.empty()) return std::make_unique<T>();
        auto value = std::move(values.back());
        values.pop_back();
        return value;
    }

    // Keeps the instance for the next Pull; an empty pointer is ignored.
    static void Push(std::unique_ptr<T> value) {
        if (value) Values().push_back(std::move(value));
    }

    // Idle instances.
    static std::size_t Count() { return Values().size(); }

private:
    static std::vector<std::unique_ptr<T>>& Values() {
        thread_local std::vector<std::unique_ptr<T>> values;
        return values;
    }
};

}  // namespace Core::Common
