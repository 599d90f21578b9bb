#pragma once

namespace Core::Transitions {

// The layer canvases of the UI framework; None puts a view on no layer canvas (it is a
// root canvas of its own, as the loading screens are).
enum class UILayer { None = -1, Gameplay = 3, UI = 5, Overlay = 10 };

}  // namespace Core::Transitions
