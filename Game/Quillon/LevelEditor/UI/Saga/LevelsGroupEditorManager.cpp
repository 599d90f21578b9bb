/*
 * Keeps the saga list in step with the level server. LoadSagaConfig finds the reserved level
 * through the catalogue, parses its content and merges it with the default group; SaveChanges
 * writes a list back into that same loaded level, so a load has to come first. Two cached lists
 * carry the state between them: _loadedCache is what HasChanges compares with, and _confirmedCache
 * is what a refused save returns to. The coroutines hold a shared pointer to the manager, so it
 * outlives their waits.
 */
#include "Game/Quillon/LevelEditor/UI/Saga/LevelsGroupEditorManager.h"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "Core/Json/Json.h"
#include "Core/Quorrel/RequestService.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/Tasks/WithCancellation.h"
#include "Game/CoreKernel/EditorState/GroupsLevelsEvent.h"
#include "Game/CoreKernel/LevelToolkit/ServerRecords.h"

namespace Game::Quillon::LevelEditor {

namespace Server = Game::CoreKernel::LevelToolkit::Server;
using Engine::Tasks::Task;
using Entry = LevelsGroupRemoteData::Entry;

namespace {

bool Same(const Entry& a, const Entry& b) {
    return a.Level == b.Level && a.IsLoop == b.IsLoop && a.Difficulty == b.Difficulty;
}

// Skips null groups and gives the first match, or null when no group has the id.
std::shared_ptr<Game::LevelEditor::IGroupMeta> FindGroup(const LevelsGroupEditorManager::Catalog& catalog,
                                                         const std::string& id) {
    for (const auto& group : catalog)
        if (group && group->ID() == id) return group;
    return nullptr;
}

}  // namespace

void LevelsGroupEditorManager::Inject(Engine::Container::Injector& injector) {
    const auto provider = injector.Get<Server::ILevelsServerProvider>();
    Inject(std::make_shared<Server::LevelServer>(injector.Get<Core::Quorrel::RequestService>(),
                                                 provider->LevelsServerUrl()));
}

void LevelsGroupEditorManager::Inject(std::shared_ptr<Server::LevelServer> levelServer) {
    _levelServer = std::move(levelServer);
}

Task<std::optional<LevelsGroupEditorManager::Catalog>> LevelsGroupEditorManager::GetCatalog() {
    auto self = shared_from_this();
    // Before injection there is no server client, which counts as a catalogue that was not
    // delivered.
    if (!self->_levelServer) co_return std::nullopt;
    auto package = co_await self->_levelServer->LoadMetadata();
    if (!package || !package->Success() || !package->Metadata) co_return std::nullopt;
    Catalog catalog;
    for (const auto& group : package->Metadata->Data) catalog.push_back(group);
    co_return catalog;
}

// Always returns none, so that a failing lookup can record, log and leave in a single co_return.
std::optional<LevelsGroupRemoteData> LevelsGroupEditorManager::Fail(const std::string& message) {
    _lastError = message;
    Engine::Log::Error(message);
    return std::nullopt;
}

// The caches take the list as stored, before the merge, so a merge that alters it counts as a
// change. With A, B stored and B, C in the default group, the result is B, C while _loadedCache
// holds A, B, and HasChanges gives true.
Task<std::optional<LevelsGroupRemoteData>> LevelsGroupEditorManager::LoadSagaConfig() {
    auto self = shared_from_this();
    auto catalog = co_await self->GetCatalog();
    const auto sagaGroup = catalog ? FindGroup(*catalog, BalanceConstants::BALANCE_GROUP_ID) : nullptr;
    if (!sagaGroup) co_return self->Fail("[Saga Editor] Saga group not found");
    const auto levels = sagaGroup->Levels();
    if (std::none_of(levels.begin(), levels.end(), [](const auto& level) {
            return level && level->ID() == BalanceConstants::BALANCE_LEVEL_ID;
        }))
        co_return self->Fail("[Saga Editor] Saga level not found");

    auto level = co_await self->_levelServer->Load(BalanceConstants::BALANCE_GROUP_ID,
                                                   BalanceConstants::BALANCE_LEVEL_ID);
    if (!level) co_return self->Fail("[Saga Editor] Saga level not loaded");
    // Kept for SaveChanges, which updates this very object; CanSave is true from here on unless
    // the parse below fails.
    self->_fakeLevel = level;

    LevelsGroupRemoteData saga;
    try {
        saga = ParseSagaConfig(Game::LevelEditor::ContentText(level->Data()));
    } catch (const std::exception& error) {
        // Nothing is saved over a list this editor cannot read.
        self->_fakeLevel = nullptr;
        co_return self->Fail(std::string("[Saga Editor] Saga level is no saga list: ") + error.what());
    }
    self->_loadedCache = saga.Entries;
    self->_confirmedCache = saga.Entries;

    const auto defaultGroup = FindGroup(*catalog, BalanceConstants::DEFAULT_GROUP_NAME);
    if (!defaultGroup) co_return self->Fail("[Saga Editor] Default group not found");
    std::vector<std::string> ids;
    for (const auto& meta : defaultGroup->Levels())
        if (meta) ids.push_back(meta->ID());

    // Entries whose level has left the default group go; the rest keep their stored order.
    std::erase_if(saga.Entries, [&](const Entry& entry) {
        return std::find(ids.begin(), ids.end(), entry.Level) == ids.end();
    });
    // What remains in ids are the levels the list does not name. A level listed twice is struck
    // out the first time and not found the second, hence the check before the erase.
    for (const Entry& entry : saga.Entries) {
        if (auto it = std::find(ids.begin(), ids.end(), entry.Level); it != ids.end()) ids.erase(it);
    }
    for (const auto& id : ids)
        saga.Entries.push_back(Entry{id, true, Game::Interface::Levels::Difficulty::Normal});
    self->_lastError.clear();
    co_return saga;
}

LevelsGroupRemoteData LevelsGroupEditorManager::ParseSagaConfig(const std::string& data) {
    if (data.empty()) return {};
    return Core::Json::Json::Deserialize<LevelsGroupRemoteData>(data);
}

// Position counts as well as content: two swapped rows are a change, even with the same entries.
bool LevelsGroupEditorManager::HasChanges(const LevelsGroupRemoteData& sagaConfig) const {
    if (sagaConfig.Entries.size() != _loadedCache.size()) return true;
    for (std::size_t i = 0; i < _loadedCache.size(); ++i)
        if (!Same(sagaConfig.Entries[i], _loadedCache[i])) return true;
    return false;
}

// With request 1 still out, save 2 ends the wait of save 1 and itself waits for request 1. If save
// 3 then comes, save 2 returns Overtaken without having sent anything, and save 3 waits for
// request 1 in its turn, since _lastRequest is still that one.
Task<LevelsGroupEditorManager::SaveOutcome> LevelsGroupEditorManager::SaveChanges(
    LevelsGroupRemoteData sagaConfig) {
    auto self = shared_from_this();
    if (!self->_fakeLevel || !self->_levelServer) {
        self->_lastError = "[Saga Editor] No saga list was loaded";
        Engine::Log::Error(self->_lastError);
        co_return SaveOutcome::NotLoaded;
    }
    // While the save is under way any list with entries counts as changed; the outcome below sets
    // the cache again.
    self->_loadedCache.clear();
    if (self->_saveCancellation) self->_saveCancellation->Cancel();
    auto source = std::make_shared<Engine::Tasks::CancellationTokenSource>();
    self->_saveCancellation = source;

    // Saves reach the server in the order they were asked for: an older request still out
    // must not land after this one and leave the older list stored.
    auto previous = self->_lastRequest;
    if (previous.IsValid() && !previous.IsCompleted()) {
        try {
            auto ignored = co_await Engine::Tasks::WithCancellation(previous, source->Token());
            (void)ignored;
        } catch (const Engine::Tasks::OperationCanceledException&) {
        }
        // Checked before the update, so that a save overtaken while waiting leaves _fakeLevel
        // untouched.
        if (source->IsCancellationRequested()) co_return SaveOutcome::Overtaken;
    }

    self->_fakeLevel->Update(nlohmann::ordered_json::parse(Core::Json::Json::Serialize(sagaConfig)),
                             BalanceConstants::BALANCE_GROUP_ID, BalanceConstants::BALANCE_LEVEL_ID);
    auto save = self->_levelServer->Save(BalanceConstants::BALANCE_GROUP_ID,
                                         BalanceConstants::BALANCE_LEVEL_ID, self->_fakeLevel);
    // The bare request is kept, not the cancellable wait around it: a newer save has to wait for
    // the server's answer, not for the end of this wait.
    self->_lastRequest = save;
    Server::LevelServer::Package package;
    try {
        package = co_await Engine::Tasks::WithCancellation(std::move(save), source->Token());
    } catch (const Engine::Tasks::OperationCanceledException&) {
        package = nullptr;
    }
    // A newer save has put its own source in place and cleared the cache, so an overtaken one
    // leaves the caches, the error and _saveCancellation alone.
    if (source->IsCancellationRequested() || self->_saveCancellation != source)
        co_return SaveOutcome::Overtaken;
    self->_saveCancellation = nullptr;

    // A missing package is treated like a refusal and gets the general reason below.
    if (!package || !package->Success()) {
        // The edits stay unsaved: the list counts as changed against what the server holds.
        self->_loadedCache = self->_confirmedCache;
        std::string reason = package && package->ErrorData && !package->ErrorData->Error.empty()
                                 ? package->ErrorData->Error
                                 : std::string("the server did not take the list");
        self->_lastError = "[Saga Editor] Save failed: " + reason;
        Engine::Log::Error(self->_lastError);
        // Raised after the cache and LastError are set, so that a listener finds both up to date.
        self->OnSaveFailed.Invoke(reason);
        co_return SaveOutcome::Refused;
    }
    self->_loadedCache = sagaConfig.Entries;
    self->_confirmedCache = sagaConfig.Entries;
    self->_lastError.clear();
    co_return SaveOutcome::Saved;
}

// Loads, merges and saves without asking HasChanges; a failed load ends it before anything is
// written.
Task<> LevelsGroupEditorManager::UpdateSagaConfig() {
    auto self = shared_from_this();
    auto saga = co_await self->LoadSagaConfig();
    if (!saga) co_return;
    auto outcome = co_await self->SaveChanges(std::move(*saga));
    (void)outcome;
}

void LevelsGroupEditorManager::DeclareHandlers(Core::Events::HandlerTable<LevelsGroupEditorManager>& table) {
    table.On(Game::CoreKernel::EditorState::GroupsLevelsEvent::LEVEL_SAVED,
             &LevelsGroupEditorManager::OnLevelSaved, 0, "IsNew");
}

void LevelsGroupEditorManager::OnLevelSaved(bool isNew) {
    // Saving a known level again adds no id to the default group, so the list needs no update
    // then.
    if (isNew) UpdateSagaConfig().Forget();
}

}  // namespace Game::Quillon::LevelEditor
