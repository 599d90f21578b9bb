/*
 * Turns the settings held on a component into TooltipParameters at each call, so a later setter
 * shows only in parameters built after it.
 */
#include "Core/UI/Tooltips/TooltipParametersProvider.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Core::UI {

TooltipParameters TooltipParametersProvider::Parameters() const {
    auto target = _target.lock();
    if (!Engine::Scene::IsAlive(target)) target = GetTransform();
    std::optional<float> timeout;
    if (_timeout > 0.f) timeout = _timeout;
    return TooltipParameters(std::move(target), _position, _maxWidth, _maxHeight, timeout);
}

}  // namespace Core::UI
