#pragma once

namespace Game::Interface::GameFlow {

// Play time of a level with pauses; Crown fixes the end time.
class IGamePlayStopWatch {
public:
    virtual ~IGamePlayStopWatch() = default;
    virtual float Elapsed() const = 0;
    virtual void Begin() = 0;
    virtual void Crown() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

}  // namespace Game::Interface::GameFlow
