#pragma once

#include <memory>

#include "Core/UI/Animation/IAnimatorParameterData.h"
#include "Core/UI/StateViews/StateView.h"
#include "Engine/Animation/Animator.h"

namespace Core::UI {

class StateViewAnimatorParameterData : public StateViewData {
public:
    // Shared, so entries copy cheaply; none changes nothing.
    std::shared_ptr<const IAnimatorParameterData> Data;
};

// Applies the entry's parameter data to the animator.
class StateViewAnimatorParameter final
    : public StateView<Engine::Animation::Animator, StateViewAnimatorParameterData> {
protected:
    void Apply(Engine::Animation::Animator& target, const StateViewAnimatorParameterData& data) override;
};

}  // namespace Core::UI
