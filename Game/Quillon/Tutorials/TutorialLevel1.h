#pragma once

#include <memory>
#include <vector>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Interface/Quillon/Direction.h"
#include "Game/Quillon/Tutorials/LevelPlayer.h"
#include "Game/Quillon/Tutorials/LevelTutorialScript.h"
#include "Game/Tutorial/TutorialScriptConfig.h"

namespace Game::Quillon {
class MechanicMoveEvent;
}

namespace Game::Quillon::Tutorials {

class TutorialLevel1;
using TutorialLevel1Config = LevelTutorialConfig<TutorialLevel1>;

// Level 1: a swipe hint to the left, then up (the piece on row 0) or down, then a tap
// pointer on the main goal until a goal is completed. Only the player piece's own steps
// count: a bot walking the hinted way does not move the tutorial on.
class TutorialLevel1 final : public LevelTutorialScript<TutorialLevel1> {
public:
    using Direction = Game::Interface::Quillon::Direction;
    static constexpr int Level = 1;

    static void DeclareHandlers(Core::Events::HandlerTable<TutorialLevel1>& t);
    void Inject(Engine::Container::Injector& injector) override;

    void OnPlayerDirectionChanged(const MechanicMoveEvent& event);
    void OnGoalCompleted();

protected:
    void OnDisposed() override;

private:
    Engine::Tasks::Task<> Step1(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> WaitMovement(std::vector<Direction> directions,
                                       Engine::Tasks::CancellationToken token);

    LevelPlayer _player;
    SourcePtr _movement;
    SourcePtr _goalCompleted;
    std::vector<Direction> _allowedDirections;
};

}  // namespace Game::Quillon::Tutorials
