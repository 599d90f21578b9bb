#pragma once

namespace Core::Lerp {

// A component that takes the alpha of a lerp animation's pose.
class ILerpAnimatorAlpha {
public:
    virtual ~ILerpAnimatorAlpha() = default;
    virtual void SetAlpha(float value) = 0;
};

}  // namespace Core::Lerp
