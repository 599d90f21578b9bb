/*
 * Gives a config with a blank id a new GUID and leaves any other id untouched.
 */
#include "Game/Score/ScoreConfig.h"

#include <algorithm>
#include <cctype>

#include "Engine/Random/Guid.h"

namespace Game::Score {

void ScoreConfig::EnsureId() {
    // all_of is true for an empty string, so empty and whitespace-only ids both count as blank.
    const bool blank =
        std::all_of(_id.begin(), _id.end(), [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank) _id = Engine::Random::NewGuid();
}

}  // namespace Game::Score
