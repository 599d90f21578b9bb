/*
 * Turns the editor's requests into calls on the level server's client and returns tasks in the
 * interface's types. The public methods are plain functions: they call the client and wrap its
 * task in a small coroutine that reads the catalogue out, remembers a level or just converts the
 * result. Those coroutines hold a share of the memory and not the source, so a pending call can
 * still store its level when the source has gone. Inject has to run before a method that reaches
 * the client.
 */
#include "Game/CoreKernel/LevelToolkit/LevelToolkitSource.h"

#include <stdexcept>
#include <utility>

#include "Core/Quorrel/RequestService.h"
#include "Engine/Log/Log.h"
#include "Game/CoreKernel/LevelToolkit/LevelToolkit.h"

namespace Game::CoreKernel::LevelToolkit {

namespace {

using Engine::Tasks::Task;
using Game::LevelEditor::ILevel;
using Game::LevelEditor::IRequestPackage;
using Memory = LevelToolkitSource::Memory;
using PackageTask = Task<std::shared_ptr<IRequestPackage>>;

// Task<Package> does not turn into a task of the interface pointer by itself. Awaiting the call
// and returning its result converts the pointer inside; an exception from the call passes on to
// whoever awaits this task.
Task<std::shared_ptr<IRequestPackage>> Handed(Task<Server::LevelServer::Package> call) {
    co_return co_await std::move(call);
}

Task<std::optional<Game::LevelEditor::Catalog>> ReadCatalog(Task<Server::LevelServer::Package> call) {
    const auto package = co_await std::move(call);
    // Success and Metadata are separate facts, so both are tested before the optional is read. A
    // catalogue without groups is still a catalogue: it comes back as an empty one, not as
    // nullopt.
    if (!package->Success() || !package->Metadata) co_return std::nullopt;
    Game::LevelEditor::Catalog groups(package->Metadata->Data.begin(), package->Metadata->Data.end());
    co_return groups;
}

// Takes its arguments by value so that they live in the coroutine's frame across the await.
// Whatever the load yields becomes the last level, null included; if the load throws, the old one
// stays.
Task<std::shared_ptr<ILevel>> Remember(std::shared_ptr<Memory> memory, Task<std::shared_ptr<ILevel>> load) {
    auto level = co_await std::move(load);
    memory->last = level;
    co_return level;
}

PackageTask StoreAndRemember(std::shared_ptr<Memory> memory, std::shared_ptr<ILevel> level,
                             Task<Server::LevelServer::Package> call, std::string logLine) {
    // Memory and log are touched after the await, so a call that ends in an exception changes
    // neither.
    auto package = co_await std::move(call);
    memory->last = std::move(level);
    Engine::Log::Info(logLine);
    co_return package;
}

}  // namespace

// A second Inject replaces the client but not the memory, so Last() survives it.
void LevelToolkitSource::Inject(Engine::Container::Injector& in) {
    const auto provider = in.Get<Server::ILevelsServerProvider>();
    _levelServer = std::make_shared<Server::LevelServer>(in.Get<Core::Quorrel::RequestService>(),
                                                         provider->LevelsServerUrl());
}

Server::LevelServer& LevelToolkitSource::Client() {
    // The callers are not coroutines, so this is thrown straight out of GetCatalog, Save and the
    // others, not stored in the task they would have returned.
    if (!_levelServer) throw std::logic_error("The level source has no level server; it was not injected.");
    return *_levelServer;
}

Task<std::optional<Game::LevelEditor::Catalog>> LevelToolkitSource::GetCatalog() {
    return ReadCatalog(Client().LoadMetadata());
}

Task<std::shared_ptr<ILevel>> LevelToolkitSource::Load(
    std::shared_ptr<const Game::LevelEditor::IGroupMeta> groupMeta,
    std::shared_ptr<const Game::LevelEditor::ILevelMeta> levelMeta) {
    Engine::Log::Info("[LevelToolkitSource] Load " + groupMeta->ID() + "/" + levelMeta->ID());
    return Remember(_memory, Client().Load(groupMeta->ID(), levelMeta->ID()));
}

PackageTask LevelToolkitSource::Save(std::shared_ptr<ILevel> level) {
    // The text is built before the request, while level is still held here: it shows the content
    // as it was when Save was called, even if the editor changes the level meanwhile.
    std::string line = "[LevelToolkitSource] Saved " + level->ID() +
                       ", data: " + Game::LevelEditor::ContentText(level->Data());
    // Needs its own statement ahead of the return: there level is moved from, and the order in
    // which arguments are evaluated is not fixed.
    auto call = Client().Save(level->GroupID(), level->ID(), level);
    return StoreAndRemember(_memory, std::move(level), std::move(call), std::move(line));
}

PackageTask LevelToolkitSource::CreateLevel(std::shared_ptr<const Game::LevelEditor::IGroupMeta> groupMeta,
                                            std::shared_ptr<const Game::LevelEditor::ILevelMeta> levelMeta) {
    // The content is an empty object, so the new level is sent with "data":{} and not with
    // "data":null.
    auto level =
        std::make_shared<LevelToolkit>(groupMeta->ID(), levelMeta->ID(), nlohmann::ordered_json::object());
    auto call = Client().Create(level->GroupID(), level->ID(), level);
    return StoreAndRemember(
        _memory, level, std::move(call),
        "[LevelToolkitSource] Created level " + levelMeta->ID() + " in group " + groupMeta->ID());
}

// Move, copy, rename and delete work by id and leave the memory alone. After renaming "l" to "m",
// a remembered level still answers "l" to ID() until it is updated or replaced.
PackageTask LevelToolkitSource::MoveLevel(std::string sourceGroupId, std::string targetGroupId,
                                          std::string levelId) {
    return Handed(Client().MoveLevel(std::move(sourceGroupId), std::move(targetGroupId), std::move(levelId)));
}

PackageTask LevelToolkitSource::CopyLevel(std::string sourceGroupId, std::string targetGroupId,
                                          std::string levelId) {
    return Handed(Client().CopyLevel(std::move(sourceGroupId), std::move(targetGroupId), std::move(levelId)));
}

PackageTask LevelToolkitSource::RenameLevel(std::string groupID, std::string levelID,
                                            std::string targetLevelId) {
    return Handed(Client().RenameLevel(std::move(groupID), std::move(levelID), std::move(targetLevelId)));
}

PackageTask LevelToolkitSource::DeleteLevel(std::shared_ptr<const Game::LevelEditor::IGroupMeta> groupMeta,
                                            std::shared_ptr<const Game::LevelEditor::ILevelMeta> levelMeta) {
    return Handed(Client().DeleteLevel(groupMeta->ID(), levelMeta->ID()));
}

PackageTask LevelToolkitSource::CreateGroup(std::shared_ptr<const Game::LevelEditor::IGroupMeta> groupMeta) {
    Engine::Log::Info("[LevelToolkitSource] Created group " + groupMeta->ID());
    return Handed(Client().CreateGroup(groupMeta->ID()));
}

PackageTask LevelToolkitSource::RenameGroup(std::string groupId, std::string newGroupId) {
    return Handed(Client().RenameGroup(std::move(groupId), std::move(newGroupId)));
}

PackageTask LevelToolkitSource::DeleteGroup(std::string group) {
    return Handed(Client().DeleteGroup(std::move(group)));
}

}  // namespace Game::CoreKernel::LevelToolkit
