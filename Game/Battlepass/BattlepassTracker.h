#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Engine/Container/IInjectable.h"

namespace Core::Analytics {
class QAN;
}

namespace Game::Battlepass {

class BattlepassModel;
class BattlepassRewardItemModel;

// The season pass's analytics events: "campaign", "unclaimed", "countdown", "stage" (level
// + 2), "score" (points above the level), then the event's own properties.
class BattlepassTracker : public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;
    void SetAnalytics(std::shared_ptr<Core::Analytics::QAN> analytics) { _analytics = std::move(analytics); }

    void Track(const std::string& event, const BattlepassModel& model,
               const std::optional<std::string>& source = std::nullopt) const;
    void TrackReward(const std::string& event, const BattlepassModel& model, const std::string& source,
                     const BattlepassRewardItemModel& item, const std::string& payload) const;

private:
    std::shared_ptr<Core::Analytics::QAN> _analytics;
};

}  // namespace Game::Battlepass
