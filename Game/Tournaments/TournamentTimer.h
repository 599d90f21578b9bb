#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/Json/JsonPolymorphicBase.h"
#include "Game/Tournaments/TournamentRecord.h"

namespace Game::Tournaments {

class TournamentConfig;

// A tournament's clock, made from its configuration's timing; now is the game clock's
// unix seconds with the time-lapse.
class TournamentTimer {
public:
    TournamentTimer(std::shared_ptr<const TournamentConfig> config, std::shared_ptr<TournamentRecord> record,
                    std::shared_ptr<const TournamentParams> params);
    virtual ~TournamentTimer() = default;

    // "<config asset name>_<run number>".
    virtual std::string ID() const;
    // The live-ops campaign; null for a catalog tournament.
    virtual std::optional<std::string> Campaign() const;
    virtual std::int64_t Duration() const = 0;
    virtual std::int64_t Countdown() const = 0;
    virtual bool IsExpired() const = 0;
    // Holds back the model's disposal while set.
    virtual bool Mutex() const { return _mutex; }
    virtual void SetMutex(bool value) { _mutex = value; }
    // The time to store when the run enters the status.
    virtual std::int64_t GetTimestamp(TournamentStatus status) const = 0;

    static std::int64_t Now();

protected:
    std::shared_ptr<const TournamentConfig> _config;
    std::shared_ptr<TournamentRecord> _record;
    std::shared_ptr<const TournamentParams> _params;

private:
    bool _mutex = false;
};

// For a timing that names no timer: a week long, never over.
class DummyTimer final : public TournamentTimer {
public:
    using TournamentTimer::TournamentTimer;
    std::int64_t Duration() const override { return 604800; }
    std::int64_t Countdown() const override { return -1; }
    bool IsExpired() const override { return false; }
    std::int64_t GetTimestamp(TournamentStatus) const override { return Now(); }
};

// Counts down from the run's initiation; dates its result from its activation.
class DurationTimer final : public TournamentTimer {
public:
    using TournamentTimer::TournamentTimer;
    std::int64_t Duration() const override;
    std::int64_t Countdown() const override;
    bool IsExpired() const override;
    std::int64_t GetTimestamp(TournamentStatus status) const override;
};

// What makes a tournament's timer.
class TournamentTiming : public virtual Core::Json::JsonPolymorphicBase {
public:
    // Null names no timer: the run takes a DummyTimer.
    virtual std::unique_ptr<TournamentTimer> CreateTimer(
        std::shared_ptr<const TournamentConfig> config, std::shared_ptr<TournamentRecord> record,
        std::shared_ptr<const TournamentParams> params) const = 0;
};

//     {"__type":"DurationTournamentTiming","Duration":604800}
class DurationTournamentTiming final : public TournamentTiming {
public:
    DurationTournamentTiming() = default;
    explicit DurationTournamentTiming(std::int64_t duration) : _duration(duration) {}

    template <class V>
    void Describe(V& v) {
        v("Duration", _duration);
    }
    std::int64_t Duration() const { return _duration; }
    std::unique_ptr<TournamentTimer> CreateTimer(
        std::shared_ptr<const TournamentConfig> config, std::shared_ptr<TournamentRecord> record,
        std::shared_ptr<const TournamentParams> params) const override;

private:
    std::int64_t _duration = 0;
};

// The timer of a run: its timing's, or a DummyTimer when the timing names none.
std::unique_ptr<TournamentTimer> MakeTimer(std::shared_ptr<const TournamentConfig> config,
                                           std::shared_ptr<TournamentRecord> record,
                                           std::shared_ptr<const TournamentParams> params);

}  // namespace Game::Tournaments
