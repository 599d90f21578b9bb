#pragma once

#include <string>

#include "Core/Common/Scene/AnimationEventStateBehaviour.h"
#include "Core/Common/Scene/IAnimationEnterStateEventHandler.h"
#include "Engine/Animation/Animator.h"

namespace Core::Common {

// Tells the animator object's IAnimationEnterStateEventHandler, if it has one, when its
// state is entered.
class AnimationEnterStateEventDispatcher final : public AnimationEventStateBehaviour {
public:
    explicit AnimationEnterStateEventDispatcher(std::string eventName)
        : AnimationEventStateBehaviour(std::move(eventName)) {}

    void OnStateEnter(Engine::Animation::Animator& animator, const Engine::Animation::AnimatorStateInfo&,
                      int) override {
        if (auto handler = animator.GetComponent<IAnimationEnterStateEventHandler>())
            handler->OnAnimationEnterState(EventName());
    }
};

}  // namespace Core::Common
