#pragma once

#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Quillon/Tutorials/LevelTutorialScript.h"

namespace Game::Quillon::Tutorials {

class TutorialLevel4;
using TutorialLevel4Config = LevelTutorialConfig<TutorialLevel4>;

// Level 4: nothing to see; the level is won as soon as its goals are done.
class TutorialLevel4 final : public LevelTutorialScript<TutorialLevel4> {
public:
    static constexpr int Level = 4;

private:
    Engine::Tasks::Task<> Step1(Engine::Tasks::CancellationToken token) override;
};

}  // namespace Game::Quillon::Tutorials
