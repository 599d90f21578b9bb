#pragma once

namespace Core::Interface::Setup {

// Waiting (registered) -> Loading (set-up running) -> Success or Failure, both final.
enum class SetupStatus { Waiting = 0, Loading = 1, Failure = 2, Success = 3 };

}  // namespace Core::Interface::Setup
