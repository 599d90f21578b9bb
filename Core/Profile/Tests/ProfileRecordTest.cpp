/*
 * Checks the data side of profiles: how a record decides that a field has changed, how
 * StorageProfile turns typed values into text and back, and which pairs a Profile reports as
 * parameters. The dirty flag is static and shared by all records, and constructing one raises it,
 * so tests call Reset right before the step whose effect they look at. The record and storage
 * tests use plain objects, while the Profile tests take the fixture for its scratch folder and
 * fixed device id, and register record classes before they need them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Common/Base/ArgumentException.h"
#include "Core/Interface/Profile/IProfileParameterProvider.h"
#include "Core/Interface/Profile/StorageProfile.h"
#include "Core/Json/Json.h"
#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Core/Profile/Profile.h"
#include "Core/Profile/ProfileRecordTypes.h"
#include "ProfileSession.h"

namespace ProfileTests {
namespace {

using Core::Interface::Profile::ProfileRecord;
using Core::Interface::Profile::StorageProfile;

// Describe names only _count, so the other fields would not reach the JSON; they give Set a float,
// an optional and a shared pointer to compare.
class FieldsProfile : public ProfileRecord {
public:
    template <class V>
    void Describe(V& v) {
        v("Count", _count);
    }
    bool SetCount(int value) { return Set(_count, value); }
    bool SetRatio(float value) { return Set(_ratio, value); }
    bool SetName(std::string value) { return Set(_name, std::move(value)); }
    bool SetShared(std::shared_ptr<int> value) { return Set(_shared, std::move(value)); }

private:
    int _count = 0;
    float _ratio = 0.f;
    std::optional<std::string> _name;
    std::shared_ptr<int> _shared;
};

TEST(ProfileRecordTest, SetStoresOnlyADifferentValueAndThenRaisesTheFlag) {
    FieldsProfile record;  // constructing a record raises the flag
    EXPECT_TRUE(ProfileRecord::Dirty());
    ProfileRecord::Reset();

    EXPECT_FALSE(record.SetCount(0));
    EXPECT_FALSE(record.SetRatio(0.f));
    EXPECT_FALSE(ProfileRecord::Dirty());

    EXPECT_TRUE(record.SetCount(3));
    EXPECT_TRUE(ProfileRecord::Dirty());
    ProfileRecord::Reset();

    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(record.SetRatio(nan));
    ProfileRecord::Reset();
    // With a plain comparison NaN differs from itself, so setting it again would count as a change
    // and ask for a save each time.
    EXPECT_FALSE(record.SetRatio(nan));  // a NaN equals a NaN
    EXPECT_TRUE(record.SetName("a"));
    EXPECT_FALSE(record.SetName("a"));
    auto shared = std::make_shared<int>(1);
    EXPECT_TRUE(record.SetShared(shared));
    EXPECT_FALSE(record.SetShared(shared));
    // Shared pointers are compared by address: both objects hold 1, and this still counts as a
    // change.
    EXPECT_TRUE(record.SetShared(std::make_shared<int>(1)));  // another object
    ProfileRecord::Reset();
    EXPECT_FALSE(ProfileRecord::Dirty());
}

TEST(StorageProfileTest, ValuesAreStoredAsInvariantText) {
    StorageProfile storage;
    storage.Set("int", 5);
    storage.Set("true", true);
    storage.Set("false", false);
    storage.Set("long", std::int64_t{-9'000'000'000});
    storage.Set("float", 0.5f);
    EXPECT_EQ(storage.GetString("int"), "5");
    EXPECT_EQ(storage.GetString("true"), "1");
    EXPECT_EQ(storage.GetString("false"), "0");
    EXPECT_EQ(storage.GetLong("long"), -9'000'000'000);
    EXPECT_EQ(storage.GetString("float"), "0.5");
    EXPECT_EQ(storage.GetString("missing", "fallback"), "fallback");

    ProfileRecord::Reset();
    // The comparison is made on the stored text, so the string 5 over the int 5 changes nothing.
    storage.Set("int", "5");
    EXPECT_FALSE(ProfileRecord::Dirty());  // the same text
    storage.DeleteKey("missing");
    EXPECT_FALSE(ProfileRecord::Dirty());
    storage.DeleteKey("int");
    EXPECT_TRUE(ProfileRecord::Dirty());
    EXPECT_FALSE(storage.HasKey("int"));
}

// The defaults 42 and 4.5 match no parsed value in the table, so a fallback can be told from a
// parse. Spaces around a number and a plus sign are accepted, trailing letters are not. 2147483648
// is one above the largest int, so GetInt falls back while GetFloat reads it; exponents and
// thousands commas are also read by GetFloat alone. GetBool wants an integer: 1 is true, 0, 2 and
// 7 are false, and text that is no integer gives the default, as does -1 here.
TEST(StorageProfileTest, GettersParseOrFallBackToTheDefault) {
    struct Case {
        std::string stored;
        bool boolean;  // GetBool with the default true
        int integer;   // GetInt with the default 42
        float real;    // GetFloat with the default 4.5
    };
    const std::vector<Case> cases = {
        {"1", true, 1, 1.f},
        {"0", false, 0, 0.f},
        {"2", false, 2, 2.f},
        {"-1", true, -1, -1.f},
        {"yes", true, 42, 4.5f},
        {"", true, 42, 4.5f},
        {" +7 ", false, 7, 7.f},
        {"1.5", true, 42, 1.5f},
        {"2147483648", true, 42, 2147483648.f},
        {"-2e3", true, 42, -2000.f},
        {"1,000.25", true, 42, 1000.25f},
        {"12abc", true, 42, 4.5f},
    };
    for (const Case& c : cases) {
        StorageProfile storage;
        storage.Set("k", c.stored);
        EXPECT_EQ(storage.GetBool("k", true), c.boolean) << '"' << c.stored << '"';
        EXPECT_EQ(storage.GetInt("k", 42), c.integer) << '"' << c.stored << '"';
        EXPECT_FLOAT_EQ(storage.GetFloat("k", 4.5f), c.real) << '"' << c.stored << '"';
    }
    StorageProfile storage;
    EXPECT_FALSE(storage.GetBool("missing", false));
    EXPECT_TRUE(storage.GetBool("missing", true));
    // NaN has to survive the trip through text; a failed parse would return the default 1.
    storage.Set("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(storage.GetFloat("nan", 1.f)));
}

// The key is checked before any lookup, so the getters throw as well instead of returning their
// default.
TEST(StorageProfileTest, AnEmptyKeyIsRefused) {
    StorageProfile storage;
    try {
        storage.Set("", "v");
        FAIL() << "no error";
    } catch (const Core::Common::ArgumentException& error) {
        EXPECT_STREQ(error.what(), "Key is null!");
        EXPECT_EQ(error.ParamName(), "key");
    }
    EXPECT_THROW(storage.GetString(""), Core::Common::ArgumentException);
    EXPECT_THROW(storage.GetBool("", true), Core::Common::ArgumentException);
}

// Two of the five pairs may reach the result, score and level. The others each break one rule: an
// empty key, a key of spaces, a null value.
class ScoreProviderProfile : public ProfileRecord,
                             public Core::Interface::Profile::IProfileParameterProvider {
public:
    template <class V>
    void Describe(V&) {}
    Core::Interface::Profile::ProfileParameters Parameters() const override {
        return {{"score", Core::Common::PropertyValue(12)},
                {"", Core::Common::PropertyValue(1)},
                {"  ", Core::Common::PropertyValue(2)},
                {"none", Core::Common::PropertyValue(nullptr)},
                {"level", Core::Common::PropertyValue("3")}};
    }
};

class ProfileParametersTest : public ProfileTest {};

TEST_F(ProfileParametersTest, TheHeaderComesFirstThenTheProvidersPairsWithoutBlankKeysOrNulls) {
    Core::Json::JsonPolymorphBuilder::Register<ScoreProviderProfile>(
        "ProfileTests.ScoreProviderProfile, Tests", Core::Json::JsonPolymorphAttribute());
    Core::Profile::Profile profile("user-7", 1'000);
    // Get creates the record inside the profile; without it there would be no provider to ask, and
    // the list would end after the ten header pairs.
    profile.Get<ScoreProviderProfile>();

    const auto parameters = profile.Parameters();
    std::vector<std::string> keys;
    for (const auto& [key, value] : parameters) keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"user_id", "platform", "device_os", "device_model", "device_name",
                                        "install_version", "current_version", "install_timestamp",
                                        "install_real_time", "install_game_time", "score", "level"}));
    EXPECT_EQ(parameters[0].second.ToString(), "user-7");
    EXPECT_EQ(parameters[7].second.ToString(), "1000");
    // The install time is the span from the timestamp to now, so a timestamp far in the past gives
    // a positive number.
    EXPECT_GT(std::stoll(parameters[8].second.ToString()), 0);
    EXPECT_EQ(parameters[10].second.ToString(), "12");
}

// Subtracting the lowest 64-bit value from the current time would pass the largest one, and signed
// overflow is undefined in C++. The result has to stop at 9223372036854775807 instead.
TEST_F(ProfileParametersTest, AStoredTimestampAtTheLowestValueGivesASaturatedInstallTime) {
    Core::Profile::ProfileRecordTypes::Register();
    auto profile = Core::Json::Json::Deserialize<std::shared_ptr<Core::Profile::Profile>>(
        R"({"UserID":"u","Timestamp":-9223372036854775808})");
    ASSERT_TRUE(profile);
    const auto parameters = profile->Parameters();
    ASSERT_EQ(parameters[8].first, "install_real_time");
    EXPECT_EQ(parameters[8].second.ToString(), std::to_string(std::numeric_limits<std::int64_t>::max()));
}

TEST_F(ProfileParametersTest, ANewProfileHasASeedAndTheAppVersion) {
    Core::Profile::ProfileRecordTypes::Register();
    Core::Profile::Profile profile("user-1", 5);
    EXPECT_EQ(profile.UserID(), "user-1");
    EXPECT_EQ(profile.Timestamp(), 5);
    EXPECT_EQ(profile.InstallVersion().ToString(), Core::Common::Device::Version());
    EXPECT_EQ(profile.CurrentVersion(), profile.InstallVersion());
    const std::string seed = profile.UserSeed();
    EXPECT_FALSE(seed.empty());
    EXPECT_NO_THROW((void)std::stoll(seed));  // a signed 64-bit number, possibly negative

    // Read from a text without a seed, one is made without marking the profile.
    auto read = Core::Json::Json::Deserialize<std::shared_ptr<Core::Profile::Profile>>(R"({"UserID":"u"})");
    ASSERT_TRUE(read);
    // Building objects raises the dirty flag, so it is cleared after reading; a raised flag at the
    // end could then only come from UserSeed. The repeated calls show that the made seed is kept,
    // not drawn anew.
    ProfileRecord::Reset();
    EXPECT_FALSE(read->UserSeed().empty());
    EXPECT_EQ(read->UserSeed(), read->UserSeed());
    EXPECT_FALSE(ProfileRecord::Dirty());
}

}  // namespace
}  // namespace ProfileTests
