#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Common/Time/Period.h"
#include "Core/Interface/Notifications/NotificationData.h"
#include "Core/Interface/Profile/IProfileParameterProvider.h"
#include "Core/Interface/Profile/ProfileRecord.h"
#include "Core/Requirements/Requirement.h"
#include "Core/Rewards/Reward.h"
#include "Game/Tournaments/TournamentConfig.h"
#include "Game/Tournaments/TournamentRecord.h"

namespace Game::Tournaments::Leagues {

// The player's league, kept outside every run; the maximum only rises through the league.
//     {"CurrentLeague":1,"MaximumLeague":1}
class LeaguesProfile final : public Core::Interface::Profile::ProfileRecord,
                             public Core::Interface::Profile::IProfileParameterProvider {
public:
    std::int32_t CurrentLeague() const { return _currentLeague; }
    std::int32_t MaximumLeague() const { return _maximumLeague; }
    void SetCurrentLeague(std::int32_t value) {
        Set(_currentLeague, value);
        if (_maximumLeague < value) Set(_maximumLeague, value);
    }
    // Any value: the developer's stepper may set it below the current league.
    void SetMaximumLeague(std::int32_t value) { Set(_maximumLeague, value); }

    // "league": the leaderboard server's matchmaking data.
    Core::Interface::Profile::ProfileParameters Parameters() const override {
        return {{"league", _currentLeague}};
    }

    template <class V>
    void Describe(V& v) {
        v("CurrentLeague", _currentLeague);
        v("MaximumLeague", _maximumLeague);
    }

private:
    std::int32_t _currentLeague = 1;
    std::int32_t _maximumLeague = 1;
};

// A run's own data. The outcome of its first evaluation is kept, so that the league moves
// once per run however often (and across however many restarts) the result is shown again.
//     {"UpdateTooltipTimestamp":0,"Result":"promotion","League":2,"Maximum":2,"EnsuingLeague":3}
class LeaguesData final : public TournamentData {
public:
    std::int64_t UpdateTooltipTimestamp() const { return _updateTooltipTimestamp; }
    void SetUpdateTooltipTimestamp(std::int64_t value) { Set(_updateTooltipTimestamp, value); }

    const std::optional<std::string>& Result() const { return _result; }
    std::int32_t League() const { return _league; }
    std::int32_t Maximum() const { return _maximum; }
    std::int32_t EnsuingLeague() const { return _ensuingLeague; }
    // The place and score that decided the outcome; place 0 when an older outcome kept none.
    std::int32_t Place() const { return _place; }
    std::int32_t Score() const { return _score; }
    void SetOutcome(std::string result, std::int32_t league, std::int32_t maximum, std::int32_t ensuing,
                    std::int32_t place, std::int32_t score) {
        Set(_league, league);
        Set(_maximum, maximum);
        Set(_ensuingLeague, ensuing);
        Set(_place, place);
        Set(_score, score);
        Set(_result, std::optional<std::string>(std::move(result)));
    }
    // The run's end is reported once, however often its result runs; a promotion reward made
    // again keeps the payload that report named.
    bool Reported() const { return _reported; }
    const std::string& PromoPayload() const { return _promoPayload; }
    void SetReported(std::string promoPayload) {
        Set(_promoPayload, std::move(promoPayload));
        Set(_reported, true);
    }

