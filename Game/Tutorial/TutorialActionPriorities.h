#pragma once

namespace Game::Tutorial {

// The action-queue priority names of the tutorials.
struct TutorialActionPriorities {
    // Foreground tutorials wait on the queue under this name; a state's queue config lists it.
    static constexpr const char* Tutorial = "Tutorial";
};

}  // namespace Game::Tutorial
