#pragma once

namespace Engine::Animation {
class Animator;
}

namespace Core::UI {

// One animator parameter change of a state view entry.
class IAnimatorParameterData {
public:
    virtual ~IAnimatorParameterData() = default;
    virtual void Apply(Engine::Animation::Animator& animator) const = 0;
};

}  // namespace Core::UI
