#pragma once

#include "Engine/UI/Graphic.h"

namespace Core::UI {

// An invisible area that still takes part in the canvas's touch ray casts.
class TouchZone final : public Engine::UI::Graphic {
public:
    void Populate(Engine::Render::DrawList&, float, float) override {}
};

}  // namespace Core::UI
