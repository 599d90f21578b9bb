#pragma once

#include "Core/Interface/GameState/IGameStateParams.h"
#include "Game/Interface/Quillon/StateContextWithData.h"

namespace Game::Interface::Quillon {

// Context of the home state.
class MetaStateContext : public StateContextWithData<Core::Interface::GameState::IGameStateParams> {
public:
    using StateContextWithData::StateContextWithData;
};

}  // namespace Game::Interface::Quillon
