#pragma once

#include "Core/UI/Tooltips/TooltipParameters.h"
#include "Engine/Scene/Component.h"

namespace Core::UI {

// Put on a target: the parameters its tooltips open with, whatever position the caller asks.
class TooltipParametersProvider : public Engine::Scene::Component {
public:
    // The set target, else the component's own transform; a timeout of 0 or less means none.
    TooltipParameters Parameters() const;

    void SetTarget(const std::shared_ptr<Engine::Scene::Transform>& target) { _target = target; }
    void SetPosition(TooltipPosition position) { _position = position; }
    void SetMaxWidth(int width) { _maxWidth = width; }
    void SetMaxHeight(int height) { _maxHeight = height; }
    void SetTimeout(float timeout) { _timeout = timeout; }

private:
    // Usually in the same tree: weak, as a strong handle would hold it.
    std::weak_ptr<Engine::Scene::Transform> _target;
    TooltipPosition _position = TooltipParameters::DEFAULT_RELATIVE_POSITION;
    int _maxWidth = TooltipParameters::DEFAULT_MAX_WIDTH;
    int _maxHeight = TooltipParameters::DEFAULT_MAX_HEIGHT;
    float _timeout = TooltipParameters::DEFAULT_TIMEOUT;
};

}  // namespace Core::UI
