#pragma once

#include <memory>

#include "Game/Quillon/UI/Hud/CountableGoalProgressView.h"

namespace Core::UI {
class Anchor;
class ProgressBar;
}  // namespace Core::UI

namespace Game::Quillon {

// A countable goal as "{counter}/{target}" over a bar of the share done. Like the simple view,
// it is the landing anchor of the goal's flights, so that they land on the HUD's bar too.
class BarGoalProgressView final : public CountableGoalProgressView {
public:
    // Both held weakly: they live in the view's tree.
    void SetProgressBar(const std::shared_ptr<Core::UI::ProgressBar>& bar) { _progressBar = bar; }
    void SetAnchor(const std::shared_ptr<Core::UI::Anchor>& anchor) { _anchor = anchor; }

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;
    void UpdateProgressDisplay() override;

private:
    std::weak_ptr<Core::UI::ProgressBar> _progressBar;
    std::weak_ptr<Core::UI::Anchor> _anchor;
};

}  // namespace Game::Quillon
