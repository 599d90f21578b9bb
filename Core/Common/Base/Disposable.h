#pragma once

#include <functional>
#include <utility>

namespace Core::Common {

// Turns a callback into a handle that undoes something exactly once. Dropping the handle
// without Dispose runs nothing; a moved-from handle reports Disposed.
class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> callback) : _callback(std::move(callback)) {}

    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;
    Disposable(Disposable&& other) noexcept : _callback(std::exchange(other._callback, nullptr)) {}
    Disposable& operator=(Disposable&& other) noexcept {
        if (this != &other) _callback = std::exchange(other._callback, nullptr);
        return *this;
    }

    // Runs the callback, if any, then forgets it; later calls do nothing.
    void Dispose() {
        // Forget first, so that a callback that disposes this handle again does nothing.
        auto callback = std::exchange(_callback, nullptr);
        if (callback) callback();
    }

    bool Disposed() const { return !_callback; }

private:
    std::function<void()> _callback;
};

}  // namespace Core::Common
