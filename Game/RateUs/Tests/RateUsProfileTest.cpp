/*
 * Checks the show history, the tracker's parameters and the two requirements against a clock moved
 * by hand. The fixture installs that clock for TimeMachine and keeps one in-memory profile, which
 * the tracker and the checker share with the test, so shows recorded directly are what they
 * evaluate. Expected times are all offsets from Start.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/Common/Time/ManualClockSource.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/Requirements/Operator.h"
#include "Core/Testing/MemoryProfile.h"
#include "Game/RateUs/RateUsProfile.h"
#include "Game/RateUs/RateUsRequirements.h"
#include "Game/RateUs/RateUsTracker.h"

namespace {

using Core::Common::Period;
using Core::Common::TimeMachine;
using Game::RateUs::RateUsProfile;

constexpr std::int64_t Start = 1773144000;

class RateUsProfileTest : public ::testing::Test {
protected:
    // The clock source is set statically and would outlast the fixture, so the destructor sets it
    // back to null for the tests that follow.
    RateUsProfileTest() { TimeMachine::SetClockSource(clock); }
    ~RateUsProfileTest() override { TimeMachine::SetClockSource(nullptr); }
    void Advance(std::int64_t seconds) { clock->Advance(std::chrono::seconds(seconds)); }

    std::shared_ptr<Core::Common::ManualClockSource> clock =
        std::make_shared<Core::Common::ManualClockSource>(
            Core::Common::UtcDateTime(std::chrono::seconds(Start)));
    std::shared_ptr<Core::Testing::MemoryProfile> profiles = std::make_shared<Core::Testing::MemoryProfile>();
};

TEST_F(RateUsProfileTest, ShowsKeepAtMostOneHundredAndOneNewestFirstDroppingTheOldest) {
    auto profile = profiles->Get<RateUsProfile>();
    // The 101 shows land on Start to Start + 100, one second apart, which leaves the clock at
    // Start + 101.
    for (int i = 0; i < 101; ++i) {
        profile->RecordShow();
        Advance(1);
    }
    EXPECT_EQ(profile->Shows().size(), 101u);
    EXPECT_EQ(profile->Shows().front(), Start);
    // The 102nd show, at Start + 101, pushes out the one at Start. The front of the list is
    // therefore the oldest show kept and the back the newest.
    profile->RecordShow();
    EXPECT_EQ(profile->Shows().size(), 101u);
    EXPECT_EQ(profile->Shows().front(), Start + 1);
    EXPECT_EQ(profile->Shows().back(), Start + 101);

    // The tracker counts the shows so far.
    Core::Analytics::Testing::LoggedEvents logged;
    auto qan = std::make_shared<Core::Analytics::QAN>();
    logged.Watch(qan);
    Game::RateUs::RateUsTracker tracker;
    tracker.Set(qan, profiles);
    // The count is sent as text and stays at 101 once the history is full, although 102 shows were
    // recorded.
    tracker.Track("rate_us_show", "admin");
    ASSERT_EQ(logged.Events().size(), 1u);
    EXPECT_EQ(logged.Events()[0].parameters.at(0).name, "source");
    EXPECT_EQ(logged.Events()[0].parameters.at(0).value, "admin");
    EXPECT_EQ(logged.Events()[0].parameters.at(1).name, "number_show");
    EXPECT_EQ(logged.Events()[0].parameters.at(1).value, "101");
}

TEST_F(RateUsProfileTest, TheRequirementsCountShowsOfThePeriodAndTheTimeSinceTheLast) {
    Game::RateUs::RateUsRequirements checker;
    checker.SetProfiles(profiles);
    // Makes the two requirement kinds known to the catalog before a check runs.
    Game::RateUs::RateUsRequirements::Register();
    Game::RateUs::RequirementRateUsTimeout timeout;
    timeout.SetOperator(Core::Interface::Requirements::Operator::GE);
    timeout.SetValue(3600);
    // No show yet: the whole unix time has passed.
    EXPECT_EQ(std::any_cast<std::int64_t>(checker.EvalCurrent(timeout)), Start);
    EXPECT_TRUE(checker.Check(timeout));

    auto profile = profiles->Get<RateUsProfile>();
    profile->RecordShow();
    Advance(1);
    profile->RecordShow();
    // The clock is now at Start + 86400: the shows are 86400 and 86399 seconds old, so the period
    // of one day holds only the second.
    Advance(86399);
    Game::RateUs::RequirementRateUsCNT count;
    count.SetPeriod(Period::D1);
    count.SetOperator(Core::Interface::Requirements::Operator::LT);
    count.SetValue(2);
    // The first show is exactly a day old and no longer counts.
    EXPECT_EQ(std::any_cast<std::int32_t>(checker.EvalCurrent(count)), 1);
    EXPECT_TRUE(checker.Check(count));
    EXPECT_EQ(std::any_cast<std::int64_t>(checker.EvalCurrent(timeout)), 86399);
    EXPECT_TRUE(checker.Check(timeout));
    // Going back to Start + 400 makes the last show 399 seconds old, short of the 3600 required,
    // and brings both shows into the day, so the count of 2 is no longer below 2.
    Advance(-86000);
    EXPECT_FALSE(checker.Check(timeout));
    EXPECT_FALSE(checker.Check(count));
}

}  // namespace
