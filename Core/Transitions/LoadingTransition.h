#pragma once

#include <string>

#include "Core/Transitions/GameStateTransition.h"
#include "Core/Transitions/InitialLoadingScreen.h"
#include "Core/Transitions/TransitionTemplates.h"

namespace Core::Transitions {

// The first real state's transition: takes over the initial loading screen (still up from
// the boot transition) and takes it down once its bar shows 100%. It needs the UI manager:
// without one the change fails at its show step.
class LoadingTransition final : public GameStateTransition<InitialLoadingScreen> {
public:
    std::string LoadingScreenTemplate() const override { return TransitionTemplates::InitialScreen; }

protected:
    Engine::Tasks::Task<> ShowScreen() override;
};

}  // namespace Core::Transitions
