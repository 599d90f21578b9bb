/*
 * Checks how a record profile limits what it keeps, once through an explicit Clean and once
 * through the trimming that adding records brings about. Completed records are backdated by a
 * helper, while running ones are merely activated, and the two kinds are mixed to show which of
 * them give way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Core/Common/Time/TimeMachine.h"
#include "Engine/Log/LogCapture.h"
#include "Game/LoadableContent/LCRecordProfile.h"

namespace Game::LoadableContent {
namespace {

using Game::ExportedContent::ContentStatus;

class TestRecords final : public LCRecordProfile<LCRecord> {};

// Builds a finished record dated the given number of seconds before now, so a larger number means
// an older record.
std::shared_ptr<LCRecord> Completed(const std::string& id, std::int64_t secondsAgo) {
    auto record = std::make_shared<LCRecord>(id);
    record->SetStatus(ContentStatus::Success);
    record->SetCompletedTimestamp(Core::Common::TimeMachine::NowUnixSeconds(true) - secondsAgo);
    return record;
}

TEST(LCRecordProfileTest, CleanRemovesRecordsAfterAYearAndTruncatesTheOtherCompletedOnes) {
    TestRecords records;
    // 366 days lies just past the year, while the next record is one day old.
    auto old = Completed("old", 366 * 86400);
    auto recent = Completed("recent", 86400);
    auto running = std::make_shared<LCRecord>("running");
    running->Activate(ContentStatus::Initial);
    records.Add(old);
    records.Add(recent);
    records.Add(running);

    Engine::Log::LogCapture log;
    records.Clean();
    // The second pass must find nothing left to do: the truncation message is expected once, not
    // twice.
    records.Clean();
    EXPECT_EQ(records.Get("old"), nullptr);
    EXPECT_TRUE(recent->IsTruncated());
    EXPECT_EQ(log.Count("[LCProfile] recent record has been truncated!"), 1);
    EXPECT_FALSE(running->IsTruncated());
    EXPECT_NE(records.Get("running"), nullptr);
    EXPECT_EQ(records.Records().size(), 2u);
}

TEST(LCRecordProfileTest, TrimmingPastTheLimitDropsTheOldestCompletedRecordsOnly) {
    TestRecords records;
    auto live = std::make_shared<LCRecord>("live");
    live->Activate(ContentStatus::Initial);
    records.Add(live);
    // "done0" finished 100 seconds ago and "done9" 91 seconds ago, so "done0" is the oldest
    // completed record and goes first. "live" was added before all of them yet stays, as it is
    // still running.
    for (int i = 0; i < 10; ++i) records.Add(Completed("done" + std::to_string(i), 100 - i));
    EXPECT_EQ(records.Records().size(), TestRecords::LIMIT);
    EXPECT_NE(records.Get("live"), nullptr);
    EXPECT_EQ(records.Get("done0"), nullptr);
    EXPECT_NE(records.Get("done9"), nullptr);

    // Nothing completed to give way: the list keeps every running campaign.
    TestRecords running;
    for (int i = 0; i < 12; ++i) {
        auto record = std::make_shared<LCRecord>("r" + std::to_string(i));
        record->Activate(ContentStatus::Initial);
        running.Add(record);
    }
    EXPECT_EQ(running.Records().size(), 12u);
}

}  // namespace
}  // namespace Game::LoadableContent
