#pragma once

#include <memory>

#include "Engine/Tasks/CompletionSource.h"

namespace Core::GDPR {

// The model of the in-game consent window: the window completes Completion with the
// player's answer (true: accepted).
class GDPRWindowModel {
public:
    GDPRWindowModel() : _completion(std::make_shared<Engine::Tasks::CompletionSource<bool>>()) {}

    const std::shared_ptr<Engine::Tasks::CompletionSource<bool>>& Completion() const { return _completion; }

private:
    std::shared_ptr<Engine::Tasks::CompletionSource<bool>> _completion;
};

}  // namespace Core::GDPR
