#pragma once

namespace Game::CoreKernel::Processors {

// The modes a processor runs in (flags: builders name the modes they support).
enum class Mode : int { Gameplay = 1, Simulate = 2 };

inline constexpr int AllModes = static_cast<int>(Mode::Gameplay) | static_cast<int>(Mode::Simulate);

constexpr bool SharesMode(Mode a, Mode b) {
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

}  // namespace Game::CoreKernel::Processors

namespace Game::CoreKernel::Processors::Base {

// What a move would do (flags).
enum class PredictionResult : int {
    InvalidOperation = 0,
    TargetWillTake = 1,
    TargetWillRemoved = 2,
    TargetWillChanged = 4,
    CurrentWillRemoved = 8,
    CurrentWillChanged = 16,
    DestroyerActivation = 32,
    Mirror = 64,
    UpDownActivation = 128,
};

}  // namespace Game::CoreKernel::Processors::Base
