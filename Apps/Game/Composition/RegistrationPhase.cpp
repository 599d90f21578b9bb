#include <string>
#include <vector>

#include "Apps/Game/Composition/CompositionPhases.h"
#include "Apps/Game/Composition/RegistrationScope.h"
#include "Engine/Render/SortingLayers.h"
#include "Game/Battlepass/BattlepassGlobalInstaller.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockInstaller.h"
#include "Game/DailyQuest/DailyQuestInstaller.h"
#include "Game/DailyReward/DailyRewardInstaller.h"
#include "Game/ExtendedContent/ECInstaller.h"
#include "Game/JourneyMeta/JourneyInstaller.h"
#include "Game/LoadableContent/LCInstaller.h"
#include "Game/Progression/ProgressionInstaller.h"
#include "Game/Progression/ProgressionRequirementTypes.h"
#include "Game/Quillon/FeatureUnlock/FeatureUnlockPresentationInstaller.h"
#include "Game/Quillon/QuillonInstaller.h"
#include "Game/Quillon/Tutorials/LevelTutorialsInstaller.h"
#include "Game/Score/ScoreInstaller.h"
#include "Game/Tournaments/Leagues/LeaguesInstaller.h"
#include "Game/Tournaments/Sprints/SprintsInstaller.h"
#include "Game/Tutorial/TutorialInstaller.h"

namespace Apps::Game::Composition::Phases {

Registered RegisterTypes(RegistrationScope& scope) {
    // The stored records must be known before the profile loads, the configured classes
    // before their settings are read: every installer's types, before any binding.
    ::Game::JourneyMeta::JourneyInstaller::RegisterTypes();
    ::Game::DailyReward::DailyRewardInstaller::RegisterTypes();
    ::Game::DailyQuest::DailyQuestProjectInstaller::RegisterTypes();
    ::Game::Score::ScoreInstaller::RegisterTypes();
    ::Game::Tutorial::TutorialInstaller::RegisterTypes();
    ::Game::Progression::ProgressionInstaller::RegisterTypes();
    ::Game::Progression::ProgressionRequirementTypes::Register();
    ::Game::CoreKernel::FeatureUnlock::FeatureUnlockInstaller::RegisterTypes();
    ::Game::Quillon::FeatureUnlock::FeatureUnlockPresentationInstaller::RegisterTypes();
    ::Game::LoadableContent::LCInstaller::RegisterTypes();
    ::Game::ExtendedContent::ECInstaller::RegisterTypes();
    ::Game::Battlepass::BattlepassGlobalInstaller::RegisterTypes();
    ::Game::Tournaments::Sprints::SprintsInstaller::RegisterTypes();
    ::Game::Tournaments::Leagues::LeaguesInstaller::RegisterTypes();
    Registered registered;
    // The level tutorials' records and classes; the config once for every level.
    registered.levelTutorials = ::Game::Quillon::Tutorials::LevelTutorialsInstaller::ReadConfig();

    // The board's pointers draw above the board and below the interface.
    const auto layers = Engine::Render::SortingLayers::Names();
    Engine::Render::SortingLayers::Define({"Default", "Gameplay", "UI"});
    scope.Add([layers] { Engine::Render::SortingLayers::Define(layers); });
    // What every level scene of the game shares.
    scope.Templates([] { ::Game::Quillon::QuillonInstaller::Register({}); },
                    &::Game::Quillon::QuillonInstaller::Unregister);
    return registered;
}

}  // namespace Apps::Game::Composition::Phases
