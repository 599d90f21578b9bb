#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Tasks/Task.h"
#include "Game/Interface/LevelEditor/ILevel.h"
#include "Game/Interface/LevelEditor/ILevelMeta.h"
#include "Game/Interface/LevelEditor/IRequestPackage.h"

namespace Game::LevelEditor {

using Catalog = std::vector<std::shared_ptr<IGroupMeta>>;

// The catalogue and level store of the editor. No operation changes the caller's catalogue:
// after a change the caller fetches it again.
class ILevelSource {
public:
    virtual ~ILevelSource() = default;

    // The level of the last Load, CreateLevel or Save, or the one given to SetLast; null
    // until then and after a failed load.
    virtual std::shared_ptr<ILevel> Last() const = 0;
    // Groups in server order; no catalogue at all when the request failed.
    virtual Engine::Tasks::Task<std::optional<Catalog>> GetCatalog() = 0;
    virtual void SetLast(std::shared_ptr<ILevel> level) = 0;
    // The level with its content, or null when it was not delivered; becomes Last either way.
    virtual Engine::Tasks::Task<std::shared_ptr<ILevel>> Load(
        std::shared_ptr<const IGroupMeta> groupMeta, std::shared_ptr<const ILevelMeta> levelMeta) = 0;
    // Stores the level's content under its group and id; the level becomes Last whatever
    // the outcome.
    virtual Engine::Tasks::Task<std::shared_ptr<IRequestPackage>> Save(std::shared_ptr<ILevel> level) = 0;
    // Creates the level entry with empty content; a new record of those ids becomes Last
    // whatever the outcome.
    virtual Engine::Tasks::Task<std::shared_ptr<IRequestPackage>> CreateLevel(
        std::shared_ptr<const IGroupMeta> groupMeta, std::shared_ptr<const ILevelMeta> levelMeta) = 0;
    virtual Engine::Tasks::Task<std::shared_ptr<IRequestPackage>> MoveLevel(std::string sourceGroupId,
                                                                            std::string targetGroupId,
                                                                            std::string levelId) = 0;
    virtual Engine::Tasks::Task<std::shared_ptr<IRequestPackage>> CopyLevel(std::string sourceGroupId,
                                                                            std::string targetGroupId,
                                                                            std::string levelId) = 0;
    virtual Engine::Tasks::Task<std::shared_ptr<IRequestPackage>> RenameLevel(std::string groupID,
                                                                              std::string levelID,
                                                                              std::string targetLevelId) = 0;
    virtual Engine::Tasks::Task<std::shared_ptr<IRequestPackage>> DeleteLevel(
        std::shared_ptr<const IGroupMeta> groupMeta, std::shared_ptr<const ILevelMeta> levelMeta) = 0;
    virtual Engine::Tasks::Task<std::shared_ptr<IRequestPackage>> CreateGroup(
        std::shared_ptr<const IGroupMeta> groupMeta) = 0;
    virtual Engine::Tasks::Task<std::shared_ptr<IRequestPackage>> RenameGroup(std::string groupId,
                                                                              std::string newGroupId) = 0;
    // The caller deletes the group's levels first.
    virtual Engine::Tasks::Task<std::shared_ptr<IRequestPackage>> DeleteGroup(std::string group) = 0;
};

}  // namespace Game::LevelEditor
