#include <gtest/gtest.h>

#include <string>

#include "AdvertTesting.h"
#include "Core/Persistence/Persistence.h"
#include "Engine/Log/LogCapture.h"

namespace AdvertTests {
namespace {

using Core::Advert::AdvertJournalKeeper;

class AdvertJournalKeeperTest : public ::testing::Test, public AdvertFixture {};

TEST_F(AdvertJournalKeeperTest, OutsideTextIsMadeSound) {
    const auto journal = AdvertJournalKeeper::Parse(
        R"({"RewardedWatches": -4, "InterstitialWatches": 3,
            "Entries": [{"Watch": true, "AdvertType": 7, "Placement": "x"},
                        {"Watch": true, "AdvertType": 1, "Placement": "inter_level_win"}]})");
    EXPECT_EQ(journal.RewardedWatches, 0);
    EXPECT_EQ(journal.InterstitialWatches, 3);
    ASSERT_EQ(journal.Entries.size(), 1u);
    EXPECT_EQ(AdvertJournalKeeper::Parse(AdvertJournalKeeper::Serialize(journal)).Entries.size(), 1u);
}

TEST_F(AdvertJournalKeeperTest, AFileThatDoesNotReadStartsAnEmptyJournal) {
    Engine::Log::LogCapture log;
    ASSERT_TRUE(
        Core::Persistence::Persistence::Save(AdvertJournalKeeper::FILE_NAME, "{\"RewardedWatches\": \"x\""));
    AdvertJournalKeeper keeper;
    EXPECT_EQ(keeper.GetWatchCount(AdvertType::Rewarded), 0);
    keeper.AddWatch(AdvertType::Rewarded, "rewarded_level_reward");
    AdvertJournalKeeper restarted;
    EXPECT_EQ(restarted.GetWatchCount(AdvertType::Rewarded), 1);
}

TEST_F(AdvertJournalKeeperTest, EntriesAreTrimmedButCountsKept) {
    AdvertJournalKeeper keeper;
    for (std::size_t i = 0; i < AdvertJournalKeeper::MaxEntries + 5; ++i)
        keeper.AddWatch(AdvertType::Interstitial, "inter_level_win");
    AdvertJournalKeeper restarted;
    EXPECT_EQ(restarted.Journal().Entries.size(), AdvertJournalKeeper::MaxEntries);
    EXPECT_EQ(restarted.GetWatchCount(AdvertType::Interstitial),
              static_cast<std::int64_t>(AdvertJournalKeeper::MaxEntries + 5));
}

}  // namespace
}  // namespace AdvertTests
