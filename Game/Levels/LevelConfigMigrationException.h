/*
 * Reports a level version that cannot be read, determined or reached by migration.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace Game::Levels {

class LevelConfigMigrationException : public std::runtime_error {
public:
    explicit LevelConfigMigrationException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Game::Levels
