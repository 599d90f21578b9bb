#pragma once

#include <memory>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Container/IInjectable.h"

namespace Game::Player {
class AvatarConfig;
class FrameConfig;
class PlayerManager;
}  // namespace Game::Player

namespace Game::Leaderboards {

class BehaviourConfig;
class BotRecord;
class ILeaderboardOwner;
class Leaderboard;
class LeaderboardRecord;

// Fills every board of a leaderboard to its configured size with simulated players. A bot
// is made once per leaderboard record, and from then on only its score moves: along its
// behaviour curve from 0 at its creation to its target at the owner's end, in multiples of
// its step. Keeps no state between calls. Main thread only.
class LeaderboardMachine final : public Engine::Container::IInjectable {
public:
    struct Parts {
        std::shared_ptr<Game::Player::PlayerManager> player;
        std::shared_ptr<BehaviourConfig> behaviours;
        std::shared_ptr<Game::Player::AvatarConfig> avatars;
        std::shared_ptr<Game::Player::FrameConfig> frames;
    };

    void Inject(Engine::Container::Injector& injector) override;
    void Set(Parts parts) { _parts = std::move(parts); }

    // Adds the bots each board lacks to the board and to the users, and new bots to the
    // record; returns the leaderboard. The boards are left unsorted.
    Leaderboard& Process(Leaderboard& leaderboard, const ILeaderboardOwner& owner,
                         LeaderboardRecord& record) const;
    // The bot's curve, or null.
    const Engine::Animation::AnimationCurve* GetBehaviour(const BotRecord& bot) const;

private:
    Parts _parts;
};

}  // namespace Game::Leaderboards
