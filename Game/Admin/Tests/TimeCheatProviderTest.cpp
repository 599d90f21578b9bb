#include <gtest/gtest.h>

#include <string>

#include "Game/Admin/TimeCheatProvider.h"

using Game::Admin::TimeCheatProvider;

// The sign comes first and the magnitude as days:hours:minutes:seconds; the magnitude passes
// through single precision, so offsets past 2^24 seconds are rounded.
TEST(TimeCheatProviderTest, TheTimelapseTextSignsTheOffsetsMagnitude) {
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {0, "Timelapse:\n+00:00:00:00"},
        {-60, "Timelapse:\n-00:00:01:00"},
        {86400 + 3600 + 61, "Timelapse:\n+01:01:01:01"},
        {16777217, "Timelapse:\n+194:04:20:16"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(TimeCheatProvider::TimelapseText(each.seconds), each.text) << each.seconds;
}
