#pragma once

#include <string>

#include "Core/Transitions/GameStateTransition.h"
#include "Core/Transitions/InitialLoadingScreen.h"
#include "Core/Transitions/TransitionTemplates.h"

namespace Core::Transitions {

// The boot transition: puts up the initial loading screen and leaves it up; it goes on
// showing the set-up progress until the first real state takes it over.
class InitialTransition final : public GameStateTransition<InitialLoadingScreen> {
public:
    std::string LoadingScreenTemplate() const override { return TransitionTemplates::InitialScreen; }

protected:
    Engine::Tasks::Task<> HideScreen() override { return Engine::Tasks::CompletedTask(); }
};

}  // namespace Core::Transitions
