#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace Engine::Tasks {

namespace detail {
class CancellationState;
}

// A callback registered on a token. Disposing it unregisters the callback; dropping it
// without Dispose keeps the callback registered (the registration is a plain value).
class CancellationTokenRegistration {
public:
    CancellationTokenRegistration() = default;

    // Unregisters the callback; it no longer runs unless it is already running.
    void Dispose();
    bool IsEmpty() const { return _id == 0; }

private:
    friend class CancellationToken;
    CancellationTokenRegistration(std::weak_ptr<detail::CancellationState> state, std::uint64_t id)
        : _state(std::move(state)), _id(id) {}

    std::weak_ptr<detail::CancellationState> _state;
    std::uint64_t _id = 0;
};

namespace detail {

// Shared by a source and its tokens. Thread-safe; callbacks run on the cancelling thread,
// outside the lock, latest registration first.
class CancellationState {
public:
    CancellationState() = default;
    CancellationState(const CancellationState&) = delete;
    CancellationState& operator=(const CancellationState&) = delete;

    bool IsCanceled() const noexcept { return _canceled.load(std::memory_order_acquire); }
    bool IsDisposed() const noexcept { return _disposed.load(std::memory_order_acquire); }

    // Returns whether this call did the cancelling.
    bool Cancel();
    // Runs the callback at once when already cancelled (returns 0 then, and also when disposed).
    std::uint64_t Register(std::function<void()> callback);
    void Unregister(std::uint64_t id);
    void Dispose();
    // Keeps a registration made on a parent token so that disposing this state removes it.
    void AddLink(CancellationTokenRegistration link);

private:
    std::atomic<bool> _canceled{false};
    std::atomic<bool> _disposed{false};
    std::mutex _mutex;
    std::vector<std::pair<std::uint64_t, std::function<void()>>> _callbacks;
    std::vector<CancellationTokenRegistration> _links;
    std::uint64_t _nextId = 0;
};

}  // namespace detail

// Observes a CancellationTokenSource. A default token (None) is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const noexcept { return _state && _state->IsCanceled(); }
    // Whether a source stands behind this token.
    bool CanBeCanceled() const noexcept { return _state != nullptr; }
    // Throws OperationCanceledException when cancellation was requested.
    void ThrowIfCancellationRequested() const;

    // The callback runs once, when the source is cancelled, or at once (inside Register)
    // when it already is. Exceptions of a callback run by Cancel are logged, not thrown.
    CancellationTokenRegistration Register(std::function<void()> callback) const;

    friend bool operator==(const CancellationToken& a, const CancellationToken& b) {
        return a._state == b._state;
    }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> _state;
};

}  // namespace Engine::Tasks
