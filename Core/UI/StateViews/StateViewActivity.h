#pragma once

#include "Core/UI/StateViews/StateView.h"
#include "Engine/Scene/GameObject.h"

namespace Core::UI {

class StateViewActivityData : public StateViewData {
public:
    bool Active = false;
};

// Shows or hides a scene object (its own object when no target is set).
class StateViewActivity final : public StateView<Engine::Scene::GameObject, StateViewActivityData> {
protected:
    void Apply(Engine::Scene::GameObject& target, const StateViewActivityData& data) override;
};

}  // namespace Core::UI
