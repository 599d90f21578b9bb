/*
 * Writes one info-level log line when an animator state is entered and one when it is left. Both
 * lines share a layout: state, marker, then the text of a provider component if the animator has
 * one.
 */
#include "Core/Common/Scene/DebugStateBehaviour.h"

#include <fmt/format.h>

#include "Core/Common/Scene/IAnimatorDebugInfoProvider.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Log/Log.h"

namespace Core::Common {

namespace {

// The provider is looked up anew for each line, so one added after the behaviour still takes part.
// Without one, the line ends in the space that follows the marker.
std::string DebugInfo(const Engine::Animation::Animator& animator) {
    auto provider = animator.GetComponent<IAnimatorDebugInfoProvider>();
    return provider ? "(" + provider->DebugInfo() + ")" : std::string();
}

}  // namespace

void DebugStateBehaviour::OnStateEnter(Engine::Animation::Animator& animator,
                                       const Engine::Animation::AnimatorStateInfo& state, int) {
    Engine::Log::Info(fmt::format("[{}]: Enter state {} ({}) {}", "DebugStateBehaviour", state.ToString(),
                                  _marker, DebugInfo(animator)));
}

void DebugStateBehaviour::OnStateExit(Engine::Animation::Animator& animator,
                                      const Engine::Animation::AnimatorStateInfo& state, int) {
    Engine::Log::Info(fmt::format("[{}]: Exit state {} ({}) {}", "DebugStateBehaviour", state.ToString(),
                                  _marker, DebugInfo(animator)));
}

}  // namespace Core::Common
