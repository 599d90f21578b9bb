#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Runtime/Signal.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"
#include "Game/CoreKernel/LevelToolkit/LevelServer.h"
#include "Game/Interface/LevelEditor/ILevel.h"
#include "Game/Interface/LevelEditor/ILevelMeta.h"
#include "Game/Quillon/Data/LevelsGroupRemoteData.h"

namespace Game::Quillon::LevelEditor {

// Where the saga lives on the level server: the content of one reserved level, ordering the
// levels of the default group.
struct BalanceConstants {
    static constexpr const char* BALANCE_GROUP_ID = "balance";
    static constexpr const char* BALANCE_LEVEL_ID = "saga_loop";
    static constexpr const char* DEFAULT_GROUP_NAME = "main";
};

// Loads the saga from the level server, merges it with the levels the default group really
// holds, tells whether a list differs from the one last read or written, and saves it. Only
// a saga level that was loaded is ever written, and a save the server refused leaves the
// list counted as unsaved. Main thread only.
class LevelsGroupEditorManager final : public std::enable_shared_from_this<LevelsGroupEditorManager>,
                                       public Engine::Container::IInjectable,
                                       public Core::Events::HandlesEvents<LevelsGroupEditorManager> {
public:
    using Entries = std::vector<LevelsGroupRemoteData::Entry>;
    using Catalog = std::vector<std::shared_ptr<Game::LevelEditor::IGroupMeta>>;
    enum class SaveOutcome { Saved, Refused, Overtaken, NotLoaded };

    // Makes its own level server client from the server address and the request service.
    void Inject(Engine::Container::Injector& injector) override;
    void Inject(std::shared_ptr<Game::CoreKernel::LevelToolkit::Server::LevelServer> levelServer);

    // None when the catalogue was not delivered.
    Engine::Tasks::Task<std::optional<Catalog>> GetCatalog();
    // The stored list without the levels the default group lacks, followed by the default
    // group's levels it does not name (looping, Normal); none after a failed lookup, whose
    // message LastError gives.
    Engine::Tasks::Task<std::optional<LevelsGroupRemoteData>> LoadSagaConfig();
    // Empty text is an empty list; text that is no saga list fails with the JSON error.
    static LevelsGroupRemoteData ParseSagaConfig(const std::string& data);
    bool HasChanges(const LevelsGroupRemoteData& sagaConfig) const;
    // A newer save makes an older one stop waiting (Overtaken); the request already sent
    // stays sent, and the newer one is sent once it was answered, so the newest list is the
    // one stored.
    Engine::Tasks::Task<SaveOutcome> SaveChanges(LevelsGroupRemoteData sagaConfig);
    Engine::Tasks::Task<> UpdateSagaConfig();
    // A level the shell saved for the first time joins the saga at once.
    void OnLevelSaved(bool isNew);
    static void DeclareHandlers(Core::Events::HandlerTable<LevelsGroupEditorManager>& table);

    // A saga level was loaded, so a list can be saved.
    bool CanSave() const { return _fakeLevel != nullptr; }
    // The message of the last failed lookup or save, empty after a success.
    const std::string& LastError() const { return _lastError; }
    // A save the server refused or never answered, with the reason.
    Engine::Runtime::Signal<const std::string&> OnSaveFailed;

private:
    std::optional<LevelsGroupRemoteData> Fail(const std::string& message);

    std::shared_ptr<Game::CoreKernel::LevelToolkit::Server::LevelServer> _levelServer;
    std::shared_ptr<Game::LevelEditor::ILevel> _fakeLevel;
    Entries _loadedCache;
    // The list as the server last confirmed it: what a refused save falls back to.
    Entries _confirmedCache;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _saveCancellation;
    Engine::Tasks::Task<Game::CoreKernel::LevelToolkit::Server::LevelServer::Package> _lastRequest;
    std::string _lastError;
};

}  // namespace Game::Quillon::LevelEditor
