#pragma once

#include "Engine/Input/InputTypes.h"

namespace Engine::Window {

// SDL key code (SDL_Keycode) to the engine's key; Key::None for keys the game ignores.
Engine::Input::Key MapKey(int sdlKeycode);

}  // namespace Engine::Window
