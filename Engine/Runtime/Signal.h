#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine::Runtime {

namespace detail {
struct SignalSlotState {
    bool active = true;
};
}  // namespace detail

// Disconnects its handler from a Signal when destroyed. Holds the slot weakly, so it is safe
// to outlive the signal, and disconnecting only marks the slot: a handler may end its own or
// another handler's connection while the signal runs.
class Connection {
public:
    Connection() = default;
    Connection(Connection&& other) noexcept : _slot(std::move(other._slot)) { other._slot.reset(); }
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            _slot = std::move(other._slot);
            other._slot.reset();
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (auto slot = _slot.lock()) slot->active = false;
        _slot.reset();
    }
    bool Connected() const {
        auto slot = _slot.lock();
        return slot && slot->active;
    }

private:
    template <class... Args>
    friend class Signal;
    explicit Connection(std::weak_ptr<detail::SignalSlotState> slot) : _slot(std::move(slot)) {}
    std::weak_ptr<detail::SignalSlotState> _slot;
};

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

    // The handler stays connected while the returned connection lives.
    [[nodiscard]] Connection Connect(Handler handler) {
        return Connection(std::weak_ptr<detail::SignalSlotState>(AddSlot(std::move(handler)).slot));
    }

    Handle Add(Handler handler) { return AddSlot(std::move(handler)).handle; }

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
    std::size_t Count() const {
        return static_cast<std::size_t>(
            std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.slot->active; }));
    }

    void Invoke(Args... args) const {
        Prune();
        // The snapshot keeps each handler alive while it runs, even if it removes itself;
        // nothing of `this` is read after a handler ran, so a handler may destroy the signal.
        auto snapshot = _entries;
        for (auto& entry : snapshot) {
            if (entry.slot->active) entry.slot->handler(args...);
        }
    }

    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Slot : detail::SignalSlotState {
        explicit Slot(Handler h) : handler(std::move(h)) {}
        Handler handler;
    };
    struct Entry {
        Handle handle;
        std::shared_ptr<Slot> slot;
    };

    Entry& AddSlot(Handler handler) {
        Prune();
        return _entries.emplace_back(Entry{++_nextHandle, std::make_shared<Slot>(std::move(handler))});
    }
    // Drops the slots whose connection ended. Their handlers are destroyed only once the list
    // is whole again, since a handler's captures may end further connections as they go.
    void Prune() const {
        auto firstEnded = std::stable_partition(_entries.begin(), _entries.end(),
                                                [](const Entry& e) { return e.slot->active; });
        if (firstEnded == _entries.end()) return;
        std::vector<Entry> ended(std::make_move_iterator(firstEnded),
                                 std::make_move_iterator(_entries.end()));
        _entries.erase(firstEnded, _entries.end());
    }

    void Deactivate() {
        for (auto& entry : _entries) entry.slot->active = false;
    }
    void CopySlots(const Signal& other) {
        _entries.reserve(other._entries.size());
        for (auto& entry : other._entries)
            if (entry.slot->active)
                _entries.push_back({entry.handle, std::make_shared<Slot>(entry.slot->handler)});
    }

    // Mutable: Invoke drops the ended connections' slots before it runs.
    mutable std::vector<Entry> _entries;
    Handle _nextHandle = 0;
};

}  // namespace Engine::Runtime
