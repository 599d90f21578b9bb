#pragma once

#include <memory>
#include <string>

#include "Engine/Assets/AssetHandle.h"
#include "Engine/Tasks/Task.h"
#include "Game/Interface/GameFlow/GameParams.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Interface/Quillon/IStateResourceLoader.h"

namespace Engine::Container {
class Injector;
}

namespace Game::Quillon {

class LevelData;

// Resolves the level to be played (from the progression or from the level editor), loads
// its level asset and stores the level data in the level-play state's context. Exactly one
// level asset is held while a level runs; an editor play-test holds none. Level texts are
// outside input: both routes read only registered classes and pass the same validation
// (LevelData::Validate), so that a level that cannot be played fails here, naming it.
class PellmarkCoreResourceLoader final : public Game::Interface::Quillon::ICoreStateResourceLoader,
                                         public std::enable_shared_from_this<PellmarkCoreResourceLoader> {
public:
    PellmarkCoreResourceLoader() = default;
    // Gives a still-held level asset back: a loader dropped without UnloadResources must
    // not keep the asset loaded for the rest of the run.
    ~PellmarkCoreResourceLoader() override;
    PellmarkCoreResourceLoader(const PellmarkCoreResourceLoader&) = delete;
    PellmarkCoreResourceLoader& operator=(const PellmarkCoreResourceLoader&) = delete;

    void Inject(Engine::Container::Injector& injector);

    // Stores a QuillonCoreContextData in a level-play state's context; any other context is
    // left alone. Without a level for the params it fails with InvalidLevelException naming
    // the group and the level id (the level must not start), after storing no data.
    Engine::Tasks::Task<> LoadResources(
        std::shared_ptr<Core::Interface::GameState::IGameStateContext> context) override;
    // The level data, or null (logged "[Quillon] random") when the params name no level.
    Engine::Tasks::Task<std::shared_ptr<LevelData>> LoadLevelConfig(
        std::shared_ptr<const Game::Interface::GameFlow::GameParams> params);
    // Releases the held level asset, once.
    void UnloadResources() override;

    bool HoldsAsset() const { return _loadedAsset.IsValid(); }

private:
    std::shared_ptr<Game::Interface::Progression::IProgressionManager> _progressionManager;
    Engine::Assets::AssetHandle _loadedAsset;
    std::string _loadedAssetName;
};

}  // namespace Game::Quillon
