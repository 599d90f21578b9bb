/*
 * Pairs state names with animator controllers, so the entry the base view picks decides which one
 * the animator gets.
 */
#pragma once

#include <memory>
#include "Core/UI/StateViews/StateView.h"

#include "Engine/Animation/Animator.h"

namespace Core::UI {

class StateViewAnimatorData : public StateViewData {
public:
    // Null in an untouched default entry, which is then what the animator receives for a state no
    // entry lists.
    std::shared_ptr<const Engine::Animation::AnimatorController> Controller;
};

// Replaces an animator's controller.
class StateViewAnimator final : public StateView<Engine::Animation::Animator, StateViewAnimatorData> {
protected:
    void Apply(Engine::Animation::Animator& target, const StateViewAnimatorData& data) override;
};

}  // namespace Core::UI
