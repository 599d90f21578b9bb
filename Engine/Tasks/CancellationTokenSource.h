#pragma once

#include <memory>
#include <vector>

#include "Engine/Tasks/CancellationToken.h"

namespace Engine::Tasks {

// Owns a cancellation that tokens observe. Managers keep one (by value or in a
// std::shared_ptr field) and cancel it when they are disposed, so that work waiting on its
// token ends instead of leaking.
//
// Dispose (also run by the destructor) drops the registered callbacks and unlinks the
// source from its parents; a token of a disposed source keeps its last state and a later
// Cancel does nothing. Destroying a source does not cancel it.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    // A source that is also cancelled when any of the given tokens is (at once when one
    // already is).
    explicit CancellationTokenSource(const std::vector<CancellationToken>& linkedTokens);
    ~CancellationTokenSource();
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    static std::shared_ptr<CancellationTokenSource> CreateLinkedTokenSource(const CancellationToken& first,
                                                                            const CancellationToken& second);
    static std::shared_ptr<CancellationTokenSource> CreateLinkedTokenSource(
        const std::vector<CancellationToken>& tokens);

    // Runs the registered callbacks (latest first) on this thread; later calls do nothing.
    void Cancel();
    bool IsCancellationRequested() const { return _state->IsCanceled(); }
    CancellationToken Token() const { return CancellationToken(_state); }
    void Dispose();
    bool IsDisposed() const { return _state->IsDisposed(); }

private:
    std::shared_ptr<detail::CancellationState> _state;
};

}  // namespace Engine::Tasks
