#pragma once

#include <functional>
#include <string>

#include <memory>
#include <typeinfo>

namespace Engine::Render {
class Sprite;
}
namespace Engine::Scene {
class GameObject;
}

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Game::Quillon {

class GoalsPanel;

// The goal views built in code in the look of the game: the progress views the goals panel
// spawns, the goals popup's elements, the panel itself and the goals' icons.
class GoalViewTemplates {
public:
    GoalViewTemplates() = delete;

    static constexpr const char* FillGoalView = "Game/Quillon/Goals/FillGoalView";
    static constexpr const char* SimpleGoalView = "Game/Quillon/Goals/SimpleGoalView";
    static constexpr const char* BarGoalView = "Game/Quillon/Goals/BarGoalView";
    static constexpr const char* GoalItemView = "Game/Quillon/Goals/GoalItemView";
    static constexpr const char* GoalFillItemView = "Game/Quillon/Goals/GoalFillItemView";
    static constexpr const char* GoalsPanel = "Game/Quillon/Goals/GoalsPanel";

    // Registers every template above (again after a registry reset).
    static void Register();

    // A goals panel under `parent`, centred on its top edge, `y` below it; its lists are empty
    // until the panel is injected.
    static std::shared_ptr<Game::Quillon::GoalsPanel> AddGoalsPanel(
        const std::shared_ptr<Engine::Scene::GameObject>& parent, float y);

    // Plays the win and lose screens' goal animations ("Win", "WinX2", "Lose") on a panel;
    // completes at once when the panel is gone or the name is none of them.
    using PanelAnimation =
        std::function<Engine::Tasks::Task<>(const std::string& animation, Engine::Tasks::CancellationToken)>;
    static PanelAnimation AnimationOf(std::weak_ptr<Game::Quillon::GoalsPanel> panel);

    // The icon of a stored goal class: a shape in the colour of what the goal counts. Made once.
    static std::shared_ptr<Engine::Render::Sprite> Icon(const std::type_info& goalType);
};

}  // namespace Game::Quillon
