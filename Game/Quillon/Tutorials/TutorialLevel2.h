#pragma once

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Quillon/Tutorials/LevelTutorialScript.h"

namespace Game::Quillon::Tutorials {

class TutorialLevel2;
using TutorialLevel2Config = LevelTutorialConfig<TutorialLevel2>;

// Level 2: the level is won as soon as its goals are done; a tap pointer on the timer until
// the win.
class TutorialLevel2 final : public LevelTutorialScript<TutorialLevel2> {
public:
    static constexpr int Level = 2;

private:
    Engine::Tasks::Task<> Step1(Engine::Tasks::CancellationToken token) override;
};

}  // namespace Game::Quillon::Tutorials
