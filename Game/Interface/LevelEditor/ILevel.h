#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "Game/Interface/LevelEditor/LevelContent.h"

namespace Game::LevelEditor {

// One level of the catalogue with its content.
class ILevel {
public:
    virtual ~ILevel() = default;

    virtual const std::string& GroupID() const = 0;
    virtual const std::string& ID() const = 0;
    virtual const LevelContent& Data() const = 0;
    // Opaque extra data of the level source; the shell never reads it.
    virtual const nlohmann::ordered_json& Meta() const = 0;
    // Replaces the content and both ids in one step.
    virtual void Update(LevelContent data, std::string groupID, std::string id) = 0;
};

}  // namespace Game::LevelEditor
