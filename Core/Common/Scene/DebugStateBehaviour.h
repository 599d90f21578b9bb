#pragma once

#include <string>
#include <utility>

#include "Engine/Animation/StateMachineBehaviour.h"

namespace Core::Common {

// Logs the entering and leaving of the states it is attached to, with a marker.
class DebugStateBehaviour final : public Engine::Animation::StateMachineBehaviour {
public:
    explicit DebugStateBehaviour(std::string marker = {}) : _marker(std::move(marker)) {}

    const std::string& Marker() const { return _marker; }

    void OnStateEnter(Engine::Animation::Animator& animator,
                      const Engine::Animation::AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Engine::Animation::Animator& animator, const Engine::Animation::AnimatorStateInfo& state,
                     int layer) override;

private:
    std::string _marker;
};

}  // namespace Core::Common
