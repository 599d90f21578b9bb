/*
 * Holds one level in memory behind the ILevel interface: two ids, the content and a JSON object
 * for extras. The getters hand out references to the fields, so a later Update changes what a
 * caller sees through a reference it has kept.
 */
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "Game/Interface/LevelEditor/ILevel.h"

namespace Game::CoreKernel::LevelToolkit {

// The level record of the editor: written to the server as
// {"groupId", "id", "data", "meta"} in that order.
class LevelToolkit final : public Game::LevelEditor::ILevel {
public:
    LevelToolkit() = default;
    LevelToolkit(std::string groupID, std::string id, Game::LevelEditor::LevelContent data)
        : groupID(std::move(groupID)), id(std::move(id)), data(std::move(data)) {}

    const std::string& GroupID() const override { return groupID; }
    const std::string& ID() const override { return id; }
    const Game::LevelEditor::LevelContent& Data() const override { return data; }
    const nlohmann::ordered_json& Meta() const override { return meta; }
    // Takes the new values over by move and leaves meta as it was.
    void Update(Game::LevelEditor::LevelContent newData, std::string newGroupID, std::string newID) override {
        data = std::move(newData);
        groupID = std::move(newGroupID);
        id = std::move(newID);
    }

    std::string groupID;
    std::string id;
    Game::LevelEditor::LevelContent data;
    // Starts as an empty object, since a default ordered_json is null and would be written as
    // "meta":null instead of "meta":{}.
    nlohmann::ordered_json meta = nlohmann::ordered_json::object();
};

}  // namespace Game::CoreKernel::LevelToolkit
