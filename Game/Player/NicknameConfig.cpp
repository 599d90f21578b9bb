/*
 * Draws a base nickname at random from the configured list.
 */
#include "Game/Player/NicknameConfig.h"

#include "Engine/Random/Random.h"

namespace Game::Player {

std::optional<std::string> NicknameConfig::Random() const {
    if (_nicknames.empty()) return std::nullopt;
    // Relies on Range leaving out its upper bound, since the index is used unchecked.
    const int index = Engine::Random::Range(0, static_cast<int>(_nicknames.size()));
    return _nicknames[static_cast<std::size_t>(index)];
}

}  // namespace Game::Player
