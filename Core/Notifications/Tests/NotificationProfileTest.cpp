/*
 * Drives NotificationProfile through Add and Flush on a settable clock and checks which entries
 * stay, which are marked shown and what the counters hold. The fixture installs the clock before
 * it builds the profile, and the times are written in local hours of a zone three hours ahead of
 * UTC. The cases cover a day change, a JSON round trip with extreme stored values, and a large
 * batch whose expected size is worked out by arithmetic.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "Core/Json/Json.h"
#include "Core/Notifications/NotificationProfile.h"
#include "Core/Notifications/Tests/NotificationTestClock.h"

namespace {

using Core::Interface::Notifications::Notification;
using Core::Notifications::NotificationProfile;
using NotificationTesting::Utc;
using NotificationTesting::ZoneClock;

constexpr std::int64_t Offset = 3 * 3600;

// Gives the Unix seconds of a local wall-clock time in March 2026. Local midnight lies on the
// previous UTC day: Local(10, 0) is 9 March 21:00 UTC, so a day boundary taken in UTC would fail
// these tests.
std::int64_t Local(unsigned day, int hour, int minute = 0) {
    return Utc(2026, 3, day, hour, minute) - Offset;
}

Notification At(std::string id, std::int64_t timestamp) {
    Notification n;
    n.ID = std::move(id);
    n.Timestamp = timestamp;
    return n;
}

class NotificationProfileTest : public ::testing::Test {
protected:
    // Declaration order matters: the scope takes the clock, so the clock comes first, and the
    // profile is destroyed before the scope uninstalls the clock. The start time is 10:05 local on
    // 10 March.
    std::shared_ptr<ZoneClock> clock = std::make_shared<ZoneClock>(Local(10, 10, 5), Offset);
    NotificationTesting::ClockScope scope{clock};
    NotificationProfile profile;
};

TEST_F(NotificationProfileTest, AFlushCountsWhatFiredKeepsTodaysAndDropsThePlannedRest) {
    profile.Add(At("lives", Local(10, 10)));
    // At 10:05 the 10:00 entry has fired, while this one at 18:00 is still planned and is dropped.
    profile.Add(At("lives", Local(10, 18)));
    profile.Flush();
    ASSERT_EQ(profile.Notifications().size(), 1u);
    EXPECT_EQ(profile.Notifications()[0].Timestamp, Local(10, 10));
    EXPECT_TRUE(profile.Notifications()[0].Shown);
    EXPECT_EQ(profile.Counters().at("lives"), 1);
    EXPECT_EQ(profile.GetDailyShownCount("lives"), 1);
    EXPECT_EQ(profile.GetDailyShownCount(""), 1);
    EXPECT_EQ(profile.GetDailyShownCount("gift"), 0);

    // A second flush the same day counts nothing twice.
    profile.Flush();
    EXPECT_EQ(profile.Counters().at("lives"), 1);

    // After local midnight yesterday's shown entry goes; the counters keep growing.
    clock->SetNow(Local(11, 0, 1));
    profile.Add(At("lives", Local(11, 0)));
    profile.Flush();
    ASSERT_EQ(profile.Notifications().size(), 1u);
    EXPECT_EQ(profile.Notifications()[0].Timestamp, Local(11, 0));
    EXPECT_EQ(profile.Counters().at("lives"), 2);

    profile.ForceFlush();
    EXPECT_TRUE(profile.Notifications().empty());
    EXPECT_TRUE(profile.Counters().empty());
}

TEST_F(NotificationProfileTest, ItsRecordRoundTripsAndOddStoredEntriesFlushSafely) {
    NotificationProfile::Register();
    profile.Add(At("lives", Local(10, 9)));
    profile.Flush();
    profile.CompleteRegistration();
    const auto text = Core::Json::Json::Serialize(profile);
    EXPECT_EQ(text, R"({"Notifications":[{"ID":"lives","Timestamp":)" + std::to_string(Local(10, 9)) +
                        R"(,"Shown":true}],"Counters":{"lives":1},"RegistrationComplete":true})");

    // Negative, far-future and duplicate entries; a counter at its top.
    auto odd = Core::Json::Json::Deserialize<NotificationProfile>(
        R"({"Notifications":[{"ID":"a","Timestamp":-9223372036854775807,"Shown":false},
            {"ID":"a","Timestamp":9223372036854775807,"Shown":false},
            {"ID":"a","Timestamp":)" +
        std::to_string(Local(10, 9)) + R"(,"Shown":false},
            {"ID":"a","Timestamp":)" +
        std::to_string(Local(10, 9)) + R"(,"Shown":false}],
            "Counters":{"a":2147483647},"RegistrationComplete":true})");
    // Three of the four entries are in the past and fire, yet the counter stays at the int maximum
    // instead of wrapping. Only the two 09:00 duplicates fall on today, so two remain.
    odd.Flush();
    EXPECT_EQ(odd.Notifications().size(), 2u);
    EXPECT_EQ(odd.Counters().at("a"), 2147483647);
    EXPECT_EQ(odd.GetDailyShownCount("a"), 2);
    EXPECT_TRUE(odd.RegistrationComplete());
}

TEST_F(NotificationProfileTest, AHundredThousandEntriesFlushToTodaysShownOnes) {
    for (int i = 0; i < 100000; ++i)
        profile.Add(At("k" + std::to_string(i % 7), Local(10, 9) - 3600 * (i % 48)));
    profile.Flush();
    // Ten hours of every 48 (09:00 down to 00:00) are today and fired; 16 left over hold ten more.
    EXPECT_EQ(profile.Notifications().size(), 100000u / 48 * 10 + 10);
    std::int64_t counted = 0;
    for (const auto& [id, count] : profile.Counters()) counted += count;
    EXPECT_EQ(counted, 100000);
}

}  // namespace
