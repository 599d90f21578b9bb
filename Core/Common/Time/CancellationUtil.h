#pragma once

#include <memory>

#include "Engine/Tasks/CancellationTokenSource.h"

namespace Core::Common {

// The one way a manager ends or replaces the cancellation source it keeps in a field: after
// each call the field is either empty or holds a fresh, uncancelled source, never a spent one.
// Main thread.
class CancellationUtil {
public:
    // Cancels and disposes the held source (if any), then clears the field. Work awaiting the
    // old token ends as cancelled.
    static void CancelAndDispose(std::shared_ptr<Engine::Tasks::CancellationTokenSource>& source) {
        if (auto held = source) {
            held->Cancel();
            held->Dispose();
        }
        source.reset();
    }

    // Cancels and disposes the held source (if any), then stores a new one.
    static void CancelAndRenew(std::shared_ptr<Engine::Tasks::CancellationTokenSource>& source) {
        if (auto held = source) {
            held->Cancel();
            held->Dispose();
        }
        source = std::make_shared<Engine::Tasks::CancellationTokenSource>();
    }
};

}  // namespace Core::Common
