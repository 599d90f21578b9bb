/*
 * Writes the chosen look's colour, alpha included, to the target graphic.
 */
#include "Core/UI/StateViews/StateViewGraphicColor.h"

namespace Core::UI {

void StateViewGraphicColor::Apply(Engine::UI::Graphic& target, const StateViewGraphicColorData& data) {
    target.SetColor(data.Color);
}

}  // namespace Core::UI
