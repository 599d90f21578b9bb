#pragma once

#include "Engine/Animation/AnimatorStateInfo.h"

namespace Engine::Animation {

class Animator;

// Code attached to a state of an AnimatorController. One instance serves every animator
// that plays the controller, so it keeps per-animator data keyed by the animator.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) {
        (void)animator, (void)state, (void)layer;
    }
    // Every animator update while the state plays (after its time advanced).
    virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) {
        (void)animator, (void)state, (void)layer;
    }
    virtual void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) {
        (void)animator, (void)state, (void)layer;
    }
};

}  // namespace Engine::Animation
