#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Game::LevelEditor {

// A level's entry in the catalogue.
class ILevelMeta {
public:
    virtual ~ILevelMeta() = default;
    virtual const std::string& ID() const = 0;
};

// A group of the catalogue.
class IGroupMeta {
public:
    virtual ~IGroupMeta() = default;
    virtual const std::string& ID() const = 0;
    // The group's levels in catalogue order; a new list on every read, which the caller may
    // keep or change without touching the group.
    virtual std::vector<std::shared_ptr<ILevelMeta>> Levels() const = 0;
};

}  // namespace Game::LevelEditor
