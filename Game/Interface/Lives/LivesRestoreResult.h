#pragma once

namespace Game::Interface::Lives {

// Outcome of one lives restore window.
enum class LivesRestoreResult : int {
    // The missing lives were bought.
    Success = 0,
    // Paying the restore price failed.
    Failure = 1,
    // The window was closed.
    Cancel = 2,
};

}  // namespace Game::Interface::Lives
