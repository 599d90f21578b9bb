#pragma once

namespace Core::Admin {

// What the cheat panel does after a control ran.
enum class CheatAction { None = 0, Hide = 1, Quit = 2 };

}  // namespace Core::Admin
