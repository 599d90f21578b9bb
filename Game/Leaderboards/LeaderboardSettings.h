#pragma once

#include <cstdint>
#include <string>

namespace Game::Leaderboards {

// How an owner's leaderboard is made: from the leaderboard service's real players, from
// simulated bots, or both, refreshed in the background every Refresh seconds.
//     {"Real": true, "Bots": true, "Refresh": 60}
class LeaderboardSettings {
public:
    LeaderboardSettings() = default;
    LeaderboardSettings(bool real, bool bots, std::int64_t refresh)
        : _real(real), _bots(bots), _refresh(refresh) {}

    template <class V>
    void Describe(V& v) {
        v("Real", _real);
        v("Bots", _bots);
        v("Refresh", _refresh);
    }

    bool Real() const { return _real; }
    bool Bots() const { return _bots; }
    std::int64_t Refresh() const { return _refresh; }

    // Why a leaderboard with these settings could never be shown or would refresh back to
    // back, or empty when they are fit to play.
    std::string Problem() const {
        if (!_real && !_bots) return "the leaderboard uses neither real players nor bots";
        if (_refresh <= 0) return "the leaderboard's refresh period is not positive";
        return {};
    }

private:
    bool _real = false;
    bool _bots = false;
    std::int64_t _refresh = 0;
};

}  // namespace Game::Leaderboards
