#pragma once

namespace Game::Quillon {

// A mechanic view that shows the stop-bot booster's freeze while it runs.
class IStopBotListener {
public:
    virtual ~IStopBotListener() = default;
    virtual void ActivateStopBot() = 0;
    virtual void DeactivateStopBot() = 0;
};

}  // namespace Game::Quillon
