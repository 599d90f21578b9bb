#include "Game/Quillon/Tutorials/LevelTutorialSteps.h"

#include "Game/Quillon/EarlyWinRule.h"
#include "Game/Quillon/QuillonGameContext.h"

namespace Game::Quillon::Tutorials {

void LevelTutorialSteps::AddEarlyWinRule(QuillonGameContext& context) {
    context.AddRule<EarlyWinRule>();
}

}  // namespace Game::Quillon::Tutorials
