#pragma once

namespace Game::Quillon {

// What the gameplay manager tells the level's board view: the level has started, and the
// stop-bot freeze has begun or ended. The board view implements it; the manager knows no view.
class ILevelBoardView {
public:
    virtual ~ILevelBoardView() = default;
    virtual void StartupViews() = 0;
    virtual void ActivateStopBotView() = 0;
    virtual void DeactivateStopBotView() = 0;
};

}  // namespace Game::Quillon
