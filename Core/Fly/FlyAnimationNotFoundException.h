#pragma once

#include <string>

#include "Engine/Tasks/OperationCanceledException.h"

namespace Core::Fly {

// A flight asked for by a name no animation has. Cancellation-kind: callers that treat a
// missing flight as a skipped one keep doing so.
class FlyAnimationNotFoundException final : public Engine::Tasks::OperationCanceledException {
public:
    explicit FlyAnimationNotFoundException(const std::string& name)
        : _message("Animation not found for " + name) {}
    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};

}  // namespace Core::Fly
