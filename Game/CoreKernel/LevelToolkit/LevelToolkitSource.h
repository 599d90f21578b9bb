/*
 * Declares the level source that the editor uses through ILevelSource, with requests that return
 * tasks. Its state is a client, made by Inject, and a small shared record of the last level. Last
 * and SetLast need just the record and work before Inject; the request methods need the client.
 * The record has no lock, so these two and the ends of the tasks belong on one thread.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Container/Injector.h"
#include "Game/CoreKernel/LevelToolkit/LevelServer.h"
#include "Game/Interface/LevelEditor/ILevelSource.h"

namespace Game::CoreKernel::LevelToolkit {

// The editor's level store on the level server; remembers the last level that went
// through it. A call that ends after the source is gone still finishes, on what it holds.
class LevelToolkitSource final : public Game::LevelEditor::ILevelSource {
public:
    // Reads the server's address once, here, and makes the client with it.
    void Inject(Engine::Container::Injector& in);

    // Null until a level has been loaded, stored or set. The pointer is shared with the memory, so
    // changes made to the level through it are seen by the next caller too.
    std::shared_ptr<Game::LevelEditor::ILevel> Last() const override { return _memory->last; }
    // Yields nullopt when the request failed or brought no catalogue, which differs from an empty
    // catalogue.
    Engine::Tasks::Task<std::optional<Game::LevelEditor::Catalog>> GetCatalog() override;
    void SetLast(std::shared_ptr<Game::LevelEditor::ILevel> level) override {
        _memory->last = std::move(level);
    }
    // The result also replaces Last(), so a load that yields no level leaves Last() null.
    Engine::Tasks::Task<std::shared_ptr<Game::LevelEditor::ILevel>> Load(
        std::shared_ptr<const Game::LevelEditor::IGroupMeta> groupMeta,
        std::shared_ptr<const Game::LevelEditor::ILevelMeta> levelMeta) override;
    Engine::Tasks::Task<std::shared_ptr<Game::LevelEditor::IRequestPackage>> Save(
        std::shared_ptr<Game::LevelEditor::ILevel> level) override;
    Engine::Tasks::Task<std::shared_ptr<Game::LevelEditor::IRequestPackage>> CreateLevel(
        std::shared_ptr<const Game::LevelEditor::IGroupMeta> groupMeta,
        std::shared_ptr<const Game::LevelEditor::ILevelMeta> levelMeta) override;
    Engine::Tasks::Task<std::shared_ptr<Game::LevelEditor::IRequestPackage>> MoveLevel(
        std::string sourceGroupId, std::string targetGroupId, std::string levelId) override;
    Engine::Tasks::Task<std::shared_ptr<Game::LevelEditor::IRequestPackage>> CopyLevel(
        std::string sourceGroupId, std::string targetGroupId, std::string levelId) override;
    Engine::Tasks::Task<std::shared_ptr<Game::LevelEditor::IRequestPackage>> RenameLevel(
        std::string groupID, std::string levelID, std::string targetLevelId) override;
    Engine::Tasks::Task<std::shared_ptr<Game::LevelEditor::IRequestPackage>> DeleteLevel(
        std::shared_ptr<const Game::LevelEditor::IGroupMeta> groupMeta,
        std::shared_ptr<const Game::LevelEditor::ILevelMeta> levelMeta) override;
    Engine::Tasks::Task<std::shared_ptr<Game::LevelEditor::IRequestPackage>> CreateGroup(
        std::shared_ptr<const Game::LevelEditor::IGroupMeta> groupMeta) override;
    Engine::Tasks::Task<std::shared_ptr<Game::LevelEditor::IRequestPackage>> RenameGroup(
        std::string groupId, std::string newGroupId) override;
    Engine::Tasks::Task<std::shared_ptr<Game::LevelEditor::IRequestPackage>> DeleteGroup(
        std::string group) override;

    // Kept apart from the source so that a running call can share it without holding the source
    // itself.
    struct Memory {
        std::shared_ptr<Game::LevelEditor::ILevel> last;
    };

private:
    // The client; throws when the source was never injected.
    Server::LevelServer& Client();

    // Null until Inject; reach it through Client(), which checks that.
    std::shared_ptr<Server::LevelServer> _levelServer;
    // Made with the source and not null from then on: Last and SetLast follow it unchecked.
    std::shared_ptr<Memory> _memory = std::make_shared<Memory>();
};

}  // namespace Game::CoreKernel::LevelToolkit