    template <class V>
    void Describe(V& v) {
        v("UpdateTooltipTimestamp", _updateTooltipTimestamp);
        v("Result", _result);
        v("League", _league);
        v("Maximum", _maximum);
        v("EnsuingLeague", _ensuingLeague);
        v("Place", _place);
        v("Score", _score);
        v("Reported", _reported);
        v("PromoPayload", _promoPayload);
    }

private:
    std::int64_t _updateTooltipTimestamp = 0;
    std::optional<std::string> _result;
    std::int32_t _league = 0;
    std::int32_t _maximum = 0;
    std::int32_t _ensuingLeague = 0;
    std::int32_t _place = 0;
    std::int32_t _score = 0;
    bool _reported = false;
    std::string _promoPayload;
};

// One rung of the ladder and its one-time reward for entering it (may be absent).
class LeagueData {
public:
    template <class V>
    void Describe(V& v) {
        v("_id", _id);
        v("_reward", _reward);
    }
    std::int32_t ID() const { return _id; }
    const std::shared_ptr<Core::Rewards::Reward>& Reward() const { return _reward; }

private:
    std::int32_t _id = 0;
    std::shared_ptr<Core::Rewards::Reward> _reward;
};

// The ladder: a place at or above _promotion promotes, one below _demotion demotes.
class LeaguesBalance {
public:
    template <class V>
    void Describe(V& v) {
        v("_leagues", _leagues);
        v("_promotion", _promotion);
        v("_demotion", _demotion);
    }
    const std::vector<LeagueData>& Leagues() const { return _leagues; }
    std::int32_t Promotion() const { return _promotion; }
    std::int32_t Demotion() const { return _demotion; }
    // Why the ladder cannot be played, or empty.
    std::string Problem() const;

private:
    std::vector<LeagueData> _leagues;
    std::int32_t _promotion = 0;
    std::int32_t _demotion = 0;
};

class LeaguesVisual {
public:
    template <class V>
    void Describe(V& v) {
        v("_updateState", _updateState);
        v("_updateDelay", _updateDelay);
        v("_resultState", _resultState);
        v("_resultPeriod", _resultPeriod);
        v("_resultScreen", _resultScreen);
        v("_leagueScreen", _leagueScreen);
        v("_leaderScreen", _leaderScreen);
        v("_placeholder", _placeholder);
    }
    const std::string& UpdateState() const { return _updateState; }
    std::int32_t UpdateDelay() const { return _updateDelay; }
    const std::string& ResultState() const { return _resultState; }
    Core::Common::Period ResultPeriod() const { return _resultPeriod; }
    const std::string& ResultScreen() const { return _resultScreen; }
    const std::string& LeagueScreen() const { return _leagueScreen; }
    const std::string& LeaderScreen() const { return _leaderScreen; }
    const std::string& Placeholder() const { return _placeholder; }

private:
    std::string _updateState;
    std::int32_t _updateDelay = 0;
    std::string _resultState;
    Core::Common::Period _resultPeriod = Core::Common::Period::D14;
    std::string _resultScreen;
    std::string _leagueScreen;
    std::string _leaderScreen;
    std::string _placeholder;
};

// The leagues tournament. Its ladder is read from "_balance" and its looks from "_visual"
// beside the framework's members; a ladder that cannot be played fails the load.
class LeaguesConfig final : public TournamentConfig {
public:
    template <class V>
    void Describe(V& v) {
        TournamentConfig::Describe(v);
        if constexpr (V::IsReading) {
            v("_balance", _leagues);
            v("_visual", _leaguesVisual);
        }
        v("_notifications", _notifications);
        if constexpr (V::IsReading) Validate();
    }

    std::string ModelType() const override { return "LeaguesModel"; }
    const LeaguesBalance& Leagues() const { return _leagues; }
    const LeaguesVisual& LeaguesLooks() const { return _leaguesVisual; }
    // The first row of that id; null without one.
    const Core::Interface::Notifications::NotificationData* GetNotification(const std::string& id) const;

private:
    void Validate() const;

    LeaguesBalance _leagues;
    LeaguesVisual _leaguesVisual;
    std::vector<Core::Interface::Notifications::NotificationData> _notifications;
};

// The action-queue names of the feature.
struct LeaguesActionPriorities {
    static constexpr const char* LeaguesUpdate = "LeaguesUpdate";
    static constexpr const char* LeaguesResult = "LeaguesResult";
};

// Analytics' name of a league: 2 to 5 have their own, every other number is "Bronze".
std::string GetLeaguesName(std::int32_t league);

// The player's current league compared by the requirement's operator.
class RequirementLeague final : public Core::Requirements::Requirement<std::int32_t> {};

}  // namespace Game::Tournaments::Leagues
