#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine::Runtime {

// Plain multicast signal for model-level events. Handlers run in subscription order;
// the same callable may be added twice and then runs twice. Invoke runs over a snapshot,
// so handlers added during an invoke run from the next one and removed ones still run.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;
    using Handle = std::uint64_t;

    Handle Add(Handler handler) {
        Handle handle = ++_nextHandle;
        _entries.push_back({handle, std::make_shared<Handler>(std::move(handler))});
        return handle;
    }

    // Removes one occurrence; returns whether it was there.
    bool Remove(Handle handle) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if (it->handle == handle) {
                _entries.erase(it);
                return true;
            }
        }
        return false;
    }

    void Clear() { _entries.clear(); }
    std::size_t Count() const { return _entries.size(); }

    void Invoke(Args... args) const {
        auto snapshot = _entries;
        for (auto& entry : snapshot) (*entry.handler)(args...);
    }

    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        Handle handle;
        std::shared_ptr<Handler> handler;
    };
    std::vector<Entry> _entries;
    Handle _nextHandle = 0;
};

}  // namespace Engine::Runtime
