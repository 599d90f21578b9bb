#pragma once

#include <memory>

#include "Core/UI/Notices/Notice.h"
#include "Engine/Runtime/Signal.h"
#include "Game/Quillon/Hints/TutorialSwipeHintModel.h"

namespace Core::UI {
class StateViewContainer;
}
namespace Engine::UI {
class CanvasGroup;
}

namespace Game::Quillon {

// The swipe hint: its state container shows the model's direction ("None", "Up", "Down",
// "Left", "Right") and turns at once when the direction changes; it vanishes while a finger
// touches the screen or the primary mouse button is held.
class TutorialSwipeHint final : public Core::UI::Notice<TutorialSwipeHintModel> {
public:
    static const char* StateName(Game::Interface::Quillon::Direction direction);

    void SetViews(const std::shared_ptr<Core::UI::StateViewContainer>& directionState,
                  const std::shared_ptr<Engine::UI::CanvasGroup>& canvasGroup) {
        _directionState = directionState;
        _canvasGroup = canvasGroup;
    }
    std::shared_ptr<Core::UI::StateViewContainer> DirectionState() const { return _directionState.lock(); }
    std::shared_ptr<Engine::UI::CanvasGroup> Group() const { return _canvasGroup.lock(); }

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> HideInitiation(Engine::Tasks::CancellationToken token) override;
    void Update() override;
    void OnDestroyed() override { Unsubscribe(); }

private:
    void ShowDirection(Game::Interface::Quillon::Direction direction);
    void Unsubscribe();

    // Components of the view's own tree.
    std::weak_ptr<Core::UI::StateViewContainer> _directionState;
    std::weak_ptr<Engine::UI::CanvasGroup> _canvasGroup;
    // To the model's direction; a model that goes first takes its signal with it.
    Engine::Runtime::Connection _directionChanged;
};

}  // namespace Game::Quillon
