/*
 * Finds the difficulty of the player's current level and stores it in the home state's context.
 * When the progression has an active level, its asset is loaded and awaited first, then released,
 * as the difficulty itself comes from the progression.
 */
#include "Game/Quillon/Data/QuillonMetaResourceLoader.h"

#include "Core/Common/Assets/AssetSystemToolkit.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Container/Injector.h"
#include "Game/Interface/Quillon/LevelEntry.h"
#include "Game/Interface/Quillon/MetaStateContext.h"
#include "Game/Quillon/Data/QuillonMetaContextData.h"

namespace Game::Quillon {

using namespace Game::Interface::Quillon;
using namespace Game::Interface::Levels;
using Game::Interface::Progression::IProgressionManager;

void QuillonMetaResourceLoader::Inject(Engine::Container::Injector& injector) {
    _progressionManager = injector.TryGet<IProgressionManager>();
}

Engine::Tasks::Task<> QuillonMetaResourceLoader::LoadResources(
    std::shared_ptr<Core::Interface::GameState::IGameStateContext> context) {
    // Keeps the loader alive across the await below.
    auto self = shared_from_this();
    auto meta = std::dynamic_pointer_cast<MetaStateContext>(context);
    if (!meta) co_return;
    auto progression = self->_progressionManager;
    std::shared_ptr<ILevelInfo> info;
    // Stays invalid when no level entry is found, which skips the release at the end.
    Engine::Assets::AssetHandle handle;
    if (progression && progression->GlobalLevelID() != -1 &&
        progression->TryGetLevel(progression->ActiveGroupID(), progression->GlobalLevelID(), info)) {
        if (auto entry = std::dynamic_pointer_cast<LevelEntry>(info)) {
            handle =
                Engine::Assets::AssetSystem::Instance().LoadAsync(entry->Level.Guid().value_or(""), "level");
            // The outcome of the load is not examined here, so the difficulty does not depend on
            // it.
            handle = co_await Core::Common::AssetSystemToolkit::Completion(handle);
        }
    }
    // Asked after the await, so it reflects the progression as it stands once loading has ended.
    // Without a progression or a current level the difficulty falls back to Normal.
    auto current = progression ? progression->GetCurrentLevel() : nullptr;
    const Difficulty difficulty = current ? current->GetDifficulty() : Difficulty::Normal;
    // Only the difficulty goes on.
    if (handle.IsValid()) Engine::Assets::AssetSystem::Instance().Release(handle);
    meta->SetContextData(std::make_shared<QuillonMetaContextData>(difficulty));
}

}  // namespace Game::Quillon
