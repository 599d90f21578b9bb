#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine::Runtime {

// Plain multicast signal for model-level events. Handlers run in subscription order;
// the same callable may be added twice and then runs twice. Invoke runs over a snapshot,
// so handlers added during an invoke run from the next one. A handler removed during an
// invoke (also by Clear, or by the signal going away) does not run in it any more: a
// subscriber that captures `this` and removes itself in its destructor may be destroyed
// by an earlier handler.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;
    using Handle = std::uint64_t;

    Signal() = default;
    // A copy gets its own slots: removing from one leaves the other as it is.
    Signal(const Signal& other) : _nextHandle(other._nextHandle) { CopySlots(other); }
    Signal& operator=(const Signal& other) {
        if (this != &other) {
            Deactivate();
            _entries.clear();
            CopySlots(other);
            _nextHandle = std::max(_nextHandle, other._nextHandle);
        }
        return *this;
    }
    Signal(Signal&& other) noexcept : _entries(std::move(other._entries)), _nextHandle(other._nextHandle) {
        other._entries.clear();
    }
    Signal& operator=(Signal&& other) noexcept {
        if (this != &other) {
            Deactivate();
            _entries = std::move(other._entries);
            other._entries.clear();
            // Handles stay unique across replacements, so a stale one removes nothing new.
            _nextHandle = std::max(_nextHandle, other._nextHandle);
        }
        return *this;
    }
    ~Signal() { Deactivate(); }

    Handle Add(Handler handler) {
        Handle handle = ++_nextHandle;
        _entries.push_back({handle, std::make_shared<Slot>(Slot{std::move(handler), true})});
        return handle;
    }

    // Removes one occurrence; returns whether it was there.
    bool Remove(Handle handle) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it) {
            if (it->handle == handle) {
                it->slot->active = false;
                _entries.erase(it);
                return true;
            }
        }
        return false;
    }

    void Clear() {
        Deactivate();
        _entries.clear();
    }
    std::size_t Count() const { return _entries.size(); }

    void Invoke(Args... args) const {
        // The snapshot keeps each handler alive while it runs, even if it removes itself;
        // nothing of `this` is read after a handler ran, so a handler may destroy the signal.
        auto snapshot = _entries;
        for (auto& entry : snapshot) {
            if (entry.slot->active) entry.slot->handler(args...);
        }
    }

    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Slot {
        Handler handler;
        bool active;
    };
    struct Entry {
        Handle handle;
        std::shared_ptr<Slot> slot;
    };

    void Deactivate() {
        for (auto& entry : _entries) entry.slot->active = false;
    }
    void CopySlots(const Signal& other) {
        _entries.reserve(other._entries.size());
        for (auto& entry : other._entries)
            _entries.push_back({entry.handle, std::make_shared<Slot>(Slot{entry.slot->handler, true})});
    }

    std::vector<Entry> _entries;
    Handle _nextHandle = 0;
};

}  // namespace Engine::Runtime
