/*
 * Pins the exact text of the time formatters, mostly through tables that pair a number of seconds
 * with its expected string. The cases sit on the borders between units, where a part appears,
 * vanishes or changes its form. Replaced literals and the clock source are shared static state, so
 * the fixture puts both back after each test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Time/ManualClockSource.h"
#include "Core/Common/Time/Period.h"
#include "Core/Common/Time/PeriodExtensions.h"
#include "Core/Common/Time/Time.h"
#include "Core/Common/Time/TimeMachine.h"

using namespace std::chrono_literals;
using Core::Common::Period;
using Core::Common::PeriodExtensions;
using Core::Common::Time;
using Core::Common::TimeFormat;
using Core::Common::TimeInterval;

namespace {

class TimeTest : public ::testing::Test {
protected:
    // Without this, replaced unit texts or the two-hour zone would show up in the tests that run
    // next.
    void TearDown() override {
        Time::ResetLiterals();
        Core::Common::TimeMachine::SetClockSource(nullptr);
    }
};

struct FormatCase {
    std::int64_t seconds;
    TimeFormat format;
    const char* separator;
    const char* text;
};

TEST_F(TimeTest, FormatGivesEachFormsText) {
    const FormatCase cases[] = {
        {3661, TimeFormat::d_h_m_s_short, " ", "1 h 1 m"},
        {0, TimeFormat::d_h_m_s_short, " ", "0 s"},
        {-5, TimeFormat::d_h_m_s_short, " ", "0 s"},
        {59, TimeFormat::d_h_m_s_short, " ", "59 s"},
        {86400 + 5 * 60, TimeFormat::d_h_m_s_short, " ", "1 d"},  // the hour after the day is zero
        {2 * 3600 + 30 * 60 + 10, TimeFormat::d_h_m_s_short, " ", "2 h 30 m"},  // never a third unit
        {5 * 60 + 3, TimeFormat::d_h_m_s_short, ", ", "5 m, 3 s"},
        {90061, TimeFormat::d_h_m_s_short, " ", "1 d 1 h"},
        {90061, TimeFormat::dd_hh_mm_ss, ":", "01:01:01:01"},
        {100 * 86400 + 5, TimeFormat::dd_hh_mm_ss, ".", "100.00.00.05"},
        {-90061, TimeFormat::dd_hh_mm_ss, ":", "01:01:01:01"},  // a duration pattern shows no sign
        {3907, TimeFormat::timer_mm_ss, ":", "65:07"},
        {59, TimeFormat::timer_mm_ss, ":", "0:59"},
        {90061, TimeFormat::interval, "", "1d 01:01:01"},
        {3661, TimeFormat::interval, "", "0d 01:01:01"},
        {3661, static_cast<TimeFormat>(42), ":", ""},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(Time::Format(c.seconds, c.format, c.separator), c.text) << c.seconds;
    }
}

TEST_F(TimeTest, TimestampFormsAreUniversalInUtcAndGeneralInLocalTime) {
    const std::int64_t stamp = 1714566600;  // 2024-05-01 12:30:00 UTC
    // Only the zone offset matters here: the stamp is passed in, so the source's own current time
    // plays no part.
    Core::Common::TimeMachine::SetClockSource(
        std::make_shared<Core::Common::ManualClockSource>(Core::Common::UtcDateTime{}, 2h));
    EXPECT_EQ(Time::Format(stamp, TimeFormat::u, ""), "2024-05-01 12:30:00Z");
    EXPECT_EQ(Time::Format(stamp, TimeFormat::g, ""), "05/01/2024 14:30");
    EXPECT_EQ(Time::Format(0, TimeFormat::u, ""), "1970-01-01 00:00:00Z");
    // Stamps outside the years 1 to 9999 give empty text in both forms.
    EXPECT_EQ(Time::Format(INT64_MAX, TimeFormat::u, ""), "");
    EXPECT_EQ(Time::Format(INT64_MIN, TimeFormat::g, ""), "");
}

TEST_F(TimeTest, WidgetFormsShowDaysAndHoursOrAClock) {
    // The form changes with size: 3600 gives hours and minutes, 3661 adds seconds, and from 86400
    // on days and hours replace the clock, with a zero hour kept.
    const std::pair<std::int64_t, const char*> cases[] = {
        {3599, "59:59"},    {3600, "01:00"}, {3661, "01:01:01"}, {90000, "1 d 1 h"},
        {86400, "1 d 0 h"}, {0, "00:00"},    {61, "01:01"},      {7200, "02:00:00"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Time::WidgetFormat(seconds), text) << seconds;
    EXPECT_EQ(Time::WidgetPartsFormat(3661), (std::vector<std::string>{"01", "01", "01"}));
    EXPECT_EQ(Time::WidgetPartsFormat(90000), (std::vector<std::string>{"1 d", "1 h"}));
}

TEST_F(TimeTest, SingleFormatUsesTheLargestWholeUnit) {
    // Units are cut, not rounded: one second short of three days is still 2 d. A negative number
    // falls below each unit's limit and is printed as seconds.
    const std::pair<std::int64_t, const char*> cases[] = {
        {3 * 86400 - 1, "2 d"}, {7199, "1 h"}, {61, "1 m"}, {59, "59 s"}, {0, "0 s"}, {-70, "-70 s"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Time::SingleFormat(seconds), text) << seconds;
}

TEST_F(TimeTest, ReplacedLiteralsApplyToLaterCallsAndAreTakenAsPlainText) {
    Time::SetLiteral(TimeInterval::Hour, "{0} Std.");
    // Both "{0}" marks take the number, while "{1}" has no meaning to the formatter and is kept as
    // text.
    Time::SetLiteral(TimeInterval::Minute, "{0}{1} min {0}");
    EXPECT_EQ(Time::Format(3661, TimeFormat::d_h_m_s_short, " "), "1 Std. 1{1} min 1");
    // The day text was not replaced, so the default and the new literal appear side by side.
    EXPECT_EQ(Time::WidgetFormat(90000), "1 d 1 Std.");
    Time::ResetLiterals();
    EXPECT_EQ(Time::Format(3661, TimeFormat::d_h_m_s_short, " "), "1 h 1 m");
}

TEST_F(TimeTest, VerboseWritesTwoDecimalsWithoutAZeroFraction) {
    // The value is divided by the largest unit it reaches, so 90 / 60 gives 1.50. A fraction of
    // .00 is removed, which turns 2.00 hours into 2 hours.
    const std::pair<double, const char*> cases[] = {
        {90, "1.50 min"},           {7200, "2 hours"}, {45, "45 sec"},    {0.5, "0.50 sec"},
        {3.5 * 86400, "3.50 days"}, {86400, "1 days"}, {3600, "1 hours"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(PeriodExtensions::Verbose(seconds), text) << seconds;
    // A period's own number, not its resolved value.
    EXPECT_EQ(PeriodExtensions::Verbose(Period::H2), "2 hours");
    // Total's own number is -10, which prints as seconds; its resolved value would be a far
    // deadline.
    EXPECT_EQ(PeriodExtensions::Verbose(Period::Total), "-10 sec");
}

}  // namespace
