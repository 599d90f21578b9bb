#pragma once

#include "Core/UI/Notices/NoticeModel.h"
#include "Engine/Runtime/Signal.h"
#include "Game/Interface/Quillon/Direction.h"

namespace Game::Quillon {

// A hint that shows which way to swipe; the direction may change while it is shown.
class TutorialSwipeHintModel final : public Core::UI::NoticeModel {
public:
    static constexpr const char* Address = "Game/Quillon/Tutorial/SwipeHint";

    // The stored value starts at None, so None raises nothing.
    explicit TutorialSwipeHintModel(Game::Interface::Quillon::Direction direction) : NoticeModel(Address) {
        SetDirection(direction);
    }

    Game::Interface::Quillon::Direction Direction() const { return _direction; }
    // Raises OnDirectionChanged only when the value differs from the stored one.
    void SetDirection(Game::Interface::Quillon::Direction direction) {
        if (direction == _direction) return;
        _direction = direction;
        OnDirectionChanged.Invoke();
    }

    Engine::Runtime::Signal<> OnDirectionChanged;

private:
    Game::Interface::Quillon::Direction _direction = Game::Interface::Quillon::Direction::None;
};

}  // namespace Game::Quillon
