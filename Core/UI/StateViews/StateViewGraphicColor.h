/*
 * Pairs a colour per look with the view that writes it to a graphic.
 */
#pragma once

#include "Core/UI/StateViews/StateView.h"
#include "Engine/UI/Graphic.h"

namespace Core::UI {

class StateViewGraphicColorData : public StateViewData {
public:
    // Transparent black until set, so an unfilled look hides the graphic.
    Engine::Scene::Color Color{0.f, 0.f, 0.f, 0.f};
};

// Sets a UI graphic's colour.
class StateViewGraphicColor final : public StateView<Engine::UI::Graphic, StateViewGraphicColorData> {
protected:
    void Apply(Engine::UI::Graphic& target, const StateViewGraphicColorData& data) override;
};

}  // namespace Core::UI
