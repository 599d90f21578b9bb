#pragma once

#include <memory>

#include "Game/Interface/GameFlow/CoreStateParams.h"
#include "Game/Interface/GameFlow/LevelEditorStateParams.h"
#include "Game/Interface/GameFlow/MetaStateParams.h"

namespace Game::Interface::GameFlow {

// Enters the three game states. A request made while another change runs is refused by
// the state manager; nothing is returned to await.
class IGameStateGateway {
public:
    virtual ~IGameStateGateway() = default;
    virtual void EnterCore(std::shared_ptr<CoreStateParams> params) = 0;
    virtual void EnterEditor(std::shared_ptr<LevelEditorStateParams> params) = 0;
    // Callers pass no parameters.
    virtual void EnterMeta(std::shared_ptr<MetaStateParams> params = nullptr) = 0;
};

}  // namespace Game::Interface::GameFlow
