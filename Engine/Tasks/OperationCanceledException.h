#pragma once

#include <exception>
#include <utility>

#include "Engine/Tasks/CancellationToken.h"

namespace Engine::Tasks {

// The distinct error of cancelled work. A task that ends with it counts as cancelled, not
// faulted, and is never reported as an unobserved failure.
class OperationCanceledException : public std::exception {
public:
    OperationCanceledException() = default;
    explicit OperationCanceledException(CancellationToken token) : _token(std::move(token)) {}

    const char* what() const noexcept override { return "The operation was canceled."; }
    const CancellationToken& Token() const noexcept { return _token; }

private:
    CancellationToken _token;
};

}  // namespace Engine::Tasks
