/*
 * Stands in for the state gateway in tests: an Enter call only appends its pointer to the list of
 * its state, to be checked afterwards. Order is kept within a list, not between different states.
 */
#pragma once

#include <memory>
#include <vector>

#include "Game/Interface/GameFlow/CoreStateParams.h"
#include "Game/Interface/GameFlow/GameParams.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/GameFlow/LevelEditorStateParams.h"
#include "Game/Interface/GameFlow/MetaStateParams.h"

namespace Game::Interface::GameFlow::Testing {

// Keeps every state entry asked of it; no state is entered.
class RecordingGateway : public IGameStateGateway {
public:
    void EnterCore(std::shared_ptr<CoreStateParams> params) override { core.push_back(std::move(params)); }
    void EnterEditor(std::shared_ptr<LevelEditorStateParams> params) override {
        editor.push_back(std::move(params));
    }
    // Called through IGameStateGateway without an argument, this records a null, so the size of
    // meta still counts the entry; called on RecordingGateway itself, the argument must be given.
    void EnterMeta(std::shared_ptr<MetaStateParams> params) override { meta.push_back(std::move(params)); }

    // The game parameters of each level-play entry, in order.
    std::vector<std::shared_ptr<GameParams>> Entered() const {
        std::vector<std::shared_ptr<GameParams>> games;
        // A null entry stays as null, so index i here matches core[i].
        for (const auto& each : core) games.push_back(each ? each->Params() : nullptr);
        return games;
    }

    std::vector<std::shared_ptr<CoreStateParams>> core;
    std::vector<std::shared_ptr<LevelEditorStateParams>> editor;
    std::vector<std::shared_ptr<MetaStateParams>> meta;
};

}  // namespace Game::Interface::GameFlow::Testing
