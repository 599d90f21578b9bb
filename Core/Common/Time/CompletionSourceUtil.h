#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "Engine/Tasks/CompletionSource.h"

namespace Core::Common {

// The one way a manager finishes or replaces the completion source it keeps in a field: after
// each call the field is either empty or holds a fresh, unfinished source. Finishing a source
// that has already finished does nothing. Main thread.
class CompletionSourceUtil {
public:
    // Clears the field first, then completes the source it held: a continuation that runs
    // during the completion finds the field empty (and may store a new source there).
    static void SafeSetResult(std::shared_ptr<Engine::Tasks::CompletionSource<>>& source) {
        auto held = std::exchange(source, nullptr);
        if (held) held->TrySetResult();
    }

    template <class T, class U>
    requires(!std::is_void_v<T> && std::is_constructible_v<T, U&&>) static void SafeSetResult(
        std::shared_ptr<Engine::Tasks::CompletionSource<T>>& source, U&& result) {
        auto held = std::exchange(source, nullptr);
        if (held) held->TrySetResult(std::forward<U>(result));
    }

    // Completes the held source (if any), then stores a new one.
    static void SetResultAndRenew(std::shared_ptr<Engine::Tasks::CompletionSource<>>& source) {
        if (auto held = source) held->TrySetResult();
        source = std::make_shared<Engine::Tasks::CompletionSource<>>();
    }

    // Clears the field first, then cancels the source it held (no token).
    template <class T>
    static void SafeCancel(std::shared_ptr<Engine::Tasks::CompletionSource<T>>& source) {
        auto held = std::exchange(source, nullptr);
        if (held) held->TrySetCanceled();
    }
};

}  // namespace Core::Common
