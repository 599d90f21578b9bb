#pragma once

#include "Game/Quillon/View/Mechanics/MechanicView.h"

namespace Game::Quillon {

// The view of a mechanic drawn as one flat shape (a sprite on the same object) until its
// kind has its own art.
template <class T>
class ShapeMechanicView final : public MechanicView<T> {};

}  // namespace Game::Quillon
