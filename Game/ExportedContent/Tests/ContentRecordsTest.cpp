/*
 * These tests cover a list of records, the state of a single record, and the profile that holds
 * such lists by class name and survives a trip through JSON. The dirty flag is static state shared
 * by all records and raised even by constructing one, so it is reset just before each step whose
 * effect on it is checked. The polymorphic types are registered before the first test, since Fetch
 * finds its classes by name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Json/Json.h"
#include "Core/Json/JsonConverterPolymorphicList.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Game/ExportedContent/ContentProfile.h"
#include "Game/ExportedContent/ContentRecord.h"
#include "Game/ExportedContent/ContentRecordProfile.h"
#include "Game/ExportedContent/Tests/ContentFixtures.h"

namespace Game::ExportedContent {
namespace {

using Core::Interface::Profile::ProfileRecord;
using Testing::OtherRecord;
using Testing::TestContentProfile;
using Testing::TestRecord;
using Testing::TestRecordProfile;

class ContentRecordsTest : public ::testing::Test {
protected:
    // Runs once, ahead of all tests of the suite. The registered names carry a prefix and a part
    // after the comma, while Fetch is later asked for the bare class name, such as
    // TestRecordProfile.
    static void SetUpTestSuite() {
        using Core::Json::JsonPolymorphAttribute;
        using Core::Json::JsonPolymorphBuilder;
        JsonPolymorphBuilder::Register<TestRecordProfile>("Tests.TestRecordProfile, Tests",
                                                          JsonPolymorphAttribute());
        JsonPolymorphBuilder::Register<TestContentProfile>("Tests.TestContentProfile, Tests",
                                                           JsonPolymorphAttribute());
    }
};

TEST_F(ContentRecordsTest, AddRemoveAndClearRaiseTheFlagOnlyForAChange) {
    TestRecordProfile profile;
    auto first = std::make_shared<TestRecord>("a");
    ASSERT_TRUE(profile.Add(first));
    // The counter moves with the accepted add and must still be 1 after the refused calls below.
    EXPECT_EQ(profile.erased, 1);

    ProfileRecord::Reset();
    auto twin = std::make_shared<TestRecord>("a");
    ProfileRecord::Reset();  // constructing a record raises the flag itself
    EXPECT_FALSE(profile.Add(twin));
    // Refused for its type: the id is new, but the list takes TestRecord entries.
    EXPECT_FALSE(profile.Add(std::make_shared<OtherRecord>("b")));
    // Building the OtherRecord raised the flag again, so the check below judges the refused Remove
    // alone.
    ProfileRecord::Reset();
    EXPECT_FALSE(profile.Remove(twin));  // same id, another object
    EXPECT_FALSE(ProfileRecord::Dirty());
    EXPECT_EQ(profile.erased, 1);
    ASSERT_EQ(profile.Records().size(), 1u);
    EXPECT_EQ(profile.Records()[0], first);

    EXPECT_TRUE(profile.Remove(first));
    EXPECT_TRUE(ProfileRecord::Dirty());
    ProfileRecord::Reset();
    // The list is already empty here, so clearing it is no change and must leave the flag down.
    profile.Clear();
    EXPECT_FALSE(ProfileRecord::Dirty());
    profile.Add(first);
    ProfileRecord::Reset();
    profile.Clear();
    EXPECT_TRUE(ProfileRecord::Dirty());
    EXPECT_TRUE(profile.Records().empty());
}

TEST_F(ContentRecordsTest, StateFollowsTheTimestampsAndStatusTravelsAsItsName) {
    TestRecord record("a");
    // A Success status alone does not complete a record; the timestamp that Complete sets does.
    // Nothing sets the truncation time here, so IsTruncated stays false.
    record.SetStatus(ContentStatus::Success);
    EXPECT_FALSE(record.IsCompleted());
    record.Activate(ContentStatus::Initial);
    EXPECT_TRUE(record.IsActivated());
    EXPECT_EQ(record.ActivatedTimestamp(), Core::Common::TimeMachine::NowUnixSeconds(true));
    record.Complete(ContentStatus::Timeout);
    EXPECT_TRUE(record.IsCompleted());
    EXPECT_EQ(record.Status(), ContentStatus::Timeout);
    EXPECT_FALSE(record.IsTruncated());

    // A numeric status is accepted on reading, 300 becoming Success, but writing the same record
    // back gives the name.
    auto read = Core::Json::Json::Deserialize<TestRecord>(
        R"({"ID":"x","ActivatedTimestamp":5,"CompletedTimestamp":0,"TruncatedTimestamp":0,"Status":300})");
    EXPECT_EQ(read.Status(), ContentStatus::Success);
    EXPECT_EQ(read.ID(), "x");
    EXPECT_NE(Core::Json::Json::Serialize(read).find(R"("Status":"Success")"), std::string::npos);
}

TEST_F(ContentRecordsTest, ProfilesAreFoundByClassNameAndFetchedOnce) {
    TestContentProfile profile;
    // Get only looks up and gives null for a list not yet present, whereas Fetch creates it.
    EXPECT_EQ(profile.Get("TestRecordProfile"), nullptr);
    EXPECT_EQ(profile.Fetch("NoSuchProfile"), nullptr);
    EXPECT_EQ(profile.Fetch("TestContentProfile"), nullptr);  // registered, but no record list
    auto fetched = profile.Fetch("TestRecordProfile");
    ASSERT_NE(fetched, nullptr);
    // A second Fetch returns the same object, so the profile still holds one list.
    EXPECT_EQ(profile.Fetch("TestRecordProfile"), fetched);
    EXPECT_EQ(profile.Profiles().size(), 1u);
    EXPECT_EQ(profile.Get<TestRecordProfile>(), fetched);

    fetched->Add(std::make_shared<TestRecord>("c"));
    // Reading back must restore the concrete list type as well as its records, or the typed Get
    // would find nothing.
    const auto text = Core::Json::Json::Serialize(profile);
    auto read = Core::Json::Json::Deserialize<TestContentProfile>(text);
    auto list = read.Get<TestRecordProfile>();
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->Get("c"), nullptr);
}

}  // namespace
}  // namespace Game::ExportedContent
