#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Items/ItemReference.h"

namespace Core::Rewards {
class Reward;
}

namespace Game::Leaderboards {

// An item of a leaderboard list; the list shows its items by Order, smaller first.
class LeaderboardItem {
public:
    virtual ~LeaderboardItem() = default;
    virtual float Order() const { return 0.f; }
};

using LeaderboardItems = std::vector<std::shared_ptr<LeaderboardItem>>;

// Orders by Order, keeping the given order between equal ones.
void SortLeaderboardItems(LeaderboardItems& items);

// One participant's row: a rival, or the player.
class LeaderboardUser : public LeaderboardItem {
public:
    LeaderboardUser() = default;
    LeaderboardUser(std::string nickname, const std::string& avatarGuid, const std::string& frameGuid,
                    std::int32_t place, std::int32_t score);
    LeaderboardUser(const LeaderboardUser&) = default;
    LeaderboardUser& operator=(const LeaderboardUser&) = default;

    float Order() const override { return static_cast<float>(Place); }
    // Every field of the other user.
    void Update(const LeaderboardUser& user) { *this = user; }
    virtual std::string ToString() const;

    std::string Nickname;
    Core::Interface::Items::ItemReference Avatar;
    Core::Interface::Items::ItemReference Frame;
    std::int32_t Place = 0;
    std::int32_t Score = 0;
    std::shared_ptr<Core::Rewards::Reward> Reward;
    bool IsPlayer = false;
};

// A placeholder of the player inside the list: the visible one keeps the place the player
// last saw, the invisible one holds the new place for the floating row to travel to. The
// shift puts it just above or below the rival now at the same place.
class LeaderboardMock final : public LeaderboardUser {
public:
    LeaderboardMock(const LeaderboardUser& user, float shift, bool visible);

    float Order() const override { return Shift + static_cast<float>(Place); }
    std::string ToString() const override;

    float Shift = 0.f;
    bool Visible = false;
};

}  // namespace Game::Leaderboards
