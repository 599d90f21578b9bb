#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Game/Battlepass/BattlepassRecord.h"

namespace Game::Battlepass {

class BattlepassConfig;

// A pass's clock, made from its configuration's timing; now is the game clock's unix seconds
// with the time-lapse.
class BattlepassTimer {
public:
    BattlepassTimer(std::shared_ptr<const BattlepassConfig> config, std::shared_ptr<BattlepassRecord> record,
                    std::shared_ptr<BattlepassParams> params);
    virtual ~BattlepassTimer() = default;

    const std::shared_ptr<const BattlepassConfig>& Config() const { return _config; }
    const std::shared_ptr<BattlepassRecord>& Record() const { return _record; }
    const std::shared_ptr<BattlepassParams>& Params() const { return _params; }

    // "<config asset name>_<run number>".
    virtual std::string ID() const;
    virtual std::int64_t Duration() const = 0;
    virtual std::int64_t Countdown() const = 0;
    virtual bool IsExpired() const = 0;
    // ContentMutex flags that hold back the model's disposal while set.
    virtual int Mutex() const { return _mutex; }
    virtual void SetMutex(int value) { _mutex = value; }
    // The time to store when the run enters the status.
    virtual std::int64_t GetTimestamp(BattlepassStatus status) const = 0;

    static std::int64_t Now();

protected:
    std::shared_ptr<const BattlepassConfig> _config;
    std::shared_ptr<BattlepassRecord> _record;
    std::shared_ptr<BattlepassParams> _params;

private:
    int _mutex = 0;
};

// For a pass without timing: a week long, never over.
class DummyTimer final : public BattlepassTimer {
public:
    using BattlepassTimer::BattlepassTimer;
    std::int64_t Duration() const override { return 604800; }
    std::int64_t Countdown() const override { return -1; }
    bool IsExpired() const override { return false; }
    std::int64_t GetTimestamp(BattlepassStatus) const override { return Now(); }
};

// Counts the timing's duration down from the activation; a duration below 1 never ends.
class DurationTimer final : public BattlepassTimer {
public:
    using BattlepassTimer::BattlepassTimer;
    std::int64_t Duration() const override;
    std::int64_t Countdown() const override;
    bool IsExpired() const override;
    std::int64_t GetTimestamp(BattlepassStatus status) const override;
};

// The closed set of timer classes a timing may name.
class BattlepassTimers {
public:
    using Factory = std::function<std::shared_ptr<BattlepassTimer>(std::shared_ptr<const BattlepassConfig>,
                                                                   std::shared_ptr<BattlepassRecord>,
                                                                   std::shared_ptr<BattlepassParams>)>;

    // Live-ops timings add theirs; "DurationTimer" is known from the start.
    static void Register(const std::string& name, Factory factory);
    static bool Known(const std::string& name);
    // The timing's timer; a DummyTimer when the config has no timing or its timing names
    // none or a class that is not registered.
    static std::shared_ptr<BattlepassTimer> Make(std::shared_ptr<const BattlepassConfig> config,
                                                 std::shared_ptr<BattlepassRecord> record,
                                                 std::shared_ptr<BattlepassParams> params);
};

}  // namespace Game::Battlepass
