/*
 * Checks a bag of named texts that turns values of many types into culture-independent text as
 * they are stored. Much of it concerns null, which is dropped, stored as "" or kept as a missing
 * text depending on the call used and on the bag's null-ignoring flag. The last test fixes the
 * number format that the stored texts rely on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Common/Base/ArgumentException.h"
#include "Core/Common/Base/InvariantText.h"
#include "Core/Common/Base/OrderedDictionary.h"
#include "Core/Common/Base/Properties.h"
#include "Core/Common/Base/PropertyValue.h"

using Core::Common::OrderedDictionary;
using Core::Common::Properties;
using Core::Common::PropertyValue;

namespace Shop {

enum class OfferType { Starter, Daily };

// It stands in the enum's own namespace, where argument-dependent lookup can find it; the
// conversion test expects its "Daily" as the stored text.
inline std::string ToString(OfferType type) {
    return type == OfferType::Starter ? "Starter" : "Daily";
}

}  // namespace Shop

namespace {

std::vector<std::pair<std::string, std::optional<std::string>>> Pairs(const Properties& bag) {
    std::vector<std::pair<std::string, std::optional<std::string>>> pairs;
    for (const auto& entry : bag) pairs.push_back(entry);
    return pairs;
}

using Texts = std::vector<std::pair<std::string, std::optional<std::string>>>;

}  // namespace

TEST(PropertiesTest, ConversionTurnsValuesIntoInvariantTextAndSkipsNull) {
    OrderedDictionary<std::string, PropertyValue> event;
    event.Add("level", 12);
    event.Add("win", true);
    event.Add("type", Shop::OfferType::Daily);
    event.Add("coins", nullptr);
    event.Add("ratio", 0.5);
    // The conversion drops "coins" because its value is null, and the resulting bag ignores nulls
    // from then on. Booleans become "True" and "False" with a capital letter.
    Properties bag = event;
    EXPECT_EQ(Pairs(bag), (Texts{{"level", "12"}, {"win", "True"}, {"type", "Daily"}, {"ratio", "0.5"}}));
    EXPECT_TRUE(bag.IgnoreNullValues());
}

TEST(PropertiesTest, AddOfNullDependsOnTheFlag) {
    Properties ignoring;
    // An empty optional and an empty shared pointer both count as null, just as nullptr does.
    ignoring.Add("k", std::optional<int>());
    ignoring.Add("p", std::shared_ptr<int>());
    EXPECT_EQ(ignoring.Count(), 0);

    Properties keeping(false);
    keeping.Add("k", nullptr);
    EXPECT_EQ(Pairs(keeping), (Texts{{"k", ""}}));
    // The null was stored as "", so the key is taken and a second Add fails like any other
    // duplicate.
    EXPECT_THROW(keeping.Add("k", 1), Core::Common::ArgumentException);
}

TEST(PropertiesTest, MergeReplacesInPlaceAndAppendsNewKeys) {
    Properties bag;
    bag.Merge("timestamp_client", 100);
    Properties other;
    other.Add("event", "level_start");
    other.Add("timestamp_client", 200);
    // "timestamp_client" comes second in the source but keeps its first place in the target; only
    // "event" is appended.
    bag.Merge(other);
    EXPECT_EQ(Pairs(bag), (Texts{{"timestamp_client", "200"}, {"event", "level_start"}}));

    // The object form stores "" for null; the text form keeps null.
    bag.Merge("gone", std::optional<int>(), false).Merge("blank", std::nullopt, false);
    EXPECT_EQ(bag.Get("gone"), "");
    EXPECT_TRUE(bag.ContainsKey("blank"));
    EXPECT_EQ(bag.Get("blank"), std::nullopt);
    bag.Merge("skipped", nullptr, true);
    EXPECT_FALSE(bag.ContainsKey("skipped"));

    const Properties* absent = nullptr;
    bag.Merge(absent);
    // The four are timestamp_client, event, gone and blank; a null source adds nothing.
    EXPECT_EQ(bag.Count(), 4);
}

TEST(PropertiesTest, CloneAndCleanupDropNullTexts) {
    Properties bag;
    // The explicit false overrides the bag's own null-ignoring flag, so a missing text really is
    // stored and there is something for Clone and Cleanup to drop.
    bag.Merge("a", std::nullopt, false);
    bag.Add("b", "1");
    Properties clone = bag.Clone();
    EXPECT_EQ(Pairs(clone), (Texts{{"b", "1"}}));
    EXPECT_EQ(Pairs(bag.Cleanup()), (Texts{{"b", "1"}}));

    Properties keeping(false);
    keeping.Merge("a", std::nullopt, false);
    // A bag that keeps nulls does not lose the entry when cloned, but the missing text comes out
    // as "". The clone takes over the flag.
    EXPECT_EQ(Pairs(keeping.Clone()), (Texts{{"a", ""}}));
    EXPECT_FALSE(keeping.Clone().IgnoreNullValues());
}

TEST(PropertiesTest, SetterStoresTextAndNullAsEmpty) {
    Properties bag;
    bag.Set("n", 3);
    bag.Set("n", 4.25f);
    // Unlike Add, the setter stores a null even in a bag that ignores nulls, as "". An absent key
    // still reads as a missing text, so the two can be told apart.
    bag.Set("z", nullptr);
    EXPECT_EQ(Pairs(bag), (Texts{{"n", "4.25"}, {"z", ""}}));
    EXPECT_EQ(bag.Get("absent"), std::nullopt);
}

TEST(InvariantTextTest, NumbersUseTheShortestRoundTripForm) {
    using Core::Common::FormatInvariant;
    using Core::Common::ToInvariantText;
    // The rows sit on both sides of each switch of notation: 1e14 and 0.0001 are written out, 1e15
    // and 1e-5 take an exponent of at least two digits. Negative zero keeps its sign.
    const struct {
        double value;
        const char* text;
    } doubles[] = {{0.5, "0.5"},
                   {12, "12"},
                   {-3.25, "-3.25"},
                   {0.1, "0.1"},
                   {1e14, "100000000000000"},
                   {1e15, "1E+15"},
                   {0.0001, "0.0001"},
                   {1e-5, "1E-05"},
                   {123456.789, "123456.789"},
                   {1.5e300, "1.5E+300"},
                   {-0.0, "-0"}};
    for (const auto& c : doubles) EXPECT_EQ(FormatInvariant(c.value), c.text) << c.text;
    // Floats need their own shortest form: widened to double, 0.1f would print as
    // 0.10000000149011612. They also switch to an exponent earlier, at 1e7.
    EXPECT_EQ(FormatInvariant(0.1f), "0.1");
    EXPECT_EQ(FormatInvariant(1e6f), "1000000");
    EXPECT_EQ(FormatInvariant(1e7f), "1E+07");
    EXPECT_EQ(FormatInvariant(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(FormatInvariant(-std::numeric_limits<double>::infinity()), "-Infinity");
    EXPECT_EQ(ToInvariantText(false), "False");
    EXPECT_EQ(ToInvariantText(std::int64_t{-9'000'000'000}), "-9000000000");
    EXPECT_EQ(ToInvariantText(std::make_shared<int>(4)), "4");
    // A pointer is converted through the value it points to; a null one gives no text at all, not
    // an empty string.
    EXPECT_EQ(ToInvariantText(std::shared_ptr<int>()), std::nullopt);
}
