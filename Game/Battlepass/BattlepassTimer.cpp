/*
 * Works out how long a pass has left from its activation time and configured duration, and picks
 * the timer class by the name its timing gives. BattlepassTimers::Make looks that name up in a
 * shared registry, so a custom timer has to be registered before Make runs for its pass, or the
 * pass gets a DummyTimer. DurationTimer stores no time left: each query is computed afresh from
 * the record and the clock.
 */
#include "Game/Battlepass/BattlepassTimer.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "Core/Common/Time/TimeMachine.h"
#include "Game/Battlepass/BattlepassConfig.h"

namespace Game::Battlepass {

namespace {

std::map<std::string, BattlepassTimers::Factory>& Registry() {
    // Built on first use, so Register also works from another file's static initialiser.
    static std::map<std::string, BattlepassTimers::Factory> registry{
        {"DurationTimer", [](auto config, auto record, auto params) -> std::shared_ptr<BattlepassTimer> {
             return std::make_shared<DurationTimer>(std::move(config), std::move(record), std::move(params));
         }}};
    return registry;
}

}  // namespace

BattlepassTimer::BattlepassTimer(std::shared_ptr<const BattlepassConfig> config,
                                 std::shared_ptr<BattlepassRecord> record,
                                 std::shared_ptr<BattlepassParams> params)
    : _config(std::move(config)), _record(std::move(record)), _params(std::move(params)) {}

std::int64_t BattlepassTimer::Now() {
    return Core::Common::TimeMachine::NowUnixSeconds(true);
}

std::string BattlepassTimer::ID() const {
    return fmt::format("{}_{}", _config ? _config->Reference().AssetName() : std::string(),
                       _record ? _record->Number() : 0);
}

std::int64_t DurationTimer::Duration() const {
    const auto* timing =
        _config ? dynamic_cast<const DurationBattlepassTiming*>(_config->Timing().get()) : nullptr;
    // A downloaded duration past a century is taken as a century, so the sums cannot overflow.
    constexpr std::int64_t Century = 100LL * 365 * 86400;
    return timing ? std::min(timing->Duration(), Century) : 0;
}

std::int64_t DurationTimer::Countdown() const {
    const std::int64_t duration = Duration();
    if (duration < 1) return 0;
    // Activated at 1000 for 600 seconds: at 1500 this gives 100, at 1700 the -100 is raised to 0.
    // The record must not be null here.
    return std::max<std::int64_t>(_record->ActivateTimestamp() + duration - Now(), 0);
}

bool DurationTimer::IsExpired() const {
    // Countdown is 0 for an endless pass too, so the duration is tested first.
    return Duration() >= 1 && Countdown() == 0;
}

std::int64_t DurationTimer::GetTimestamp(BattlepassStatus status) const {
    const std::int64_t duration = Duration();
    // The result is dated to the scheduled end, not to the moment it is noticed: activated at 1000
    // for 600 seconds, it gets 1600 even at 5000.
    if (status == BattlepassStatus::Result && duration >= 1) return _record->ActivateTimestamp() + duration;
    return Now();
}

void BattlepassTimers::Register(const std::string& name, Factory factory) {
    // A name already present is replaced, DurationTimer included.
    Registry()[name] = std::move(factory);
}

bool BattlepassTimers::Known(const std::string& name) {
    return Registry().count(name) > 0;
}

std::shared_ptr<BattlepassTimer> BattlepassTimers::Make(std::shared_ptr<const BattlepassConfig> config,
                                                        std::shared_ptr<BattlepassRecord> record,
                                                        std::shared_ptr<BattlepassParams> params) {
    if (config && config->Timing()) {
        auto it = Registry().find(config->Timing()->TimerType());
        if (it != Registry().end()) {
            // The factory gets copies of the pointers, since the fallback below still needs them
            // when it returns null.
            if (auto timer = it->second(config, record, params)) return timer;
        }
    }
    return std::make_shared<DummyTimer>(std::move(config), std::move(record), std::move(params));
}

}  // namespace Game::Battlepass
