#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Game/LoadableContent/LCConfig.h"
#include "Game/LoadableContent/LCRecord.h"
#include "Game/LoadableContent/LCRecordProfile.h"
#include "Game/Tournaments/TournamentConfig.h"
#include "Game/Tournaments/TournamentRecord.h"
#include "Game/Tournaments/TournamentTimer.h"

namespace Game::ExportedContent {
class ContentModel;
}

namespace Game::LoadableContent {

// The config asset of a "LoadableTournament" campaign: the tournament it runs.
class LoadableTournamentConfig final : public LCConfig {
public:
    std::string ProfileType() const override { return "LoadableTournamentProfile"; }
    std::string RecordType() const override { return "LoadableTournamentRecord"; }
    std::string ModelType() const override { return "LoadableTournamentModel"; }

    const std::shared_ptr<Game::Tournaments::TournamentConfig>& TournamentConfig() const {
        return _tournamentConfig;
    }
    void SetTournamentConfig(std::shared_ptr<Game::Tournaments::TournamentConfig> config) {
        _tournamentConfig = std::move(config);
    }

    template <class V>
    void Describe(V& v) {
        LCConfig::Describe(v);
        v("_tournamentConfig", _tournamentConfig);
    }

private:
    std::shared_ptr<Game::Tournaments::TournamentConfig> _tournamentConfig;
};

// The campaign record with the campaign's tournament runs inside.
//     {"ID":"tournament_weekly_1",...,"Tournament":{"Tournaments":[...]}}
class LoadableTournamentRecord final : public LCRecord {
public:
    LoadableTournamentRecord() = default;
    explicit LoadableTournamentRecord(std::string id)
        : LCRecord(std::move(id)), _tournament(std::make_shared<Game::Tournaments::TournamentProfile>()) {}

    // Made on first read when missing.
    const std::shared_ptr<Game::Tournaments::TournamentProfile>& Tournament();
    // The campaign's truncation, then the runs that no retention keeps.
    void Truncate() override;

    template <class V>
    void Describe(V& v) {
        LCRecord::Describe(v);
        v("Tournament", _tournament);
    }

private:
    std::shared_ptr<Game::Tournaments::TournamentProfile> _tournament;
};

class LoadableTournamentProfile final : public LCRecordProfile<LoadableTournamentRecord> {};

// A campaign's registration: its content model, whose id is the run's campaign.
class LoadableTournamentParams final : public Game::Tournaments::TournamentParams {
public:
    explicit LoadableTournamentParams(std::weak_ptr<Game::ExportedContent::ContentModel> model);
    std::shared_ptr<Game::ExportedContent::ContentModel> LCModel() const { return _model.lock(); }

private:
    std::weak_ptr<Game::ExportedContent::ContentModel> _model;
};

// Follows the campaign's calendar: the main phase is the run, its end the result's date.
class CalendarTournamentTimer final : public Game::Tournaments::TournamentTimer {
public:
    using TournamentTimer::TournamentTimer;
    std::int64_t Duration() const override;
    std::int64_t Countdown() const override;
    bool IsExpired() const override { return false; }
    // Only the content model's usage flag.
    bool Mutex() const override;
    void SetMutex(bool value) override;
    std::int64_t GetTimestamp(Game::Tournaments::TournamentStatus status) const override;

private:
    std::shared_ptr<Game::ExportedContent::ContentModel> Content() const;
};

//     {"__type":"CalendarTournamentTiming"}
class CalendarTournamentTiming final : public Game::Tournaments::TournamentTiming {
public:
    template <class V>
    void Describe(V&) {}
    std::unique_ptr<Game::Tournaments::TournamentTimer> CreateTimer(
        std::shared_ptr<const Game::Tournaments::TournamentConfig> config,
        std::shared_ptr<Game::Tournaments::TournamentRecord> record,
        std::shared_ptr<const Game::Tournaments::TournamentParams> params) const override;
};

}  // namespace Game::LoadableContent
