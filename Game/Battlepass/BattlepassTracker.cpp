/*
 * Turns a pass's current state into analytics events. Both tracking calls start from the same
 * common properties, add their own and log once; without an analytics service they return before
 * the model is read.
 */
#include "Game/Battlepass/BattlepassTracker.h"

#include <algorithm>

#include "Core/Analytics/QAN.h"
#include "Core/Common/Base/Properties.h"
#include "Engine/Container/Injector.h"
#include "Game/Battlepass/BattlepassModel.h"

namespace Game::Battlepass {

namespace {

Core::Common::Properties Common(const BattlepassModel& model) {
    const auto progress = model.GetCurrentProgress();
    Core::Common::Properties properties;
    properties.Add("campaign", model.ID());
    properties.Add("unclaimed", model.CalculateUnclaimedRewardsCount());
    properties.Add("countdown", model.Countdown());
    properties.Add("stage", progress.Level + 2);
    properties.Add("score", progress.Progress);
    return properties;
}

}  // namespace

void BattlepassTracker::Inject(Engine::Container::Injector& injector) {
    _analytics = injector.TryGet<Core::Analytics::QAN>();
}

void BattlepassTracker::Track(const std::string& event, const BattlepassModel& model,
                              const std::optional<std::string>& source) const {
    if (!_analytics) return;
    auto properties = Common(model);
    // An absent source leaves the property out, while an empty one is still sent.
    if (source) properties.Add("source", *source);
    _analytics->LogEvent(event, properties);
}

void BattlepassTracker::TrackReward(const std::string& event, const BattlepassModel& model,
                                    const std::string& source, const BattlepassRewardItemModel& item,
                                    const std::string& payload) const {
    if (!_analytics) return;
    auto properties = Common(model);
    int number = 0;
    if (const auto& line = item.Line()) {
        const auto& levels = line->Levels();
        // Levels are matched by pointer, so the cell must hold the very object from its line's
        // list. The position is sent from 1: the third level gives 3, and 0 means no line or a
        // level not in it.
        auto found = std::find(levels.begin(), levels.end(), item.Level());
        number = found == levels.end() ? 0 : static_cast<int>(found - levels.begin()) + 1;
    }
    properties.Add("reward_number", number);
    // The ad flag wins over the line's gate, so an ad cell on a gated line is sent as advt. Other
    // cells of a gated line stay paid even after its requirement is met.
    const bool ads = item.Item() && item.Item()->Ads();
    properties.Add("reward_type", std::string(ads                                         ? "advt"
                                              : item.Line() && item.Line()->Requirement() ? "paid"
                                                                                          : "free"));
    properties.Add("payload", payload);
    properties.Add("source", source);
    _analytics->LogEvent(event, properties);
}

}  // namespace Game::Battlepass
