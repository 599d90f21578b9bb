#pragma once

#include <memory>

#include "Game/Quillon/UI/Hud/CountableGoalProgressView.h"

namespace Core::UI {
class ProgressBar;
}

namespace Game::Quillon {

// A countable goal as "{counter}/{target}" over a bar of the share done.
class BarGoalProgressView final : public CountableGoalProgressView {
public:
    // Held weakly: it lives in the view's tree.
    void SetProgressBar(const std::shared_ptr<Core::UI::ProgressBar>& bar) { _progressBar = bar; }

protected:
    void UpdateProgressDisplay() override;

private:
    std::weak_ptr<Core::UI::ProgressBar> _progressBar;
};

}  // namespace Game::Quillon
