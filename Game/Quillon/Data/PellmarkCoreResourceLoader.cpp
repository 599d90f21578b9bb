/*
 * Turns the play params into a checked level and stores it in the state's context. LoadResources
 * awaits LoadLevelConfig, which takes the text from editor params or from a level asset found
 * through the progression; both texts pass through ReadLevel and Checked. The asset handle and its
 * name are shared state: the asset route sets them, and LoadResources then reads them to choose
 * the level id. The handle stays held until UnloadResources runs, which the asset route and the
 * destructor also call.
 */
#include "Game/Quillon/Data/PellmarkCoreResourceLoader.h"

#include <stdexcept>

#include <fmt/format.h>

#include "Core/Common/Assets/AssetSystemToolkit.h"
#include "Core/Json/Json.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Game/Interface/GameFlow/EditorGameParams.h"
#include "Game/Interface/Quillon/CoreStateContext.h"
#include "Game/Interface/Quillon/LevelEntry.h"
#include "Game/Quillon/Data/InvalidLevelException.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Data/LevelFile.h"
#include "Game/Quillon/Data/QuillonCoreContextData.h"
#include "Game/Quillon/Data/QuillonJsonTypes.h"

namespace Game::Quillon {

using namespace Game::Interface::Quillon;
using namespace Game::Interface::GameFlow;
using namespace Game::Interface::Levels;
using Game::Interface::Progression::IProgressionManager;

namespace {

// The level file's text as the JSON facade reads it; a reading error is logged and passed on.
LevelDocument ReadLevel(const std::string& text) {
    try {
        return LevelFile::Read(text);
    } catch (const std::exception& error) {
        Engine::Log::Error(fmt::format("[Json] {}", error.what()));
        // A bare throw passes on the same exception object, so a derived type such as the
        // migration's survives the catch by base class.
        throw;
    }
}

std::shared_ptr<LevelData> Checked(std::shared_ptr<LevelData> data, const std::string& levelName) {
    // A document without "Data" arrives here as null, so this test must come before the call to
    // Validate.
    if (!data) throw InvalidLevelException(fmt::format("Level '{}' has no level data", levelName));
    data->Validate(levelName);
    return data;
}

}  // namespace

PellmarkCoreResourceLoader::~PellmarkCoreResourceLoader() {
    UnloadResources();
}

void PellmarkCoreResourceLoader::Inject(Engine::Container::Injector& injector) {
    _progressionManager = injector.TryGet<IProgressionManager>();
}

Engine::Tasks::Task<std::shared_ptr<LevelData>> PellmarkCoreResourceLoader::LoadLevelConfig(
    std::shared_ptr<const GameParams> params) {
    // Keeps the loader alive in the coroutine frame while the load is awaited; the loader must
    // therefore be owned by a shared_ptr.
    auto self = shared_from_this();
    // Editor params carry the level text themselves, so this route asks neither the progression
    // nor the asset system.
    if (auto editor = std::dynamic_pointer_cast<const EditorGameParams>(params)) {
        co_return Checked(ReadLevel(editor->LevelContent).DataAs<LevelData>(), editor->LevelID);
    }
    std::shared_ptr<ILevelInfo> info;
    // The order matters: params and the manager are tested before they are used, and a level id of
    // -1 skips the lookup. If a test fails, control falls to the null result at the end.
    if (params && params->LevelId != -1 && self->_progressionManager &&
        self->_progressionManager->TryGetLevel(params->LevelGroupId, params->LevelId, info)) {
        auto entry = std::dynamic_pointer_cast<LevelEntry>(info);
        if (!entry) throw std::invalid_argument("The progression's level info is not a level entry");
        // A level asset held from an earlier start would otherwise never be released.
        self->UnloadResources();
        auto& assets = Engine::Assets::AssetSystem::Instance();
        Engine::Assets::AssetHandle handle = assets.LoadAsync(entry->Level.Guid().value_or(""), "level");
        handle = co_await Core::Common::AssetSystemToolkit::Completion(handle);
        auto text = handle.Result<std::string>();
        if (!text) {
            const std::string error = handle.Error();
            // The handle is not yet stored in the member, so nothing else would release it after
            // the throw. The error text is copied first, while the handle is still held.
            assets.Release(handle);
            throw std::runtime_error(
                fmt::format("Level asset {} failed to load: {}", entry->Level.Guid().value_or(""), error));
        }
        const std::string name = handle.Location() ? handle.Location()->address : std::string();
        // Stored before the text is parsed: if reading or validation throws, the asset is still
        // known to UnloadResources and the destructor.
        self->_loadedAsset = handle;
        self->_loadedAssetName = name;
        co_return Checked(ReadLevel(*text).DataAs<LevelData>(),
                          name.empty() ? entry->Level.Guid().value_or("") : name);
    }
    Engine::Log::Error("[Quillon] random");
    co_return nullptr;
}

Engine::Tasks::Task<> PellmarkCoreResourceLoader::LoadResources(
    std::shared_ptr<Core::Interface::GameState::IGameStateContext> context) {
    auto self = shared_from_this();
    auto core = std::dynamic_pointer_cast<CoreStateContext>(context);
    if (!core) co_return;
    std::shared_ptr<const GameParams> params = core->TypedParams() ? core->TypedParams()->Params() : nullptr;
    std::shared_ptr<LevelData> level = co_await self->LoadLevelConfig(params);
    // Thrown before SetContextData, so the context gets no data for a level that was not found.
    if (!level) {
        throw InvalidLevelException(
            params ? fmt::format("No level {} in group '{}' to play", params->LevelId, params->LevelGroupId)
                   : std::string("No level to play: the level-play state has no params"));
    }
    std::string levelId;
    // The asset's address is preferred as the level id, then the editor's id; with neither, the id
    // stays empty.
    if (self->_loadedAsset.IsValid() && !self->_loadedAssetName.empty()) {
        levelId = self->_loadedAssetName;
    } else if (auto editor = std::dynamic_pointer_cast<const EditorGameParams>(params)) {
        levelId = editor->LevelID;
    }
    core->SetContextData(std::make_shared<QuillonCoreContextData>(params, level, levelId));
}

void PellmarkCoreResourceLoader::UnloadResources() {
    if (!_loadedAsset.IsValid()) return;
    Engine::Assets::AssetSystem::Instance().Release(_loadedAsset);
    // Clearing the handle makes a second call, such as the destructor's after an explicit unload,
    // return at the check above.
    _loadedAsset = {};
    _loadedAssetName.clear();
}

}  // namespace Game::Quillon
