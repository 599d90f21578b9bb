#pragma once

namespace Game::Interface::Lives {

// What the level flows and the HUDs ask of the player's lives. A life moves into play when a
// level starts, goes back on a win and is lost when the level is left any other way. Main
// thread only.
class ILivesManager {
public:
    virtual ~ILivesManager() = default;

    // Held lives plus the life in play.
    virtual int CurrentLives() const = 0;
    virtual int MaximumLives() const = 0;
    // Maximum minus current, never below 0.
    virtual int MissingLives() const = 0;
    // A life is held, or lives are unlimited.
    virtual bool HasLives() const = 0;
    // A life is in play.
    virtual bool HasTransientLives() const = 0;
    virtual bool HasUnlimitedLives() const = 0;

    // Moves one held life into play ("consume_lives"); nothing while lives are unlimited or
    // when no life is held.
    virtual void ConsumeLives() = 0;
    // Gives the life in play back ("recover_lives"); nothing when none is in play.
    virtual void RecoverLives() = 0;
    // Drops the life in play ("forfeit_lives"); nothing when none is in play.
    virtual void ForfeitLives() = 0;
};

}  // namespace Game::Interface::Lives
