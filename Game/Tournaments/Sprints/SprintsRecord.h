#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Core/Json/JsonConverterDictionary.h"
#include "Game/Tournaments/TournamentRecord.h"

namespace Game::Tournaments::Sprints {

// One race's own data in its run record: the rivals in lane order, what the race window
// showed last, the finishing places and whether the welcome window was opened.
//     {"Opponents":["u2","u1"],"VisualScore":{"u1":4},"Finished":{"u2":1},"IsIntroduced":true}
class SprintRecord final : public TournamentData {
public:
    using Scores = std::map<std::string, std::int32_t>;

    template <class V>
    void Describe(V& v) {
        v("Opponents", _opponents);
        v("VisualScore", _visualScore, Core::Json::JsonConverterDictionary());
        v("Finished", _finished, Core::Json::JsonConverterDictionary());
        v("IsIntroduced", _isIntroduced);
    }

    const std::vector<std::string>& Opponents() const { return _opponents; }
    const Scores& VisualScore() const { return _visualScore; }
    const Scores& Finished() const { return _finished; }
    bool IsIntroduced() const { return _isIntroduced; }

    void SetOpponents(std::vector<std::string> value) { Set(_opponents, std::move(value)); }
    void SetIsIntroduced(bool value) { Set(_isIntroduced, value); }
    void SetVisualScore(const std::string& id, std::int32_t score) {
        _visualScore[id] = score;
        SetDirty();
    }
    void AddFinished(const std::string& id, std::int32_t place) {
        _finished[id] = place;
        SetDirty();
    }
    // 0 while the participant has not finished.
    std::int32_t FinishedPlace(const std::string& id) const;
    // The largest place given so far, 0 before the first.
    std::int32_t LastPlace() const;

private:
    std::vector<std::string> _opponents;
    Scores _visualScore;
    Scores _finished;
    bool _isIntroduced = false;
};

// The device's sprint state across campaigns.
class SprintsProfile final : public Core::Interface::Profile::ProfileRecord {
public:
    template <class V>
    void Describe(V& v) {
        v("NextTournamentCooldown", _nextTournamentCooldown);
        v("StartNotificationTime", _startNotificationTime);
        v("StartNotificationCampaign", _startNotificationCampaign);
    }

    std::int64_t NextTournamentCooldown() const { return _nextTournamentCooldown; }
    void SetNextTournamentCooldown(std::int64_t value) { Set(_nextTournamentCooldown, value); }
    // The start reminder's fire time, counted only for the campaign it was scheduled in.
    std::int64_t StartNotificationTime(const std::string& campaign) const {
        return campaign == _startNotificationCampaign ? _startNotificationTime : 0;
    }
    void SetStartNotificationTime(const std::string& campaign, std::int64_t value) {
        Set(_startNotificationCampaign, campaign);
        Set(_startNotificationTime, value);
    }
    // Ends the cooldown; the start reminder is kept.
    void Erase() {
        _nextTournamentCooldown = 0;
        SetDirty();
    }

private:
    std::int64_t _nextTournamentCooldown = 0;
    std::int64_t _startNotificationTime = 0;
    std::string _startNotificationCampaign;
};

}  // namespace Game::Tournaments::Sprints
