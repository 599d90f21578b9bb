/*
 * Checks converters bound to single members: a text converter for a two-number point, and the
 * collection converters that store maps and sets in fixed shapes. The structs list their members
 * in Describe, where the third argument picks the converter. The tests compare written text
 * exactly, then read text back and check what null, unknown, repeated or mistyped input leaves
 * behind. The last one checks that stored order survives in a dictionary type that does not sort.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <unordered_set>

#include "Core/Json/Json.h"
#include "Core/Json/JsonConverters.h"
#include "Core/Json/Tests/TestTypes.h"
#include "Engine/Log/LogCapture.h"

namespace Core::Json::Testing {
namespace {

enum class AdType { Interstitial = 1, Rewarded = 2 };
CORE_JSON_ENUM(AdType, Interstitial, Rewarded)

// A point stored as "x,y", through the converter base.
struct Point {
    int X = 0;
    int Y = 0;
    bool operator==(const Point&) const = default;
};

class PointConverter : public JsonConverter<Point> {
public:
    void Serialize(const Point& value, JsonWriter& writer) const override {
        writer.String(std::to_string(value.X) + "," + std::to_string(value.Y));
    }
    Point Deserialize(std::string_view text) const override {
        if (text.starts_with("{")) return {-1, -1};  // an object handed over as its JSON text
        const std::size_t comma = text.find(',');
        if (comma == std::string_view::npos) throw std::invalid_argument("no comma");
        // stoi throws std::invalid_argument for a part without a number, the same type as for a
        // missing comma.
        return {std::stoi(std::string(text.substr(0, comma))),
                std::stoi(std::string(text.substr(comma + 1)))};
    }
};

struct Positions {
    template <class V>
    void Describe(V& v) {
        v("At", At, PointConverter());
        v("Maybe", Maybe, PointConverter());
    }
    Point At{1, 2};
    std::optional<Point> Maybe;
};

struct Record {
    template <class V>
    void Describe(V& v) {
        // The key is part of the record's own text, so a mapped list can be stored as a plain
        // array and keyed again on reading.
        v("Key", _key);
        v("Count", Count);
    }
    std::string Key() const { return _key; }
    std::string _key;
    int Count = 0;
};

struct Tables {
    template <class V>
    void Describe(V& v) {
        v("Storage", Storage, JsonConverterDictionary());
        v("Ads", Ads, JsonConverterEnumDictionary());
        v("Counters", Counters, JsonConverterIntDictionary());
        v("Seen", Seen, JsonConverterHashSet());
        v("Items", Items, JsonConverterMappedList());
    }
    // The entry made by the constructor lets a test see whether reading replaces the map or adds
    // to it.
    std::map<std::string, int> Storage = {{"default", 1}};
    std::map<AdType, int> Ads;
    std::map<std::int32_t, std::string> Counters;
    std::set<std::string> Seen;
    std::map<std::string, Record> Items;
};

TEST(JsonConverterBaseTest, StringObjectAndOtherTokens) {
    Positions positions;
    positions.Maybe = Point{3, 4};
    EXPECT_EQ(Json::Serialize(positions), R"({"At":"1,2","Maybe":"3,4"})");

    auto read = Json::Deserialize<Positions>(R"({"At":null,"Maybe":"5,6"})");
    EXPECT_EQ(read.At, (Point{1, 2}));  // null keeps the constructed value
    EXPECT_EQ(read.Maybe, (Point{5, 6}));
    EXPECT_EQ(Json::Deserialize<Positions>(R"({"At":{"x":1}})").At, (Point{-1, -1}));

    try {
        Json::Deserialize<Positions>(R"({"At":5})");
        FAIL();
    } catch (const JsonException& error) {
        // Position counts characters from 1: in {"At":5} the 5 is the seventh. A number is
        // reported as an object error, with its text, while the string below is reported as a
        // string error.
        EXPECT_STREQ(error.what(),
                     "Error parsing Core::Json::Testing::(anonymous namespace)::Point object: 5. Path 'At', "
                     "line 1, position 7.");
        EXPECT_TRUE(error.InnerException());
    }
    try {
        Json::Deserialize<Positions>(R"({"At":"oops"})");
        FAIL();
    } catch (const JsonException& error) {
        EXPECT_NE(std::string(error.what()).find("Point string: oops. Path 'At'"), std::string::npos)
            << error.what();
    }
}

TEST(JsonCollectionConverterTest, WrittenShapes) {
    Tables tables;
    tables.Storage = {{"coins", 5}, {"gems", 2}};
    tables.Ads = {{AdType::Rewarded, 3}};
    tables.Counters = {{-4, "x"}};
    tables.Seen = {"a"};
    // The map keys show up only as the Key inside each record.
    tables.Items = {{"a1", {"a1", 1}}, {"b2", {"b2", 2}}};
    EXPECT_EQ(Json::Serialize(tables),
              R"({"Storage":{"coins":5,"gems":2},"Ads":{"Rewarded":3},"Counters":{"-4":"x"},"Seen":["a"],)"
              R"("Items":[{"Key":"a1","Count":1},{"Key":"b2","Count":2}]})");
    // Empty collections are not left out; they are written as {} or [].
    EXPECT_EQ(Json::Serialize(Tables{}),
              R"({"Storage":{"default":1},"Ads":{},"Counters":{},"Seen":[],"Items":[]})");
}

TEST(JsonCollectionConverterTest, ReadsReplaceAndNullReadsEmpty) {
    const auto stored = Json::Deserialize<Tables>(R"({"Storage":{"coins":5}})");
    EXPECT_EQ(stored.Storage, (std::map<std::string, int>{{"coins", 5}}));  // the default entry is gone
    const auto nulls =
        Json::Deserialize<Tables>(R"({"Storage":null,"Ads":null,"Counters":null,"Seen":null,"Items":null})");
    EXPECT_TRUE(nulls.Storage.empty());

    const auto read = Json::Deserialize<Tables>(
        R"({"Ads":{"rewarded":3,"INTERSTITIAL":1,"Banner":9},"Counters":{" +7 ":"x"},"Seen":["a","a","b"],)"
        R"("Items":[{"Key":"b2","Count":2},{"Key":"a1","Count":1}]})");
    // Enum names match without regard to case, and the unknown Banner is dropped. The key " +7 "
    // is trimmed and read as 7, and the second "a" adds nothing to the set.
    EXPECT_EQ(read.Ads, (std::map<AdType, int>{{AdType::Rewarded, 3}, {AdType::Interstitial, 1}}));
    EXPECT_EQ(read.Counters.at(7), "x");
    EXPECT_EQ(read.Seen, (std::set<std::string>{"a", "b"}));
    EXPECT_EQ(read.Items.at("a1").Count, 1);
    EXPECT_EQ(read.Items.size(), 2u);
}

TEST(JsonCollectionConverterTest, Failures) {
    {
        // The capture has to exist before the read to receive the message. An unknown enum name is
        // logged and does not throw, unlike the cases below.
        Engine::Log::LogCapture capture;
        Json::Deserialize<Tables>(R"({"Ads":{"Banner":9}})");
        EXPECT_TRUE(capture.Contains(
            "[JsonConverterEnumDictionary] Unable to parse enum value Banner of type AdType"));
    }
    EXPECT_THROW(Json::Deserialize<Tables>(R"({"Counters":{"seven":"x"}})"), JsonException);
    // Two records with one key are refused; the later one does not win.
    EXPECT_THROW(Json::Deserialize<Tables>(R"({"Items":[{"Key":"a"},{"Key":"a"}]})"), JsonException);
    EXPECT_THROW(Json::Deserialize<Tables>(R"({"Storage":[1]})"), JsonException);
    EXPECT_THROW(Json::Deserialize<Tables>(R"({"Seen":{}})"), JsonException);
}

// An insertion-ordered dictionary keeps the stored order through a plain map member.
struct OrderedPairs {
    using key_type = std::string;
    using mapped_type = int;
    // A vector keeps entries as they came, and Set appends without looking for the key.
    std::vector<std::pair<std::string, int>> entries;
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    void Clear() { entries.clear(); }
    void Set(const std::string& key, int value) { entries.emplace_back(key, value); }
};

struct Ordered {
    template <class V>
    void Describe(V& v) {
        // One member goes through the handling without a converter, the other through
        // JsonConverterDictionary, so both are checked.
        v("Map", Map);
        v("Copied", Copied, JsonConverterDictionary());
    }
    OrderedPairs Map;
    OrderedPairs Copied;
};

TEST(JsonCollectionConverterTest, StoredOrderSurvives) {
    // Neither list of keys is sorted: a sorting map would write a, m, z and b, y.
    const auto read = Json::Deserialize<Ordered>(R"({"Map":{"z":1,"a":2,"m":3},"Copied":{"y":1,"b":2}})");
    EXPECT_EQ(Json::Serialize(read), R"({"Map":{"z":1,"a":2,"m":3},"Copied":{"y":1,"b":2}})");
}

}  // namespace
}  // namespace Core::Json::Testing
