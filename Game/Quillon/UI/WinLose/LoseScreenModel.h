#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Core/Interface/UI/IUIModuleInjection.h"
#include "Core/UI/Windows/WindowModel.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Game/Quillon/Model/LoseReason.h"
#include "Game/Quillon/Model/ReviveParams.h"
#include "Game/Quillon/UI/WinLose/LoseWindowResult.h"

namespace Game::Quillon {

// What one showing of the lose screen offers: the level, the revive, why it shows and the
// view modules that live features add to it. The first result set wins.
class LoseScreenModel final : public Core::UI::WindowModel {
public:
    static constexpr const char* Address = "Quillon/LoseScreen";
    using Injections = std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>>;

    LoseScreenModel(int level, ReviveParams revive, LoseReason reason, Injections injections)
        : WindowModel(Address),
          _level(level),
          _revive(std::move(revive)),
          _reason(reason),
          _injections(std::move(injections)) {}

    int Level() const { return _level; }
    const ReviveParams& Revive() const { return _revive; }
    LoseReason Reason() const { return _reason; }
    const Injections& ModuleInjections() const { return _injections; }
    int BackgroundType = 0;
    Engine::Tasks::CompletionSource<LoseWindowResult> Result;

private:
    int _level;
    ReviveParams _revive;
    LoseReason _reason;
    Injections _injections;
};

}  // namespace Game::Quillon
