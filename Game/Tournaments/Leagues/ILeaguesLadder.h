#pragma once

#include <cstdint>

namespace Game::Tournaments::Leagues {

// The places of a league board where the league changes: at or above the promotion place the
// player moves up, below the demotion place down.
class ILeaguesLadder {
public:
    virtual ~ILeaguesLadder() = default;
    virtual std::int32_t Promotion() const = 0;
    virtual std::int32_t Demotion() const = 0;
};

}  // namespace Game::Tournaments::Leagues
