#pragma once

#include <memory>
#include <string>

#include "Game/Quillon/UI/Hud/CountableGoalProgressView.h"

namespace Core::UI {
class Anchor;
}

namespace Game::Quillon {

// A countable goal as the number left to do; it is also the landing anchor of the goal's
// flights, registered under the goal's stored class name.
class SimpleGoalProgressView final : public CountableGoalProgressView {
public:
    // Held weakly: it lives in the view's tree.
    void SetAnchor(const std::shared_ptr<Core::UI::Anchor>& anchor) { _anchor = anchor; }

    // The anchor id of a goal's views: its stored class name ("EnemiesKilledGoal").
    static std::string AnchorId(const GoalData& goal);

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;

private:
    std::weak_ptr<Core::UI::Anchor> _anchor;
};

}  // namespace Game::Quillon
