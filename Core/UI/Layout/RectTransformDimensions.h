#pragma once

#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Component.h"

namespace Core::UI {

// Announces every change of its object's rectangle.
class RectTransformDimensions final : public Engine::Scene::Component {
public:
    Engine::Runtime::Signal<> OnChange;

protected:
    void OnRectTransformDimensionsChange() override { OnChange.Invoke(); }
};

}  // namespace Core::UI
