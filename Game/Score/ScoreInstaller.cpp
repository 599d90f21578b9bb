/*
 * Registers the polymorphic score classes under their document names and binds one shared
 * ScoreFactory for the container.
 */
#include "Game/Score/ScoreInstaller.h"

#include "Core/Json/JsonPolymorphBuilder.h"
#include "Engine/Container/Container.h"
#include "Game/Score/GameplayScoreConfig.h"
#include "Game/Score/GameplayScoreRecord.h"
#include "Game/Score/ScoreFactory.h"
#include "Game/Score/ScoreProfile.h"

namespace Game::Score {

void ScoreInstaller::RegisterTypes() {
    using Core::Json::JsonPolymorphAttribute;
    using Core::Json::JsonPolymorphBuilder;
    // These strings identify the classes in documents, so changing one would stop existing
    // documents that carry it from resolving to its class.
    JsonPolymorphBuilder::Register<GameplayScoreConfig>("Game.Score.GameplayScoreConfig, Game.Score",
                                                        JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<GameplayScoreRecord>("Game.Score.GameplayScoreRecord, Game.Score",
                                                        JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<ScoreProfile>("Game.Score.ScoreProfile, Game.Score",
                                                 JsonPolymorphAttribute());
}

void ScoreInstaller::InstallBindings(Engine::Container::Container& container) {
    // Types come first, so they are known before anything is resolved from this binding. Being
    // static, the step can also run without a container.
    RegisterTypes();
    container.Bind<ScoreFactory>().AsSingle();
}

}  // namespace Game::Score
