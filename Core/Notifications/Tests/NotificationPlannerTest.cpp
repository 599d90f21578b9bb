/*
 * Checks the planner's rules with hand-made candidates: shifting, opening hours, equal launches,
 * daily limits, silent hours and daylight-saving changes. The fixture's Build passes the current
 * clock and adjustable shown counts to the planner, so a test sets the scene through the clock,
 * shownAll and shown before calling it. Skips are confirmed by their log lines, since a refused
 * candidate is simply absent from the result. A randomized test and one with extreme windows check
 * that the limits hold beyond the picked cases.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Notifications/NotificationPlanner.h"
#include "Core/Notifications/Tests/NotificationTestClock.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Random/Generator.h"

namespace {

using Core::Interface::Notifications::Notification;
using Core::Notifications::NotificationPlanner;
using NotificationTesting::Utc;
using NotificationTesting::ZoneClock;

constexpr std::int64_t Hour = 3600;
constexpr std::int64_t Offset = 3 * Hour;  // the player's zone: UTC+3

// Unix seconds of a local time of the player's zone.
std::int64_t Local(unsigned day, int hour, int minute = 0, int second = 0) {
    // The zone lies ahead of UTC, so its offset is subtracted: 10:00 local is 07:00Z.
    return Utc(2026, 3, day, hour, minute, second) - Offset;
}

Notification Candidate(std::string id, std::int64_t from, std::int64_t to, int priority = 0) {
    Notification n;
    n.ID = std::move(id);
    n.Priority = priority;
    n.Schedule = Core::Common::RangeLong(from, to);
    return n;
}

class NotificationPlannerTest : public ::testing::Test {
protected:
    std::vector<Notification> Build(std::vector<Notification> candidates) {
        // The clock counts ten million ticks a second, hence the division. The two shown counts
        // are independent: raising one kind in `shown` does not raise `shownAll`, and a kind that
        // is not listed counts as 0.
        return NotificationPlanner::Build(std::move(candidates),
                                          clock->UtcNow().time_since_epoch().count() / 10000000,
                                          [this](const std::string& id) {
                                              if (id.empty()) return shownAll;
                                              auto it = shown.find(id);
                                              return it == shown.end() ? 0 : it->second;
                                          });
    }

    // 10:00 local on 10 March.
    std::shared_ptr<ZoneClock> clock = std::make_shared<ZoneClock>(Local(10, 10), Offset);
    // Declared after the clock because it is built from it.
    NotificationTesting::ClockScope scope{clock};
    Engine::Log::LogCapture log;
    int shownAll = 0;
    std::map<std::string, int> shown;
};

TEST_F(NotificationPlannerTest, ACandidateTooSoonMovesTwoMinutesOnAndTheResultIsSortedByLaunch) {
    const auto now = Local(10, 10);
    auto planned = Build(
        {Candidate("late", now + 2 * Hour, now + 3 * Hour, 0), Candidate("soon", now + 30, now + Hour, 5)});
    ASSERT_EQ(planned.size(), 2u);
    EXPECT_EQ(planned[0].ID, "soon");
    // The start moves by the interval, not to the interval from now: 30 + 120 = 150 seconds.
    EXPECT_EQ(planned[0].Timestamp, now + 150);
    EXPECT_EQ(planned[0].Interval, 150);
    EXPECT_EQ(planned[1].Timestamp, now + 2 * Hour);
    EXPECT_EQ(
        log.Count(
            "[Notification] Shift soon schedule.from from 2026-03-10 07:00:30Z to 2026-03-10 07:02:30Z"),
        1);
}

TEST_F(NotificationPlannerTest, ClosedHoursMoveToTomorrowsWindowOrSkip) {
    // At 23:00 today's window has closed. Tomorrow's opens at 08:00, inside the first candidate's
    // range up to 09:00 but after the second one's end at 07:00.
    clock->SetNow(Local(10, 23));
    auto planned = Build({Candidate("reaches", Local(10, 23, 30), Local(11, 9)),
                          Candidate("ends", Local(10, 23, 30), Local(11, 7))});
    ASSERT_EQ(planned.size(), 1u);
    EXPECT_EQ(planned[0].ID, "reaches");
    EXPECT_EQ(planned[0].Timestamp, Local(11, 8));
    EXPECT_FALSE(planned[0].Sound);
    EXPECT_TRUE(log.Contains("[Notification] skip for ID=ends: no intersection ranges"));
}

TEST_F(NotificationPlannerTest, TheSecondOfTwoEqualLaunchesIsSkippedNotMoved) {
    // Candidate "b" could launch as late as 14:00, yet its clash with "a" at 12:00 drops it.
    auto planned =
        Build({Candidate("a", Local(10, 12), Local(10, 13)), Candidate("b", Local(10, 12), Local(10, 14))});
    ASSERT_EQ(planned.size(), 1u);
    EXPECT_EQ(planned[0].ID, "a");
    EXPECT_TRUE(
        log.Contains("[Notification] skip for ID=b: another notification is scheduled for this time"));
}

TEST_F(NotificationPlannerTest, DailyLimitsCountWhatWasShownToday) {
    // Three of the five daily places are already used, so k0 and k1 fit and k2 is the first to be
    // refused.
    shownAll = 3;
    std::vector<Notification> today;
    for (int i = 0; i < 4; ++i)
        today.push_back(Candidate("k" + std::to_string(i), Local(10, 12 + i), Local(10, 13 + i)));
    auto planned = Build(today);
    ASSERT_EQ(planned.size(), 2u);
    EXPECT_TRUE(log.Contains("[Notification] skip for ID=k2: exceeded limit MAX_COUNT_PER_DAY=5, day = 0"));

    // Tomorrow starts empty: five of it, and the sixth is refused.
    log.Clear();
    std::vector<Notification> tomorrow;
    for (int i = 0; i < 6; ++i)
        tomorrow.push_back(Candidate("t" + std::to_string(i), Local(11, 10 + i), Local(11, 11 + i)));
    // The three shown today are still set here, and all five places are free all the same: shown
    // counts weigh on today alone.
    EXPECT_EQ(Build(tomorrow).size(), 5u);
    EXPECT_TRUE(log.Contains("[Notification] skip for ID=t5: exceeded limit MAX_COUNT_PER_DAY=5, day = 1"));

    // One kind: three a day, counting its own shown ones today.
    log.Clear();
    // Cleared so that the limit per kind is the one that decides. With one already shown, two of
    // today's three fit, and three of tomorrow's four, which gives five planned and two refused.
    shownAll = 0;
    shown["lives"] = 1;
    std::vector<Notification> kind;
    for (int i = 0; i < 3; ++i) kind.push_back(Candidate("lives", Local(10, 12 + i), Local(10, 13 + i)));
    for (int i = 0; i < 4; ++i) kind.push_back(Candidate("lives", Local(11, 10 + i), Local(11, 11 + i)));
    planned = Build(kind);
    EXPECT_EQ(planned.size(), 5u);
    EXPECT_EQ(log.Count("exceeded limit MAX_COUNT_BY_TYPE_PER_DAY=3"), 2);
}

TEST_F(NotificationPlannerTest, TheFirstAndLastHourAreSilentWithBothEndsIncluded) {
    // Half past midnight puts all the cases later on the same day and far enough ahead that none
    // is shifted.
    clock->SetNow(Local(10, 0, 30));
    struct Case {
        int hour, minute, second;
        bool sound;
    };
    const Case cases[] = {{8, 0, 0, false},   {9, 0, 0, false},  {9, 0, 1, true},    {12, 0, 0, true},
                          {20, 59, 59, true}, {21, 0, 0, false}, {21, 59, 59, false}};
    for (const auto& c : cases) {
        const auto at = Local(10, c.hour, c.minute, c.second);
        // Each case is planned alone, so the daily limits play no part. The two-hour window may
        // run past closing, as 21:59:59 does, because the launch is its start.
        auto planned = Build({Candidate("n", at, at + 7200)});
        ASSERT_EQ(planned.size(), 1u) << c.hour << ":" << c.minute;
        EXPECT_EQ(planned[0].Timestamp, at);
        EXPECT_EQ(planned[0].Sound, c.sound) << c.hour << ":" << c.minute << ":" << c.second;
    }
}

TEST_F(NotificationPlannerTest, EachDayUsesItsOwnOffsetAcrossADaylightSavingChange) {
    // The zone moves from UTC+3 to UTC+4 in the night to 11 March.
    clock->ChangeAt(Utc(2026, 3, 10, 23), 4 * Hour);
    auto planned = Build({Candidate("n", Utc(2026, 3, 11, 0), Utc(2026, 3, 11, 12))});
    ASSERT_EQ(planned.size(), 1u);
    // 08:00 in UTC+4, not 08:00 in today's UTC+3.
    EXPECT_EQ(planned[0].Timestamp, Utc(2026, 3, 11, 4));
    EXPECT_FALSE(planned[0].Sound);
}

// Random candidates over ten days, with the clock moved by a day either way and zones and
// daylight-saving changes between passes: nothing outside 08:00-22:00 local, no day over
// its limits.
TEST_F(NotificationPlannerTest, NoLaunchLeavesTheAllowedHoursOrTheDailyLimitsWhateverTheClock) {
    // A fixed seed makes a failing pass repeatable.
    Engine::Random::Generator random(7);
    const std::int64_t offsets[] = {-11 * Hour, -3 * Hour, 0, 5 * Hour + 1800, 10 * Hour, 14 * Hour};
    int launches = 0;
    for (int pass = 0; pass < 60; ++pass) {
        const std::int64_t now = Local(10, 0) + static_cast<std::int64_t>(random.Range(-86400, 86400));
        clock->SetNow(now);
        clock->SetOffset(offsets[pass % 6]);
        // Every third pass changes its offset within three days, inside the ten days of
        // candidates. The changes run from the first offset to the second and from the fourth to
        // the fifth.
        if (pass % 3 == 0)
            clock->ChangeAt(now + static_cast<std::int64_t>(random.Range(0, 3 * 86400)),
                            offsets[(pass + 1) % 6]);
        std::vector<Notification> candidates;
        const char* kinds[] = {"a", "b", "c"};
        for (int i = 0; i < 40; ++i) {
            const std::int64_t from = now + static_cast<std::int64_t>(random.Range(-3600, 10 * 86400));
            // The length may be zero, so windows of a single instant are covered too.
            candidates.push_back(Candidate(kinds[i % 3], from,
                                           from + static_cast<std::int64_t>(random.Range(0, 86400)),
                                           static_cast<int>(random.Range(0, 5))));
        }
        std::map<std::int64_t, int> perDay;
        std::map<std::pair<std::int64_t, std::string>, int> perKind;
        for (const auto& n : Build(candidates)) {
            ++launches;
            const std::int64_t local = NotificationPlanner::ToLocal(n.Timestamp);
            // The second modulo keeps the result in 0 to 86399 for negative local times as well:
            // -1 becomes 86399.
            const std::int64_t second = ((local % 86400) + 86400) % 86400;
            EXPECT_GE(second, NotificationPlanner::ALLOWED_FROM) << n.Timestamp;
            EXPECT_LE(second, NotificationPlanner::ALLOWED_TO) << n.Timestamp;
            const auto day = NotificationPlanner::LocalDay(n.Timestamp);
            EXPECT_LE(++perDay[day], NotificationPlanner::MAX_COUNT_PER_DAY);
            const auto key = std::make_pair(day, n.ID);
            EXPECT_LE(++perKind[key], NotificationPlanner::MAX_COUNT_BY_TYPE_PER_DAY);
        }
        // Pushes the change out of reach, so the next pass does not inherit it.
        clock->ChangeAt(INT64_MAX, 0);
    }
    // Guards against an empty success: if the planner refused nearly everything, the checks in the
    // loop would hardly run.
    EXPECT_GT(launches, 100);
}

TEST_F(NotificationPlannerTest, ExtremeWindowsArePlannedOrSkippedWithoutOverflow) {
    // Adding an offset or the 120-second shift to bounds like these would overflow 64 bits. The
    // outcome for the first three is left open as long as a planned launch keeps to the allowed
    // hours; the unlimited window must not be skipped.
    auto planned =
        Build({Candidate("past", INT64_MIN, INT64_MIN + 10), Candidate("far", INT64_MAX - 10, INT64_MAX),
               Candidate("inverted", Local(10, 14), Local(10, 12)), Candidate("all", INT64_MIN, INT64_MAX)});
    for (const auto& n : planned) {
        const std::int64_t second = ((NotificationPlanner::ToLocal(n.Timestamp) % 86400) + 86400) % 86400;
        EXPECT_GE(second, NotificationPlanner::ALLOWED_FROM);
        EXPECT_LE(second, NotificationPlanner::ALLOWED_TO);
    }
    EXPECT_FALSE(log.Contains("skip for ID=all"));
}

}  // namespace
