#pragma once

#include <memory>
#include <string>

#include "Core/Common/Base/Disposable.h"
#include "Core/UI/Base/UIModel.h"
#include "Engine/Scene/Math.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Engine::Scene {
class Transform;
}

namespace Game::Quillon {
class BoardViewPresenter;
class GoalData;
class GoalProgressEvent;
}  // namespace Game::Quillon

namespace Game::Quillon::Tutorials {

// What the in-level scripts ask of the models they show and of the screen they point at.
class TutorialModels {
public:
    // The anchor of the level's boosters panel.
    static constexpr const char* TRICKS_PANEL = "tricks_panel";
    // Trick buttons register under this prefix and their item's GUID.
    static constexpr const char* TRICK_PREFIX = "trick_";

    // The model's showing is over: its controller dropped it (destroyed) or it is hiding
    // or hidden. A model not yet handed to a controller has not ended.
    static bool HasEnded(const Core::UI::UIModel& model);

    // Starts hiding the model's view. A model that has not begun to show yet (its view is
    // still being made, or it was never handed over) is destroyed instead, so that it
    // never shows.
    template <class Controller, class Model>
    static void Hide(Controller& controller, const std::shared_ptr<Model>& model) {
        const bool showing = model->ShowInitiation().IsCompleted();
        controller.Hide(model);
        if (!showing) model->Destroy();
    }

    // The transform of the board's cell view at a grid position; std::out_of_range naming
    // the position when the board has none there, std::logic_error without a board.
    static std::shared_ptr<Engine::Scene::Transform> BoardCell(
        const std::shared_ptr<Game::Quillon::BoardViewPresenter>& board, Engine::Scene::Vec2Int cell);

    // The screen element registered under an id that begins with `id` (the last of them);
    // null when none is. Unlike the registry's own lookup it never answers with the
    // "default" anchor: a script hides or points at what it asked for, or waits.
    static std::shared_ptr<Engine::Scene::Transform> FindAnchor(const std::string& id);
    // Checks once per frame until FindAnchor(id) answers, waits one frame more and gives
    // the element found; cancelled with the token.
    static Engine::Tasks::Task<std::shared_ptr<Engine::Scene::Transform>> WaitAnchor(
        std::string id, Engine::Tasks::CancellationToken token);
    // The stored goal whose counter grew: the event carries the goal's controller.
    static std::shared_ptr<Game::Quillon::GoalData> GoalOf(const Game::Quillon::GoalProgressEvent& event);

    // Deactivates the element's scene object; disposing the result activates it again
    // while it still exists.
    static Core::Common::Disposable HideElement(const std::shared_ptr<Engine::Scene::Transform>& element);
};

}  // namespace Game::Quillon::Tutorials
