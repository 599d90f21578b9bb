#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Interface/LevelEditor/ILevel.h"
#include "Game/Interface/LevelEditor/ILevelMeta.h"
#include "Game/Interface/LevelEditor/IRequestPackage.h"

namespace Game::CoreKernel::LevelToolkit::Server {

// Source of the level server's base address (the balance configuration in the game).
class ILevelsServerProvider {
public:
    virtual ~ILevelsServerProvider() = default;
    virtual const std::string& LevelsServerUrl() const = 0;
};

class LevelMetadata final : public Game::LevelEditor::ILevelMeta {
public:
    LevelMetadata() = default;
    LevelMetadata(std::string groupID, std::string levelID)
        : GroupID(std::move(groupID)), LevelID(std::move(levelID)) {}

    const std::string& ID() const override { return LevelID; }

    std::string GroupID;
    std::string LevelID;
};

class GroupMetadata final : public Game::LevelEditor::IGroupMeta {
public:
    GroupMetadata() = default;
    explicit GroupMetadata(std::string groupID) : _groupID(std::move(groupID)) {}
    GroupMetadata(std::string groupID, std::vector<LevelMetadata> levels)
        : _groupID(std::move(groupID)), _levels(std::move(levels)) {}

    const std::string& ID() const override { return _groupID; }
    std::vector<std::shared_ptr<Game::LevelEditor::ILevelMeta>> Levels() const override;

private:
    std::string _groupID;
    std::vector<LevelMetadata> _levels;
};

// The catalogue: groups in the server's order.
struct Metadata {
    std::vector<std::shared_ptr<GroupMetadata>> Data;
};

// The error document of a refused request; numbers arrive as their text.
struct ErrorData {
    std::string Timestamp;
    std::string Status;
    std::string Error;
};

class RequestPackage final : public Game::LevelEditor::IRequestPackage {
public:
    explicit RequestPackage(bool success) : _success(success) {}

    bool Success() const override { return _success; }

    std::optional<Server::Metadata> Metadata;
    std::optional<Server::ErrorData> ErrorData;
    // Declared for a level result; no call sets it.
    std::shared_ptr<Game::LevelEditor::ILevel> Level;

private:
    bool _success;
};

}  // namespace Game::CoreKernel::LevelToolkit::Server
