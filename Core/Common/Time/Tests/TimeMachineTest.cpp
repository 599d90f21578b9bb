/*
 * Checks the static clock against a hand-set source, so expected values follow from a fixed
 * instant and zone offset. The fixture installs the source before a test and resets the shared
 * state afterwards, while SetLocal moves the source to a chosen local time of day. The tests cover
 * the Unix and wall-clock scales, the time-lapse added to both, local midnights, clamping of
 * extreme numbers, and the period spans computed from the same clock. A time-lapse set inside a
 * test stays in force for the calls after it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Time/ManualClockSource.h"
#include "Core/Common/Time/PeriodExtensions.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventHandler.h"
#include "Core/Events/HandlerClass.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Events/TimeSignalEvent.h"
#include "Engine/Runtime/TestLoop.h"

using namespace std::chrono;
using namespace std::chrono_literals;
using Core::Common::LocalDateTime;
using Core::Common::ManualClockSource;
using Core::Common::Period;
using Core::Common::PeriodExtensions;
using Core::Common::TimeMachine;
using Core::Common::UtcDateTime;

namespace {

// Records what the clock says when the time-lapse signal arrives.
class ClockListener : public Core::Events::HandlesEvents<ClockListener> {
public:
    // The table built here supplies the method list that the signal test reads; its one entry is
    // the handler at index 0.
    static void DeclareHandlers(Core::Events::HandlerTable<ClockListener>& t) {
        t.On(Core::Events::TimeSignalEvent::TIMELAPSE, &ClockListener::OnTimelapse);
    }
    // Reads the clock during the signal itself, so the recorded values show whether the new
    // time-lapse was in place before the dispatch. Each signal adds one entry to both vectors,
    // which makes their size a signal count.
    void OnTimelapse() {
        dayCounters.push_back(TimeMachine::DayCounter());
        timelapses.push_back(TimeMachine::Timelapse());
    }

    std::vector<std::int64_t> dayCounters;
    std::vector<std::int64_t> timelapses;
};

constexpr std::int64_t Unix20240501T1230 = 1714566600;  // 2024-05-01 12:30:00 UTC

// The time of day may be negative or longer than a day. Local 23:59:59 five hours behind UTC
// arrives here as 28:59:59 and becomes 04:59:59 on the next UTC day.
UtcDateTime At(sys_days day, seconds timeOfDay) {
    return UtcDateTime(day) + timeOfDay;
}

class TimeMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        TimeMachine::SetTimelapse(0);
        TimeMachine::SetClockSource(clock);
    }
    // The clock source, time-lapse and session timestamp are static and outlive the fixture, so
    // values left here would leak into the next test.
    void TearDown() override {
        TimeMachine::SetClockSource(nullptr);
        TimeMachine::SetTimelapse(0);
        PeriodExtensions::SetSessionTimestamp(0);
    }

    // Now is the given local time of 2024-05-01 in a zone `offset` from UTC.
    void SetLocal(seconds localTimeOfDay, seconds offset) {
        clock->SetUtcOffset(offset);
        clock->SetNow(At(sys_days(2024y / May / 1), localTimeOfDay - offset));
    }

    // Starts at 12:30:00.250 UTC, which is 14:30:00.250 in the zone two hours ahead. The 250 ms
    // must show in millisecond readings and disappear from whole seconds.
    std::shared_ptr<ManualClockSource> clock =
        std::make_shared<ManualClockSource>(UtcDateTime(seconds(Unix20240501T1230)) + 250ms, 2h);
};

TEST_F(TimeMachineTest, UnixAndWallClockScalesDifferByTheZoneOffsetAndTimelapseAddsToBoth) {
    EXPECT_EQ(TimeMachine::NowUnixSeconds(false), Unix20240501T1230);
    EXPECT_EQ(TimeMachine::NowUnixMilliseconds(false), Unix20240501T1230 * 1000 + 250);
    // The wall-clock scale counts local time as if it were UTC, so it runs ahead of Unix time by
    // the offset: 2 h is 7200 s.
    EXPECT_EQ(TimeMachine::NowSeconds(false) - TimeMachine::NowUnixSeconds(false), 7200);
    EXPECT_EQ(TimeMachine::NowMilliseconds(false) - TimeMachine::NowUnixMilliseconds(false), 7200000);
    EXPECT_EQ(TimeMachine::Now(false), LocalDateTime(local_days(2024y / May / 1)) + 14h + 30min + 250ms);

    TimeMachine::SetTimelapse(86400);
    EXPECT_EQ(TimeMachine::NowUnixSeconds(true) - TimeMachine::NowUnixSeconds(false), 86400);
    EXPECT_EQ(TimeMachine::NowUnixMilliseconds(true) - TimeMachine::NowUnixMilliseconds(false), 86400000);
    EXPECT_EQ(TimeMachine::NowSeconds(true) - TimeMachine::NowSeconds(false), 86400);
    EXPECT_EQ(TimeMachine::Now(true) - TimeMachine::Now(false), 24h);
    // Today takes no flag and includes the time-lapse: 14:30 on May 1 plus one day falls on May 2.
    EXPECT_EQ(TimeMachine::Today(), LocalDateTime(local_days(2024y / May / 2)));
}

TEST_F(TimeMachineTest, TimelapseChangeRaisesTheDayCounterStoresTheValueAndSignals) {
    Core::Events::EventDispatcher dispatcher;
    auto listener = std::make_shared<ClockListener>();
    ASSERT_TRUE(dispatcher.AddListener(Core::Events::EventHandler(
        listener, "Project", *Core::Events::HandlerClass::Of<ClockListener>().Methods()[0])));
    // Taken while the time-lapse is still 0, as the base for the later comparisons.
    const std::int64_t before = TimeMachine::DayCounter();
    std::vector<std::int64_t> stored;

    TimeMachine::ChangeTimelapse(86400, dispatcher, [&](std::int64_t value) { stored.push_back(value); });

    // A lapse of exactly 86400 s moves the local date by one day whatever the time of day.
    EXPECT_EQ(TimeMachine::DayCounter(), before + 1);
    EXPECT_EQ(stored, std::vector<std::int64_t>{86400});
    // Features recompute on the signal and already see the new clock.
    EXPECT_EQ(listener->timelapses, std::vector<std::int64_t>{86400});
    EXPECT_EQ(listener->dayCounters, std::vector<std::int64_t>{before + 1});

    // Loading the profile copies its value in without a signal.
    TimeMachine::SetTimelapse(0);
    EXPECT_EQ(listener->timelapses.size(), 1u);
    // The counter is derived from the current time-lapse and is not accumulated, so setting the
    // lapse back to 0 lowers it again.
    EXPECT_EQ(TimeMachine::DayCounter(), before);
}

TEST_F(TimeMachineTest, DayCounterTurnsAtLocalMidnightNotAtUtcMidnight) {
    // Local midnight falls at 21:00 UTC on May 1 for +3 h and at 05:00 UTC on May 2 for -5 h; at
    // offset 0 the two midnights coincide.
    for (seconds offset : {3h, -5h, 0h}) {
        SCOPED_TRACE(offset.count());
        SetLocal(23h + 59min + 59s, offset);
        const std::int64_t evening = TimeMachine::DayCounter();
        // The counter is the local date's number of days since 1970-01-01. At -5 h the UTC date is
        // already May 2 here, yet the expected day is May 1.
        EXPECT_EQ(evening, (sys_days(2024y / May / 1) - sys_days{}).count());
        clock->Advance(1s);
        EXPECT_EQ(TimeMachine::DayCounter(), evening + 1);
    }
}

TEST_F(TimeMachineTest, ClosestMidnightSecondsLeavesTheRestOfTheLocalDay) {
    struct Case {
        seconds localTime;
        seconds offset;
        std::int64_t left;
    };
    // At exactly 00:00 the closest midnight is the next one, a full 86400 s away, not the current
    // moment. The half-hour zone shows that offsets need not be whole hours.
    for (const Case& c :
         {Case{23h + 59min + 59s, 3h, 1}, Case{0s, -5h, 86400}, Case{12h, 5h + 30min, 43200}}) {
        SetLocal(c.localTime, c.offset);
        EXPECT_EQ(TimeMachine::ClosestMidnightSeconds() - TimeMachine::NowSeconds(true), c.left);
        EXPECT_EQ(TimeMachine::ClosestMidnight(), LocalDateTime(local_days(2024y / May / 2)));
    }
    TimeMachine::SetTimelapse(3600);  // 12:00 + 1 h in the +5:30 zone
    // The clock still stands at the last case's 12:00, so the lapse makes it 13:00 and leaves 11
    // h, or 39600 s.
    EXPECT_EQ(TimeMachine::ClosestMidnightSeconds() - TimeMachine::NowSeconds(true), 39600);
    // The date overload works from its argument alone, here across a leap day: 23:00 on February
    // 29 leads to March 1.
    EXPECT_EQ(TimeMachine::ClosestMidnight(LocalDateTime(local_days(2020y / February / 29)) + 23h),
              LocalDateTime(local_days(2020y / March / 1)));
}

TEST_F(TimeMachineTest, ClosestMidnightOfAStoredTimestampTellsWhetherALocalMidnightPassed) {
    // 01:00 local in a zone five hours behind UTC: yesterday evening was already 04:00 UTC today.
    SetLocal(1h, -5h);
    const std::int64_t now = TimeMachine::NowUnixSeconds(false);
    // Two hours before 01:00 is 23:00 on April 30 local time, while 30 minutes before is 00:30 on
    // May 1.
    const std::int64_t yesterdayEvening = now - 2 * 3600;
    const std::int64_t justAfterMidnight = now - 30 * 60;

    // A stamp from an earlier local day has an earlier closest midnight, here the start of May 1
    // against the start of May 2. Comparing the two results therefore detects a new day without
    // comparing dates.
    EXPECT_LT(TimeMachine::ClosestMidnightSeconds(yesterdayEvening), TimeMachine::ClosestMidnightSeconds());
    EXPECT_EQ(TimeMachine::ClosestMidnightSeconds(justAfterMidnight), TimeMachine::ClosestMidnightSeconds());
    EXPECT_EQ(TimeMachine::ClosestMidnightSeconds(yesterdayEvening),
              TimeMachine::TotalSeconds(LocalDateTime(local_days(2024y / May / 1))));
}

TEST_F(TimeMachineTest, DatesConvertWithTheZoneOnlyOnTheUnixScale) {
    clock->SetUtcOffset(-5h);
    const LocalDateTime localNoon = LocalDateTime(local_days(2024y / May / 1)) + 12h;
    // Noon counted without any zone, the common base for both scales below.
    const std::int64_t noonAsIfUtc = (sys_days(2024y / May / 1) - sys_days{}).count() * 86400 + 12 * 3600;

    EXPECT_EQ(TimeMachine::TotalSeconds(localNoon), noonAsIfUtc);
    // Noon in a zone five hours behind is 17:00 UTC, so the Unix value is 18000 s larger.
    EXPECT_EQ(TimeMachine::TotalUnixSeconds(localNoon), noonAsIfUtc + 5 * 3600);
    EXPECT_EQ(TimeMachine::TotalUnixMilliseconds(localNoon + 1500ms), (noonAsIfUtc + 5 * 3600) * 1000 + 1500);
    const UtcDateTime utcNoon = UtcDateTime(sys_days(2024y / May / 1)) + 12h;
    EXPECT_EQ(TimeMachine::TotalUnixSeconds(utcNoon), noonAsIfUtc);
    // A UTC date already has its zone settled, so both scales give the same number.
    EXPECT_EQ(TimeMachine::TotalSeconds(utcNoon), noonAsIfUtc);
    EXPECT_EQ(TimeMachine::SecondsToDateTime(noonAsIfUtc), utcNoon);
    EXPECT_EQ(TimeMachine::ToLocal(utcNoon), LocalDateTime(local_days(2024y / May / 1)) + 7h);
    EXPECT_EQ(TimeMachine::ToUtc(localNoon), utcNoon + 5h);
    // Truncated toward zero, as durations are.
    EXPECT_EQ(TimeMachine::TotalUnixSeconds(TimeMachine::UNIX_EPOCH - 1500ms), -1);
}

TEST_F(TimeMachineTest, OutOfRangeStoredValuesAreKeptWithinTheCalendar) {
    // A damaged profile may hold any number: the clock clamps it instead of overflowing.
    TimeMachine::SetTimelapse(std::numeric_limits<std::int64_t>::max());
    // The setter limits the value in both directions, so the time-lapse read back is the clamped
    // one.
    EXPECT_EQ(TimeMachine::Timelapse(), TimeMachine::MaxTimelapse);
    EXPECT_EQ(TimeMachine::NowUnixMilliseconds(true),
              TimeMachine::NowUnixMilliseconds(false) + TimeMachine::MaxTimelapse * 1000);
    // The same clock in 2024 without a lapse gives 19844 days, so the clamped lapse still reaches
    // about a thousand years past 1970.
    EXPECT_GT(TimeMachine::DayCounter(), 365000);
    TimeMachine::SetTimelapse(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(TimeMachine::Timelapse(), -TimeMachine::MaxTimelapse);
    EXPECT_EQ(TimeMachine::Now(true), TimeMachine::Now(false) - seconds(TimeMachine::MaxTimelapse));

    EXPECT_EQ(TimeMachine::SecondsToDateTime(std::numeric_limits<std::int64_t>::max()),
              UtcDateTime(sys_days(9999y / December / 31)) + 23h + 59min + 59s);
    // The smallest stamp is first held at 0001-01-01, whose next midnight is the start of January
    // 2.
    EXPECT_EQ(TimeMachine::ClosestMidnightSeconds(std::numeric_limits<std::int64_t>::min()),
              (sys_days(1y / January / 2) - sys_days{}).count() * 86400);
}

TEST_F(TimeMachineTest, PeriodValuesResolveAgainstTheClock) {
    SetLocal(14h + 30min, 2h);
    TimeMachine::SetTimelapse(600);
    const std::int64_t now = TimeMachine::NowUnixSeconds(true);

    EXPECT_EQ(PeriodExtensions::Value(Period::Undefined), 0);
    EXPECT_EQ(PeriodExtensions::Value(Period::D7), 604800);
    // 36500 days of 86400 s, measured from the time-lapsed now.
    EXPECT_EQ(PeriodExtensions::Value(Period::Total) - now, 3153600000);
    EXPECT_EQ(PeriodExtensions::Value(Period::Today), 14 * 3600 + 40 * 60);  // since local midnight, lapsed
    // The stamp is taken from the lapsed clock, as Session measures against that clock; an
    // unlapsed stamp would add the 600 s to the span.
    PeriodExtensions::SetSessionTimestamp(now - 90);
    EXPECT_EQ(PeriodExtensions::Value(Period::Session), 90);

    Engine::Runtime::TestLoop loop;
    loop.StepSeconds(2.5, 0.5f);
    // Five steps of 0.5 s make 2.5 s, and the fraction is dropped.
    EXPECT_EQ(PeriodExtensions::Value(Period::Runtime), 2);

    EXPECT_EQ(PeriodExtensions::TotalDays(Period::D7), 7);
    // 3600 / 86400 is 0 in whole days, which the lower limit raises to 1.
    EXPECT_EQ(PeriodExtensions::TotalDays(Period::H1), 1);
    EXPECT_EQ(PeriodExtensions::TotalDays(Period::D180), 180);
}

}  // namespace
