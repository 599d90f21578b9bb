#pragma once

#include <memory>
#include <string>

#include "Core/Interface/ActionQueue/QueueAction.h"
#include "Core/UI/Windows/WindowModel.h"

namespace Game::Battlepass {

class BattlepassModel;

// The model of a pass's main screen; its view address is the visual's "Main" asset.
class BattlepassScreenModel : public Core::UI::WindowModel {
public:
    BattlepassScreenModel(std::string address, std::shared_ptr<BattlepassModel> battlepass,
                          std::string source)
        : WindowModel(std::move(address)), _battlepass(std::move(battlepass)), _source(std::move(source)) {}

    const std::shared_ptr<BattlepassModel>& Battlepass() const { return _battlepass; }
    const std::string& Source() const { return _source; }

private:
    std::shared_ptr<BattlepassModel> _battlepass;
    std::string _source;
};

// Shows a pass's main screen in its turn and runs until it has hidden; a pass that has expired
// or left Active by then ends the action cancelled.
class BattlepassDisplayAction : public Core::Interface::ActionQueue::QueueAction {
public:
    BattlepassDisplayAction(std::shared_ptr<BattlepassModel> battlepass, std::string source)
        : _battlepass(std::move(battlepass)), _source(std::move(source)) {}

    const std::shared_ptr<BattlepassModel>& Battlepass() const { return _battlepass; }
    const std::string& Source() const { return _source; }

protected:
    Engine::Tasks::Task<> OnExecute(Engine::Tasks::CancellationToken token) override;

private:
    std::shared_ptr<BattlepassModel> _battlepass;
    std::string _source;
};

}  // namespace Game::Battlepass
