#pragma once

#include <memory>

#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Scene/Component.h"
#include "Game/Interface/Quillon/HighlightType.h"

namespace Game::Quillon {

// Shows a highlight on a cell template: visible for Player and Bot, hidden for None, with
// its state container switched to the type's name.
class CellHighlight final : public Engine::Scene::Component {
public:
    void SetStateViewContainer(const std::shared_ptr<Core::UI::StateViewContainer>& container) {
        _stateViewContainer = container;
    }
    void SetHighlight(Game::Interface::Quillon::HighlightType type);

private:
    // Weak: usually on the same object.
    std::weak_ptr<Core::UI::StateViewContainer> _stateViewContainer;
};

}  // namespace Game::Quillon
