#pragma once

#include <memory>
#include <string>

#include "Game/Quillon/Manager/ILevelNotices.h"

namespace Core::UI {
class WindowManager;
}

namespace Game::Quillon {

// The level's start popups with the real goals popup: the goals show in their window through
// the window manager (when there is none, the inner notices show them), and the countdown and
// the text notices go to the inner notices.
class GoalsPopupNotices final : public ILevelNotices {
public:
    GoalsPopupNotices(std::shared_ptr<ILevelNotices> inner, std::shared_ptr<Core::UI::WindowManager> windows)
        : _inner(std::move(inner)), _windows(std::move(windows)) {}

    // The level time is shown in whole seconds, rounded.
    Engine::Tasks::Task<> ShowGoals(float levelTime, Game::Interface::Levels::Difficulty difficulty) override;
    Engine::Tasks::Task<> ShowCountdown() override;
    void ShowTextNotice(std::string localisationKey) override;

private:
    std::shared_ptr<ILevelNotices> _inner;
    std::shared_ptr<Core::UI::WindowManager> _windows;
};

}  // namespace Game::Quillon
