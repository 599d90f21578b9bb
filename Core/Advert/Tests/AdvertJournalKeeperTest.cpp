/*
 * Checks how the ad journal treats unsound text, a growing list of entries and the game clock.
 * Several tests write through one keeper and then build a second one, which reads what the first
 * has stored, just as the next start of the game would. The fixture gives each test its own data
 * folder, so no test sees the journal of another.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "AdvertTesting.h"
#include "Core/Common/Time/ManualClockSource.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Persistence/Persistence.h"
#include "Engine/Log/LogCapture.h"

namespace AdvertTests {
namespace {

using Core::Advert::AdvertJournalKeeper;

class AdvertJournalKeeperTest : public ::testing::Test, public AdvertFixture {};

TEST_F(AdvertJournalKeeperTest, OutsideTextIsMadeSound) {
    // Of the two entries one is kept, and the count of -4 is raised to 0 while the valid 3 stays
    // as it is.
    const auto journal = AdvertJournalKeeper::Parse(
        R"({"RewardedWatches": -4, "InterstitialWatches": 3,
            "Entries": [{"Watch": true, "AdvertType": 7, "Placement": "x"},
                        {"Watch": true, "AdvertType": 1, "Placement": "inter_level_win"}]})");
    EXPECT_EQ(journal.RewardedWatches, 0);
    EXPECT_EQ(journal.InterstitialWatches, 3);
    ASSERT_EQ(journal.Entries.size(), 1u);
    // The cleaned journal must pass through writing and reading again without losing its entry.
    EXPECT_EQ(AdvertJournalKeeper::Parse(AdvertJournalKeeper::Serialize(journal)).Entries.size(), 1u);
}

TEST_F(AdvertJournalKeeperTest, AFileThatDoesNotReadStartsAnEmptyJournal) {
    Engine::Log::LogCapture log;
    // The text breaks off before its closing brace and must be in place before the keeper is
    // built.
    ASSERT_TRUE(
        Core::Persistence::Persistence::Save(AdvertJournalKeeper::FILE_NAME, "{\"RewardedWatches\": \"x\""));
    AdvertJournalKeeper keeper;
    EXPECT_EQ(keeper.GetWatchCount(AdvertType::Rewarded), 0);
    keeper.AddWatch(AdvertType::Rewarded, "rewarded_level_reward");
    // The first keeper is still alive here, so the watch must have been stored by AddWatch itself
    // and not by a destructor.
    AdvertJournalKeeper restarted;
    EXPECT_EQ(restarted.GetWatchCount(AdvertType::Rewarded), 1);
}

TEST_F(AdvertJournalKeeperTest, EntriesAreTrimmedButCountsKept) {
    AdvertJournalKeeper keeper;
    for (std::size_t i = 0; i < AdvertJournalKeeper::MaxEntries + 5; ++i)
        keeper.AddWatch(AdvertType::Interstitial, "inter_level_win");
    AdvertJournalKeeper restarted;
    // The list stops at MaxEntries while the count reaches MaxEntries + 5, so the count can't be
    // worked out from the entries.
    EXPECT_EQ(restarted.Journal().Entries.size(), AdvertJournalKeeper::MaxEntries);
    EXPECT_EQ(restarted.GetWatchCount(AdvertType::Interstitial),
              static_cast<std::int64_t>(AdvertJournalKeeper::MaxEntries + 5));
}

// Entries carry the game clock with its time-lapse offset, so the developer's time travel
// moves them with every other feature's clock.
TEST_F(AdvertJournalKeeperTest, EntriesAreStampedWithTheTimeLapsedGameClock) {
    auto clock = std::make_shared<Core::Common::ManualClockSource>(
        Core::Common::TimeMachine::SecondsToDateTime(1'700'000'000));
    Core::Common::TimeMachine::SetClockSource(clock);
    Core::Common::TimeMachine::SetTimelapse(3600);
    AdvertJournalKeeper keeper;
    keeper.AddWatch(AdvertType::Rewarded, "rewarded_level_reward");
    clock->Advance(std::chrono::seconds(10));
    keeper.AddDisplay(AdvertType::Interstitial, "inter_level_win",
                      Core::Interface::Advert::AdvertStatus::Unready);
    // The clock source and the offset are static state, so they are put back before the first
    // ASSERT, which would leave the test early on failure.
    Core::Common::TimeMachine::SetTimelapse(0);
    Core::Common::TimeMachine::SetClockSource(nullptr);
    ASSERT_EQ(keeper.Journal().Entries.size(), 2u);
    // Times are in milliseconds: 1,700,000,000 s plus the 3600 s offset gives 1,700,003,600,000,
    // and the display ten seconds later gives 1,700,003,610,000.
    EXPECT_EQ(keeper.Journal().Entries[0].Time, (1'700'000'000LL + 3600) * 1000);
    EXPECT_EQ(keeper.Journal().Entries[1].Time, (1'700'000'010LL + 3600) * 1000);
}

}  // namespace
}  // namespace AdvertTests
