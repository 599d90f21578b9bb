#pragma once

#include <string>

#include "Core/Common/Scene/AnimationEventStateBehaviour.h"
#include "Core/Common/Scene/IAnimationExitStateEventHandler.h"
#include "Engine/Animation/Animator.h"

namespace Core::Common {

// Tells the animator object's IAnimationExitStateEventHandler, if it has one, when its
// state is left.
class AnimationExitStateEventDispatcher final : public AnimationEventStateBehaviour {
public:
    explicit AnimationExitStateEventDispatcher(std::string eventName)
        : AnimationEventStateBehaviour(std::move(eventName)) {}

    void OnStateExit(Engine::Animation::Animator& animator, const Engine::Animation::AnimatorStateInfo&,
                     int) override {
        if (auto handler = animator.GetComponent<IAnimationExitStateEventHandler>())
            handler->OnAnimationExitState(EventName());
    }
};

}  // namespace Core::Common
