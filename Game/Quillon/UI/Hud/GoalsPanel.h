#pragma once

#include <memory>
#include <vector>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Quillon/Goals/GoalAnimationState.h"

namespace Core::UI {
class ListView;
}
namespace Engine::Container {
class Container;
}

namespace Game::Quillon {

class GoalController;
class GoalsManager;

// The level's goals in two lists, fill goals and the others, each element made from the
// template its controller names; a list without goals is hidden. It fills once, when it is
// injected, or, when the level's goals are not made yet, once they are
// ("CoreGameplayEvent.START_GAME_PREPARE", after the goals manager).
class GoalsPanel final : public Engine::Scene::Component,
                         public Engine::Container::IInjectable,
                         public Core::Events::HandlesEvents<GoalsPanel> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<GoalsPanel>& t);
    void Inject(Engine::Container::Injector& injector) override;

    // Held weakly: they live in the panel's tree.
    void SetLists(const std::shared_ptr<Core::UI::ListView>& progressGoals,
                  const std::shared_ptr<Core::UI::ListView>& commonGoals);
    std::shared_ptr<Core::UI::ListView> ProgressGoalsList() const { return _progressGoalsListView.lock(); }
    std::shared_ptr<Core::UI::ListView> CommonGoalsList() const { return _commonGoalsListView.lock(); }

    void InitView();
    bool IsFilled() const { return _filled; }

    // Plays the state on every active element, fill goals first, and waits for all of them.
    Engine::Tasks::Task<> PlayAnimation(GoalAnimationState state,
                                        const Engine::Tasks::CancellationToken& token);

private:
    void OnLevelPrepared();
    static void Fill(const std::shared_ptr<Core::UI::ListView>& list,
                     const std::vector<std::shared_ptr<GoalController>>& goals);

    std::shared_ptr<GoalsManager> _goalsManager;
    std::weak_ptr<Engine::Container::Container> _container;
    std::weak_ptr<Core::UI::ListView> _progressGoalsListView;
    std::weak_ptr<Core::UI::ListView> _commonGoalsListView;
    bool _filled = false;
};

}  // namespace Game::Quillon
