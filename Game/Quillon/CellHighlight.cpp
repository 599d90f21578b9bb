/*
 * Shows a cell's mark by switching its object on or off and choosing the state of the same name.
 */
#include "Game/Quillon/CellHighlight.h"

#include "Engine/Scene/GameObject.h"

namespace Game::Quillon {

void CellHighlight::SetHighlight(Game::Interface::Quillon::HighlightType type) {
    using Game::Interface::Quillon::HighlightType;
    Owner().SetActive(type != HighlightType::None);
    // Without a container the object is still switched; only the state is skipped.
    if (!_stateViewContainer) return;
    switch (type) {
        case HighlightType::None: _stateViewContainer->SetState("None"); break;
        case HighlightType::Player: _stateViewContainer->SetState("Player"); break;
        case HighlightType::Bot: _stateViewContainer->SetState("Bot"); break;
    }
}

}  // namespace Game::Quillon
