/*
 * Sorts the level's goal controllers by type into two groups, spawns a view for each group in its
 * own list and later plays result animations on those views. Injection supplies the manager and
 * the container and makes the first attempt; the prepare event repeats it while no goals have been
 * found. The lists have to be set before the attempt that finds goals, because that attempt also
 * ends the repeats.
 */
#include "Game/Quillon/UI/Hud/GoalsPanel.h"

#include <any>
#include <typeinfo>

#include <fmt/format.h>

#include "Core/Events/TypeNames.h"
#include "Core/UI/Lists/ListView.h"
#include "Engine/Container/Container.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/WhenAll.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Goals/FillGoalController.h"
#include "Game/Quillon/Goals/GoalsManager.h"
#include "Game/Quillon/UI/Hud/GoalProgressViewBase.h"

namespace Game::Quillon {

using Goal = std::shared_ptr<GoalController>;

void GoalsPanel::DeclareHandlers(Core::Events::HandlerTable<GoalsPanel>& t) {
    t.On(CoreGameplayEvent::START_GAME_PREPARE, &GoalsPanel::OnLevelPrepared, 10);
}

void GoalsPanel::Inject(Engine::Container::Injector& injector) {
    _goalsManager = injector.TryGet<GoalsManager>();
    // Kept as a weak reference, so the panel does not hold the container alive; InitView locks it
    // when needed.
    _container = injector.Source().weak_from_this();
    InitView();
}

void GoalsPanel::SetLists(const std::shared_ptr<Core::UI::ListView>& progressGoals,
                          const std::shared_ptr<Core::UI::ListView>& commonGoals) {
    _progressGoalsListView = progressGoals;
    _commonGoalsListView = commonGoals;
}

void GoalsPanel::OnLevelPrepared() {
    if (!_filled) InitView();
}

void GoalsPanel::InitView() {
    std::vector<Goal> fills;
    std::vector<Goal> others;
    if (_goalsManager) {
        for (const auto& controller : _goalsManager->Controllers()) {
            // A null controller fails this cast too and lands among the others, where Fill's
            // template lookup reports it.
            if (std::dynamic_pointer_cast<FillGoalController>(controller)) {
                fills.push_back(controller);
            } else {
                others.push_back(controller);
            }
        }
    }
    // One fill goal and two others give groups of 1 and 2 and set this; a missing manager leaves
    // both empty, so OnLevelPrepared tries again.
    _filled = !fills.empty() || !others.empty();
    auto container = _container.lock();
    for (const auto& [weak, goals] :
         {std::pair{_progressGoalsListView, &fills}, std::pair{_commonGoalsListView, &others}}) {
        auto list = weak.lock();
        if (!Engine::Scene::IsAlive(list)) continue;
        list->Owner().SetActive(!goals->empty());
        // The panel may be injected before its lists: they make their elements through its container.
        if (container && !list->Container()) list->SetContainer(container);
        if (!goals->empty()) Fill(list, *goals);
    }
}

void GoalsPanel::Fill(const std::shared_ptr<Core::UI::ListView>& list, const std::vector<Goal>& goals) {
    auto templateOf = [](const std::any& model) {
        const auto* goal = std::any_cast<Goal>(&model);
        // A null `goal` means the model holds another type, while an empty pointer inside it means
        // a null controller; both are logged and get an empty template reference.
        if (!goal || !*goal) {
            Engine::Log::Error(
                fmt::format("[GoalsPanel] No goal view template for a model of type {}",
                            goal ? "null GoalController" : Core::Events::SimpleTypeName(model.type())));
            return Core::Common::TemplateReference();
        }
        return (*goal)->Template();
    };
    // The spawn is not awaited, so IsFilled can be true before the elements exist.
    list->Spawn<Goal, GoalProgressViewBase>(goals, templateOf).Forget();
}

Engine::Tasks::Task<> GoalsPanel::PlayAnimation(GoalAnimationState state,
                                                const Engine::Tasks::CancellationToken& token) {
    std::vector<Engine::Tasks::Task<>> animations;
    for (const auto& weak : {_progressGoalsListView, _commonGoalsListView}) {
        auto list = weak.lock();
        if (!Engine::Scene::IsAlive(list)) continue;
        for (const auto& view : list->ActiveInstances<GoalProgressViewBase>())
            animations.push_back(view->PlayAnimation(state, token));
    }
    return Engine::Tasks::WhenAll(std::move(animations));
}

}  // namespace Game::Quillon
