#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "Core/Common/Assets/TemplateReference.h"
#include "Core/Interface/Audio/AudioReference.h"
#include "Game/Leaderboards/View/LeaderboardListView.h"
#include "Game/Leaderboards/View/LeaderboardView.h"

namespace Game::Tournaments::Leagues {

class LeaderboardLeagueLeaderView;

// A league board: its first places are podium rows, which swap the player in or out while
// the player's row moves, and markers stand below the promotion and demotion places.
class LeaguesLeaderboardView : public Game::Leaderboards::LeaderboardView {
public:
    static constexpr double PodiumDelay = 0.5;

    void SetPodium(std::int32_t topAmount, Core::Interface::Audio::AudioReference promotionSound) {
        _topAmount = topAmount;
        _topPromotionSound = std::move(promotionSound);
    }
    std::int32_t TopAmount() const { return _topAmount; }

    Engine::Tasks::Task<> AnimateChangePosition(Engine::Tasks::CancellationToken token = {}) override;

protected:
    void GenerateExtras(Game::Leaderboards::LeaderboardItems& items) const override;

private:
    void GenerateLeaders(Game::Leaderboards::LeaderboardItems& items) const;
    void GenerateChanges(Game::Leaderboards::LeaderboardItems& items) const;
    // The first active podium row whose new user stands at that place.
    std::shared_ptr<LeaderboardLeagueLeaderView> PodiumRowTurningInto(std::int32_t place) const;
    Engine::Tasks::Task<> AnimateLeaderDemotion(Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> AnimateLeaderPromotion(Engine::Tasks::CancellationToken token);

    std::int32_t _topAmount = 0;
    Core::Interface::Audio::AudioReference _topPromotionSound;
};

// The league board's list: podium rows and markers take their own templates.
class LeaguesLeaderboardListView : public Game::Leaderboards::LeaderboardListView {
public:
    void SetLeagueTemplates(Core::Common::TemplateReference leader, Core::Common::TemplateReference change) {
        _leaderReference = std::move(leader);
        _changeReference = std::move(change);
    }

    Core::Common::TemplateReference GetAssetReference(
        std::size_t index, const std::shared_ptr<Game::Leaderboards::LeaderboardItem>& model) const override;

private:
    Core::Common::TemplateReference _leaderReference;
    Core::Common::TemplateReference _changeReference;
};

}  // namespace Game::Tournaments::Leagues
