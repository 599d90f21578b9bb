#pragma once

#include "Core/Interface/GameState/IGameStateParams.h"

namespace Game::Interface::GameFlow {

// Parameters of the home state: none; callers of EnterMeta pass no parameters at all.
class MetaStateParams : public Core::Interface::GameState::IGameStateParams {};

}  // namespace Game::Interface::GameFlow
