/*
 * Adds the early-win rule to a game context by type, so callers need not know the rule's header.
 */
#include "Game/Quillon/Tutorials/LevelTutorialSteps.h"

#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Model/EarlyWinRule.h"

namespace Game::Quillon::Tutorials {

void LevelTutorialSteps::AddEarlyWinRule(QuillonGameContext& context) {
    context.AddRule<EarlyWinRule>();
}

}  // namespace Game::Quillon::Tutorials
