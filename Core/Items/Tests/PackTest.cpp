/*
 * Pins down the arithmetic, JSON form and display text of item packs, and how stored records treat
 * amounts and times at the ends of their ranges. No manager or dispatcher takes part: packs,
 * records and PackExtensions are called directly, mostly through the small builders and readers at
 * the top. Refusals come in two forms that callers must tell apart: Merge, Check and Apply return
 * false, while Multiply and Negate throw.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Base/ArgumentException.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ConsumableRecord.h"
#include "Core/Items/FormatExtensions.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemProfile.h"
#include "Core/Items/ItemTypes.h"
#include "Core/Items/PackExtensions.h"
#include "Core/Items/PermanentPack.h"
#include "Core/Items/TransientPack.h"
#include "Core/Items/UnlimitedPack.h"
#include "Core/Json/Json.h"
#include "Engine/Log/LogCapture.h"

namespace {

using Core::Interface::Items::Format;
using Core::Interface::Items::ItemReference;
using Core::Interface::Items::PackPtr;
using Core::Interface::Items::PermanentStatus;
using namespace Core::Items;

const ItemReference kCoins("c0135", "coins");
const ItemReference kGems("9e3501", "gems");

PackPtr Coins(int amount) {
    return std::make_shared<ConsumablePack>(kCoins, amount);
}
// The cast lets a test write a combination of status bits as a plain number. The item is fixed, so
// two such packs can merge.
PackPtr Status(int status) {
    return std::make_shared<PermanentPack>(kGems, static_cast<PermanentStatus>(status));
}

// The pack must be a ConsumablePack: the cast gives null for another kind, and the result is used
// unchecked.
int AmountOf(const PackPtr& pack) {
    return std::dynamic_pointer_cast<ConsumablePack>(pack)->Amount();
}
int StatusOf(const PackPtr& pack) {
    return static_cast<int>(std::dynamic_pointer_cast<PermanentPack>(pack)->Status());
}

TEST(PackTest, MergesByKindAndItem) {
    PackPtr merged;
    // The result fits a merge that keeps the higher bit of each pair, 1 or 2 and 4 or 8: 6 is 2+4,
    // 9 is 1+8, and 10 is 2+8.
    ASSERT_TRUE(Status(6)->Merge(Status(9), merged));
    EXPECT_EQ(StatusOf(merged), 10);
    // Packs built without a status merge to 5, which is 1+4 and still counts as empty.
    ASSERT_TRUE(
        std::make_shared<PermanentPack>(kGems)->Merge(std::make_shared<PermanentPack>(kGems), merged));
    EXPECT_EQ(StatusOf(merged), 5);
    EXPECT_TRUE(merged->Empty());

    // Amounts add with their sign, and a negative sum is a valid pack.
    ASSERT_TRUE(Coins(-30)->Merge(Coins(20), merged));
    EXPECT_EQ(AmountOf(merged), -10);
    // Same item but another kind. The refusal also resets the output to null, so the pack with -10
    // from the merge above is not left in it.
    EXPECT_FALSE(Coins(1)->Merge(std::make_shared<TransientPack>(kCoins, 1), merged));
    EXPECT_EQ(merged, nullptr);
    EXPECT_FALSE(Coins(1)->Merge(std::make_shared<ConsumablePack>(kGems, 1), merged));
    EXPECT_FALSE(Coins(1)->Merge(nullptr, merged));
}

TEST(PackTest, SumsOutsideThe32BitRangeDoNotMerge) {
    PackPtr merged;
    // The sum would be 4,000,000,000, above the 32-bit maximum of 2,147,483,647; the next line
    // does the same at the lower end.
    EXPECT_FALSE(Coins(2'000'000'000)->Merge(Coins(2'000'000'000), merged));
    EXPECT_FALSE(Coins(-2'000'000'000)->Merge(Coins(-2'000'000'000), merged));
    EXPECT_EQ(merged, nullptr);

    ConsumableRecord record(kCoins);
    ASSERT_TRUE(record.Apply(ConsumablePack(kCoins, 2'000'000'000)));
    // Check and Apply have to agree: both refuse the second 2,000,000,000, and the record keeps
    // the first.
    EXPECT_FALSE(record.Check(ConsumablePack(kCoins, 2'000'000'000), false));
    EXPECT_FALSE(record.Apply(ConsumablePack(kCoins, 2'000'000'000)));
    EXPECT_EQ(record.Amount(), 2'000'000'000);
    EXPECT_THROW(PackExtensions::Multiply(Coins(2'000'000'000), 2), std::overflow_error);
    // The float overload has its own range check, here for 3,000,000,000.
    EXPECT_THROW(PackExtensions::Multiply(Coins(2'000'000'000), 1.5f), std::overflow_error);
    // The lowest value has no positive counterpart in 32 bits: its negation is one above the
    // maximum.
    EXPECT_THROW(PackExtensions::Negate(Coins(INT32_MIN)), std::overflow_error);
}

TEST(PackTest, ReadsJsonFromTheEmptyConstructor) {
    Core::Items::ItemTypes::Register();
    // A status absent from the JSON reads as 0, which is not the empty status that a pack built
    // from an item alone has.
    auto permanent = Core::Json::Json::Deserialize<PermanentPack>(R"({"Reference":"9e3501"})");
    EXPECT_EQ(static_cast<int>(permanent.Status()), 0);
    EXPECT_FALSE(permanent.Empty());
    EXPECT_TRUE(PermanentPack(kGems).Empty());
    EXPECT_EQ(Core::Json::Json::Serialize(ConsumablePack(kCoins, 7)), R"({"Reference":"c0135","Amount":7})");

    Core::Items::ItemConfig config;
    // The list holds different kinds through a base pointer, so each entry is written with a
    // "__type" naming the class to build on reading. The pack serialized above by its own type
    // carries none.
    config.InitialItems = {Coins(3), std::make_shared<UnlimitedPack>(kGems, 60)};
    const std::string text = Core::Json::Json::Serialize(config);
    // Searches for the list alone, so other fields of the config may stand around it.
    EXPECT_NE(text.find(R"("InitialItems":[{"__type":"ConsumablePack","Reference":"c0135","Amount":3},)"
                        R"({"__type":"UnlimitedPack","Reference":"9e3501","Period":60}])"),
              std::string::npos)
        << text;
    auto back = Core::Json::Json::Deserialize<Core::Items::ItemConfig>(text);
    ASSERT_EQ(back.InitialItems.size(), 2u);
    EXPECT_EQ(AmountOf(back.InitialItems[0]), 3);
}

TEST(PackTest, NegatesAndMultiplies) {
    EXPECT_EQ(AmountOf(PackExtensions::Negate(Coins(5))), -5);
    // A status has no sign, so negating leaves it at 6.
    EXPECT_EQ(StatusOf(PackExtensions::Negate(Status(6))), 6);
    // 3 times 1.5 is 4.5 and gives 5, so the fraction is not cut off; 2 times 1.5 is exactly 3.
    EXPECT_EQ(AmountOf(PackExtensions::Multiply(Coins(3), 1.5f)), 5);
    EXPECT_EQ(AmountOf(PackExtensions::Multiply(Coins(2), 1.5f)), 3);
    EXPECT_EQ(AmountOf(PackExtensions::Multiply(Coins(3), 4)), 12);
    // For an unlimited pack the factor scales the period: 3600 becomes 1800.
    auto half = PackExtensions::Multiply(std::make_shared<UnlimitedPack>(kGems, 3600), 0.5f);
    EXPECT_EQ(std::dynamic_pointer_cast<UnlimitedPack>(half)->Period(), 1800);

    // Caught by hand instead of with EXPECT_THROW, because the name of the parameter is checked as
    // well.
    try {
        PackExtensions::Negate(PackPtr());
        FAIL() << "a missing pack negated";
    } catch (const Core::Common::ArgumentException& error) {
        EXPECT_EQ(error.ParamName(), "pack");
    }
    EXPECT_THROW(PackExtensions::Multiply(PackPtr(), 2), Core::Common::ArgumentException);
}

TEST(PackTest, SplitsAndGroups) {
    auto unlimited = std::make_shared<UnlimitedPack>(kGems, 60);
    // Three coins become three packs of 1, zero coins leave nothing, and the unlimited pack passes
    // through as the same object: 3 + 0 + 1 = 4.
    auto split = PackExtensions::Split({Coins(3), Coins(0), unlimited});
    ASSERT_EQ(split.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(AmountOf(split[i]), 1);
    EXPECT_EQ(split[3], unlimited);

    auto permanent = Status(6);
    // The coins on either side of the status pack merge to 8 in the place of the first, so the
    // order of first appearance is kept. A pack with no partner comes back as the same object.
    auto grouped = PackExtensions::Group({Coins(5), permanent, Coins(3)});
    ASSERT_EQ(grouped.size(), 2u);
    EXPECT_EQ(AmountOf(grouped[0]), 8);
    EXPECT_EQ(grouped[1], permanent);

    // The kind goes in front with an underscore, stands alone when the sprite name is empty, and
    // is left out for a consumable pack.
    EXPECT_EQ(PackExtensions::FormatSpriteData(unlimited, "big"), "unlimited_big");
    EXPECT_EQ(PackExtensions::FormatSpriteData(std::make_shared<TransientPack>(kCoins, 1), ""), "transient");
    EXPECT_EQ(PackExtensions::FormatSpriteData(Coins(1), "big"), "big");
}

TEST(PackTest, ConsumableRecordChecksTheResultAgainstZero) {
    ConsumableRecord record(kCoins);
    record.Apply(ConsumablePack(kCoins, 3));
    EXPECT_FALSE(record.Check(ConsumablePack(kCoins, -5), false));
    // The flag asks about taking the pack instead of adding it, so +5 is refused like -5 above: 3
    // - 5 is below zero.
    EXPECT_FALSE(record.Check(ConsumablePack(kCoins, 5), true));
    // Spending down to exactly zero is allowed.
    EXPECT_TRUE(record.Check(ConsumablePack(kCoins, -3), false));
    EXPECT_FALSE(record.Check(TransientPack(kCoins, 1), false));
    EXPECT_FALSE(record.Apply(ConsumablePack(kGems, 1)));
    EXPECT_EQ(record.Amount(), 3);
}

struct FormatCase {
    int amount;
    Format format;
    std::string text;
};

class FormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTest, FormatsTheAmount) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatExtensions::Format(Coins(c.amount), c.format), c.text);
}

// Short forms are cut, not rounded: 999999 gives "999.9k" and not "1000k", and a zero decimal is
// dropped, as in "1k". Grouping counts digits without the sign, so -123456 has no space after the
// minus. ExcludeOne wins over PrefixPlus. The last amount is written as a subtraction because
// 2147483648 does not fit an int literal.
INSTANTIATE_TEST_SUITE_P(
    Amounts, FormatTest,
    testing::Values(
        FormatCase{1234567, Format::DigitGrouping, "1 234 567"},
        FormatCase{1234567, Format::ShortLiteral, "1.2M"},
        FormatCase{1234567, Format::PrefixPlus, "+1 234 567"}, FormatCase{1234, Format::ShortLiteral, "1.2k"},
        FormatCase{999999, Format::ShortLiteral, "999.9k"}, FormatCase{-1234, Format::ShortLiteral, "-1.2k"},
        FormatCase{-1234, Format::DigitGrouping, "-1 234"}, FormatCase{-123, Format::DigitGrouping, "-123"},
        FormatCase{-123456, Format::DigitGrouping, "-123 456"}, FormatCase{1000, Format::ShortLiteral, "1k"},
        FormatCase{999, Format::ShortLiteral, "999"}, FormatCase{1, Format::ExcludeOne, ""},
        FormatCase{1, Format::ExcludeOne | Format::PrefixPlus, ""}, FormatCase{2, Format::ExcludeOne, "2"},
        FormatCase{-2147483647 - 1, Format::ShortLiteral, "-2147.4M"}));

// The parameterized tests run as Amounts/FormatTest, so a plain TEST can use this suite name
// without mixing two fixtures in one suite.
TEST(FormatTest, PermanentAndUnlimitedPacks) {
    EXPECT_EQ(FormatExtensions::Format(Status(6), Format::None), "");
    // There is no amount to show, so the plus stands alone.
    EXPECT_EQ(FormatExtensions::Format(Status(6), Format::PrefixPlus), "+");
    EXPECT_EQ(FormatExtensions::Format(nullptr, Format::None), "");
    EXPECT_FALSE(
        FormatExtensions::Format(std::make_shared<UnlimitedPack>(kGems, 3660), Format::None).empty());
}

// Item records as a stored profile may hold them: a count below 0 reads as 0 with one line,
// and an unlimited end at either limit of the range gives a span that does not wrap.
TEST(PackTest, StoredRecordsReadNegativeCountsAsZeroAndEndsWithoutWrapping) {
    // The capture has to exist before the profile is read, or lines logged during reading would be
    // missed.
    Engine::Log::LogCapture log;
    const auto profile = Core::Json::Json::Deserialize<ItemProfile>(
        R"({"Consumables":[{"Reference":"11fe5","Amount":-5},{"Reference":"c0135","Amount":-100},)"
        R"({"Reference":"9e3501","Amount":-1},{"Reference":"4e75","Amount":7}],)"
        R"("Transient":[{"Reference":"11fe5","Amount":-2147483648}],)"
        R"("Unlimited":[{"Reference":"11fe5","Timestamp":-9223372036854775808},)"
        R"({"Reference":"9e3501","Timestamp":9223372036854775807}]})");
    const auto amount = [&](const char* guid) { return profile.Consumables().Get(guid)->Amount(); };
    EXPECT_EQ(amount("11fe5"), 0);
    EXPECT_EQ(amount("c0135"), 0);
    EXPECT_EQ(amount("9e3501"), 0);
    EXPECT_EQ(amount("4e75"), 7);
    EXPECT_EQ(profile.Transient().Get("11fe5")->Amount(), 0);
    // Three consumables and the transient record are below zero; the 7 logs nothing.
    EXPECT_EQ(log.Count("[Items] The stored amount "), 4);
    EXPECT_TRUE(log.Contains("[Items] The stored amount -100 of c0135 is below 0; it is read as 0"));

    // Subtracting the current time from the lowest 64-bit value would overflow; an end that far
    // back leaves a span of 0.
    EXPECT_EQ(profile.Unlimited().Get("11fe5")->Duration(), 0);
    const std::int64_t left = profile.Unlimited().Get("9e3501")->Duration();
    // A wrapped span would be negative. The bound leaves twice the current time as slack, so it
    // holds without knowing the exact second of the call.
    EXPECT_GT(left, INT64_MAX - 2 * Core::Common::TimeMachine::NowUnixSeconds(true));
    EXPECT_EQ(std::dynamic_pointer_cast<UnlimitedPack>(profile.Unlimited().Get("11fe5")->ToPack())->Period(),
              0);
}

}  // namespace
