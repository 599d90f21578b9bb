#pragma once

#include <string>

#include "Core/Transitions/DefaultLoadingScreen.h"
#include "Core/Transitions/GameStateTransition.h"
#include "Core/Transitions/TransitionTemplates.h"

namespace Core::Transitions {

// Every later change: a dark veil closes like an iris before the old state exits and opens
// again once the new state is entered.
class DefaultTransition final : public GameStateTransition<DefaultLoadingScreen> {
public:
    std::string LoadingScreenTemplate() const override { return TransitionTemplates::LoadingScreen; }
};

}  // namespace Core::Transitions
