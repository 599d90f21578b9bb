#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Core/Quorrel/RequestService.h"
#include "Engine/Tasks/Task.h"
#include "Game/CoreKernel/LevelToolkit/ServerRecords.h"
#include "Game/Interface/LevelEditor/ILevel.h"

namespace Game::CoreKernel::LevelToolkit::Server {

// The client of the HTTP level server: forms each request, sends it at once and reads the
// answer into a result. Holds nothing but its base address; calls may overlap and the
// client may go before a call it started ends.
//
// Every request gives up after RequestTimeoutSeconds. Reads are repeated up to three
// attempts in all; posts go out once, so a refused or slow post is never applied twice.
// An answer that is not readable JSON where one is read logs "[Json] ..." and counts as a
// failed answer. Ids are percent-encoded as query values.
class LevelServer {
public:
    static constexpr int RequestTimeoutSeconds = 30;

    LevelServer(std::shared_ptr<Core::Quorrel::RequestService> requests, std::string url);

    const std::string& Url() const { return _url; }

    using Package = std::shared_ptr<RequestPackage>;

    Engine::Tasks::Task<Package> LoadMetadata();
    // The level, or null when it was not delivered.
    Engine::Tasks::Task<std::shared_ptr<Game::LevelEditor::ILevel>> Load(std::string groupID,
                                                                         std::string levelID);
    Engine::Tasks::Task<Package> Create(std::string groupID, std::string levelID,
                                        std::shared_ptr<const Game::LevelEditor::ILevel> level);
    Engine::Tasks::Task<Package> Save(std::string groupID, std::string levelID,
                                      std::shared_ptr<const Game::LevelEditor::ILevel> level);
    Engine::Tasks::Task<Package> DeleteLevel(std::string groupID, std::string levelID);
    Engine::Tasks::Task<Package> Post(const std::string& method, std::string groupID, std::string levelID,
                                      std::shared_ptr<const Game::LevelEditor::ILevel> level);
    Engine::Tasks::Task<Package> CreateGroup(std::string group);
    Engine::Tasks::Task<Package> DeleteGroup(std::string group);
    Engine::Tasks::Task<Package> PostGroup(const std::string& method, std::string groupID, std::string data);
    Engine::Tasks::Task<Package> RenameGroup(std::string groupId, std::string newGroupId);
    Engine::Tasks::Task<Package> CopyLevel(std::string sourceGroupId, std::string targetGroupId,
                                           std::string levelId);
    Engine::Tasks::Task<Package> MoveLevel(std::string sourceGroupId, std::string targetGroupId,
                                           std::string levelId);
    Engine::Tasks::Task<Package> RenameLevel(std::string groupID, std::string levelID,
                                             std::string targetLevelId);

    // The level request body: {"groupId","id","data","meta"}, compact, nulls written.
    static std::string LevelBody(const Game::LevelEditor::ILevel& level);

private:
    std::shared_ptr<Core::Quorrel::RequestService> _requests;
    std::string _url;
};

}  // namespace Game::CoreKernel::LevelToolkit::Server
