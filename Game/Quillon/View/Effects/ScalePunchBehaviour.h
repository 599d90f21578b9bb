#pragma once

#include "Engine/Animation/StateMachineBehaviour.h"

namespace Game::Quillon {

// Stands in for an authored clip: entering the state swells the animator's object to `peak`
// and back over `duration` seconds of scaled time. A peak of 1 only puts the scale back.
class ScalePunchBehaviour final : public Engine::Animation::StateMachineBehaviour {
public:
    ScalePunchBehaviour(float peak, float duration) : _peak(peak), _duration(duration) {}

    void OnStateEnter(Engine::Animation::Animator& animator,
                      const Engine::Animation::AnimatorStateInfo& state, int layer) override;

private:
    float _peak;
    float _duration;
};

}  // namespace Game::Quillon
