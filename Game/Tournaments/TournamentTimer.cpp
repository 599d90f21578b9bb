/*
 * Works out a run's remaining time and phase dates from its configuration, record and parameters.
 * Nothing is cached, so each answer follows the record and the game clock of that moment.
 */
#include "Game/Tournaments/TournamentTimer.h"

#include <fmt/format.h>

#include <algorithm>

#include "Core/Common/Time/TimeMachine.h"
#include "Game/Tournaments/TournamentConfig.h"

namespace Game::Tournaments {

TournamentTimer::TournamentTimer(std::shared_ptr<const TournamentConfig> config,
                                 std::shared_ptr<TournamentRecord> record,
                                 std::shared_ptr<const TournamentParams> params)
    : _config(std::move(config)), _record(std::move(record)), _params(std::move(params)) {}

std::int64_t TournamentTimer::Now() {
    return Core::Common::TimeMachine::NowUnixSeconds(true);
}

std::string TournamentTimer::ID() const {
    return fmt::format("{}_{}", _config ? _config->Reference().AssetName() : std::string(),
                       _record ? _record->Number() : 0);
}

std::optional<std::string> TournamentTimer::Campaign() const {
    if (!_params) return std::nullopt;
    return _params->Campaign();
}

std::int64_t DurationTimer::Duration() const {
    const auto* timing =
        _config ? dynamic_cast<const DurationTournamentTiming*>(_config->Timing().get()) : nullptr;
    // A null configuration or another kind of timing gives 0, which the methods below read as no
    // time limit.
    return timing ? timing->Duration() : 0;
}

std::int64_t DurationTimer::Countdown() const {
    const std::int64_t duration = Duration();
    if (duration < 1) return 0;
    // Initiated at 1000 with a duration of 3600, a run has 600 left at 4000 and 0 from 4600 on.
    return std::max<std::int64_t>(_record->InitiateTimestamp() + duration - Now(), 0);
}

bool DurationTimer::IsExpired() const {
    // A run without a limit also counts down 0, so the duration is tested too.
    return Duration() >= 1 && Countdown() == 0;
}

std::int64_t DurationTimer::GetTimestamp(TournamentStatus status) const {
    const std::int64_t duration = Duration();
    // Dates the result at the planned end, however late it is noticed.
    if (status == TournamentStatus::Result && duration >= 1) return _record->ActivateTimestamp() + duration;
    return Now();
}

}  // namespace Game::Tournaments
