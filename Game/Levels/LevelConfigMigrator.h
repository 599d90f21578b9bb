#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Game/Interface/Levels/LevelConfigVersion.h"

namespace Game::Levels {

// One step of the level format: turns a document of version From into version To, in
// place, and sets its "Version" to To itself. Documents are outside input: a step refuses
// what it cannot read with std::invalid_argument ("[Step] message"), never guesses.
class LevelConfigMigrator {
public:
    virtual ~LevelConfigMigrator() = default;
    virtual Game::Interface::Levels::LevelConfigVersion From() const = 0;
    virtual Game::Interface::Levels::LevelConfigVersion To() const = 0;
    virtual void Migrate(nlohmann::ordered_json& document) const = 0;

    // Parses the text (depth-checked), migrates it and returns compact text.
    std::string Migrate(std::string_view json) const;

protected:
    virtual std::string_view Name() const = 0;
    [[noreturn]] void Fail(std::string_view message) const;
    void Assert(bool expression, std::string_view message) const {
        if (!expression) Fail(message);
    }
};

}  // namespace Game::Levels
