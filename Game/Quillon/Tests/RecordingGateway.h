#pragma once

#include <memory>
#include <vector>

#include "Game/Interface/GameFlow/CoreStateParams.h"
#include "Game/Interface/GameFlow/GameParams.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"

namespace Game::Quillon::Testing {

// Keeps the parameters of every level-play state entry; the other states are not entered.
class RecordingGateway final : public Game::Interface::GameFlow::IGameStateGateway {
public:
    void EnterCore(std::shared_ptr<Game::Interface::GameFlow::CoreStateParams> params) override {
        entered.push_back(params->Params());
    }
    void EnterEditor(std::shared_ptr<Game::Interface::GameFlow::LevelEditorStateParams>) override {}
    void EnterMeta(std::shared_ptr<Game::Interface::GameFlow::MetaStateParams>) override {}

    std::vector<std::shared_ptr<Game::Interface::GameFlow::GameParams>> entered;
};

}  // namespace Game::Quillon::Testing
