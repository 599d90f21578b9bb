/*
 * Keeps the shown direction in step with the model while the notice is up and hides the hint under
 * the player's finger. Showing draws the current direction first and then listens for changes;
 * hiding and destruction both end the listening. Apart from that, the frame update sets the canvas
 * group's alpha from the touch and mouse state alone, so fading never touches the subscription.
 */
#include "Game/Quillon/Hints/TutorialSwipeHint.h"

#include <algorithm>

#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Canvas.h"

namespace Game::Quillon {

using Game::Interface::Quillon::Direction;

const char* TutorialSwipeHint::StateName(Direction direction) {
    switch (direction) {
        case Direction::Up:
            return "Up";
        case Direction::Down:
            return "Down";
        case Direction::Left:
            return "Left";
        case Direction::Right:
            return "Right";
        case Direction::None:
            break;
    }
    return "None";
}

void TutorialSwipeHint::ShowDirection(Direction direction) {
    // A container that is gone or destroyed is skipped, so a late direction change does no harm.
    if (auto state = DirectionState(); Engine::Scene::IsAlive(state)) state->SetState(StateName(direction));
}

Engine::Tasks::Task<> TutorialSwipeHint::ShowInitiation(Engine::Tasks::CancellationToken) {
    // Dropped before the model check, so a show without a model does not stay tied to an earlier
    // one.
    Unsubscribe();
    auto model = Model();
    if (!model) return Engine::Tasks::CompletedTask();
    ShowDirection(model->Direction());
    // The handler reads the view and the model weakly: either may go while the other lives.
    std::weak_ptr<TutorialSwipeHint> weakSelf = SharedFromThis<TutorialSwipeHint>();
    std::weak_ptr<TutorialSwipeHintModel> weakModel = model;
    // The signal carries no value; the handler reads the direction from the model when it runs.
    _directionChanged = model->OnDirectionChanged.Connect([weakSelf, weakModel] {
        auto self = weakSelf.lock();
        auto held = weakModel.lock();
        if (self && held && Engine::Scene::IsAlive(self)) self->ShowDirection(held->Direction());
    });
    return Engine::Tasks::CompletedTask();
}

Engine::Tasks::Task<> TutorialSwipeHint::HideInitiation(Engine::Tasks::CancellationToken) {
    Unsubscribe();
    return Engine::Tasks::CompletedTask();
}

void TutorialSwipeHint::Unsubscribe() {
    _directionChanged.Disconnect();
}

void TutorialSwipeHint::Update() {
    auto group = _canvasGroup.lock();
    if (!group) return;
    const auto& input = Engine::Input::Input::Instance();
    // A touch that ended this frame is still listed, but its finger is already up.
    const auto& touches = input.Touches();
    // One finger still down is enough: lifting a second finger does not bring the hint back.
    const bool touching = std::any_of(touches.begin(), touches.end(), [](const Engine::Input::Touch& touch) {
        return touch.phase != Engine::Input::TouchPhase::Ended &&
               touch.phase != Engine::Input::TouchPhase::Canceled;
    });
    group->SetAlpha(touching || input.GetMouseButton(0) ? 0.f : 1.f);
}

}  // namespace Game::Quillon
