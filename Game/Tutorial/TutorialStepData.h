#pragma once

#include <functional>
#include <string>
#include <utility>

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Game::Tutorial {

// One step of a script: its awaitable body, the key stored as progress before the body runs,
// and whether it is passive (run, never stored: an interrupted passive step resumes at the
// last stored step before it). Made from {method, "Key"} or {method, "Key", true}.
struct TutorialStepData {
    using StepMethod = std::function<Engine::Tasks::Task<>(Engine::Tasks::CancellationToken)>;

    TutorialStepData(StepMethod method, std::string key, bool passive = false)
        : Method(std::move(method)), Key(std::move(key)), Passive(passive) {}

    StepMethod Method;
    std::string Key;
    bool Passive = false;
};

}  // namespace Game::Tutorial
