/*
 * Turns a press of the restore button into a result and a reward screen, both kept for whoever
 * reads the model after the window hides.
 */
#include "Game/Lives/LivesRestoreWindowModel.h"

#include "Game/Lives/LivesManager.h"

namespace Game::Lives {

void LivesRestoreWindowModel::Restore(LivesManager& lives) {
    std::shared_ptr<Core::Interface::UI::IUILifecycle> screen;
    const bool restored = lives.RestoreLives(_source, _silent, &screen);
    _result = restored ? Game::Interface::Lives::LivesRestoreResult::Success
                       : Game::Interface::Lives::LivesRestoreResult::Failure;
    _restoreScreen = std::move(screen);
}

}  // namespace Game::Lives
