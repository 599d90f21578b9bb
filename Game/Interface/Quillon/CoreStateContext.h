#pragma once

#include "Game/Interface/GameFlow/CoreStateParams.h"
#include "Game/Interface/Quillon/StateContextWithData.h"

namespace Game::Interface::Quillon {

// Context of the level-play state.
class CoreStateContext : public StateContextWithData<Game::Interface::GameFlow::CoreStateParams> {
public:
    using StateContextWithData::StateContextWithData;
};

}  // namespace Game::Interface::Quillon
