/*
 * Switches a cell's highlight object on or off and passes the chosen type on as a state name.
 */
#include "Game/Quillon/View/Board/CellHighlight.h"

#include "Engine/Scene/GameObject.h"

namespace Game::Quillon {

void CellHighlight::SetHighlight(Game::Interface::Quillon::HighlightType type) {
    using Game::Interface::Quillon::HighlightType;
    Owner().SetActive(type != HighlightType::None);
    auto states = _stateViewContainer.lock();
    // Visibility is already set by now, so a highlight with no live state container still shows
    // and hides.
    if (!states) return;
    switch (type) {
        case HighlightType::None:
            states->SetState("None");
            break;
        case HighlightType::Player:
            states->SetState("Player");
            break;
        case HighlightType::Bot:
            states->SetState("Bot");
            break;
    }
}

}  // namespace Game::Quillon
