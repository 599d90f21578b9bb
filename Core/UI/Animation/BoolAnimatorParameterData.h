/*
 * Holds a parameter name and a value until Apply writes them to an animator, which is passed in
 * and not kept.
 */
#pragma once

#include <string>

#include "Core/UI/Animation/IAnimatorParameterData.h"

namespace Core::UI {

// Sets one boolean parameter of the animator.
class BoolAnimatorParameterData final : public IAnimatorParameterData {
public:
    BoolAnimatorParameterData() = default;
    // Takes the name by value and moves it, so a temporary is not copied.
    BoolAnimatorParameterData(std::string parameter, bool value)
        : _parameter(std::move(parameter)), _value(value) {}

    void Apply(Engine::Animation::Animator& animator) const override;

private:
    std::string _parameter;
    bool _value = false;
};

}  // namespace Core::UI
