/*
 * Gives tutorial scripts stateless helpers for finding, awaiting and hiding screen elements and
 * for reading models and goal events. WaitAnchor polls FindAnchor, and the transform it yields can
 * go to HideElement, whose result undoes the hiding. BoardCell throws when its target is absent,
 * whereas FindAnchor and GoalOf return null.
 */
#include "Game/Quillon/Tutorials/TutorialModels.h"

#include <functional>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "Core/UI/Layout/AnchorManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/Quillon/Goals/GoalController.h"
#include "Game/Quillon/Goals/GoalProgressEvent.h"
#include "Game/Quillon/View/Board/BoardCellView.h"
#include "Game/Quillon/View/Board/BoardViewPresenter.h"
#include "Game/Quillon/View/Board/QuillonBoardView.h"

namespace Game::Quillon::Tutorials {

bool TutorialModels::HasEnded(const Core::UI::UIModel& model) {
    return model.CancellationToken().IsCancellationRequested() || model.HideInitiation().IsCompleted();
}

std::shared_ptr<Engine::Scene::Transform> TutorialModels::BoardCell(
    const std::shared_ptr<Game::Quillon::BoardViewPresenter>& board, Engine::Scene::Vec2Int cell) {
    const auto view = board ? board->BoardView() : nullptr;
    if (!Engine::Scene::IsAlive(view)) throw std::logic_error("[Tutorial] No board view in this scene");
    auto cellView = view->GetCellView(cell);
    if (!Engine::Scene::IsAlive(cellView))
        throw std::out_of_range(fmt::format("[Tutorial] No cell view at ({}, {})", cell.x, cell.y));
    return cellView->GetTransform();
}

std::shared_ptr<Engine::Scene::Transform> TutorialModels::FindAnchor(const std::string& id) {
    // Every string starts with the empty one, so without this check an empty id would match the
    // first registered anchor.
    if (id.empty()) return nullptr;
    for (const auto& registered : Core::UI::AnchorManager::Ids()) {
        // The loop only proves that some registered id has the prefix: "trick_" is matched by
        // "trick_7". The lookup itself is given the prefix.
        if (registered.starts_with(id)) return Core::UI::AnchorManager::GetAnchor(id);
    }
    return nullptr;
}

Engine::Tasks::Task<std::shared_ptr<Engine::Scene::Transform>> TutorialModels::WaitAnchor(
    std::string id, Engine::Tasks::CancellationToken token) {
    std::shared_ptr<Engine::Scene::Transform> found;
    // Capturing by reference works because found and id live in the coroutine frame, which lasts
    // across the wait.
    std::function<bool()> registered = [&found, &id] {
        found = FindAnchor(id);
        return found != nullptr;
    };
    co_await Engine::Tasks::WaitUntil(registered, token);
    co_await Engine::Tasks::NextFrame(token);
    co_return found;
}

std::shared_ptr<Game::Quillon::GoalData> TutorialModels::GoalOf(
    const Game::Quillon::GoalProgressEvent& event) {
    // Null comes back both when the event's goal is not a GoalController and when the controller
    // has no stored goal.
    auto controller = std::dynamic_pointer_cast<Game::Quillon::GoalController>(event.Goal());
    return controller ? controller->GetGoal() : nullptr;
}

Core::Common::Disposable TutorialModels::HideElement(
    const std::shared_ptr<Engine::Scene::Transform>& element) {
    auto object = element ? element->GetGameObject() : nullptr;
    // A missing or dead element gives an empty handle, so callers can store the result without a
    // check.
    if (!Engine::Scene::IsAlive(object)) return {};
    object->SetActive(false);
    // A weak reference, so an undisposed handle does not keep the scene object alive.
    std::weak_ptr<Engine::Scene::GameObject> weak = object;
    return Core::Common::Disposable([weak] {
        auto held = weak.lock();
        if (Engine::Scene::IsAlive(held)) held->SetActive(true);
    });
}

}  // namespace Game::Quillon::Tutorials
