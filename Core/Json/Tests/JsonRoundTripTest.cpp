/*
 * Checks that whatever the writer produces is read back to the same value and written again as the
 * same text, and that values outside a type's range are refused instead of wrapped. Most checks go
 * through ExpectRoundTrip, which puts a value into a one-member holder: Box for the default
 * conversion, With for a named converter. It compares through Same, because plain == would miss
 * the sign of a zero and reject NaN. The parameterized suites are tables of limit cases for time
 * spans, dates, error messages and converters. The last two tables store functions, so that one
 * table can cover many value types.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Json/Json.h"
#include "Core/Json/JsonConverters.h"
#include "Core/Json/JsonText.h"
#include "Core/Json/Tests/TestTypes.h"

namespace Core::Json::Testing {
namespace {

using Ticks = detail::Ticks;
using Engine::Scene::Color;
using Engine::Scene::Vec2;
using Engine::Scene::Vec2Int;
using Engine::Scene::Vec3;
using Engine::Scene::Vec3Int;
using namespace std::chrono;

constexpr std::int64_t Min64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t Max64 = std::numeric_limits<std::int64_t>::max();
// A tick is 100 nanoseconds, so a day has 86,400 * 10,000,000 ticks.
constexpr std::int64_t TicksPerDay = 864'000'000'000;

// Low sits at the very bottom of the 64-bit range, so any step that narrows an enum value to 32
// bits or flips its sign would lose it.
enum class Level : std::int64_t { Low = std::numeric_limits<std::int64_t>::min(), High = 7 };
CORE_JSON_ENUM(Level, Low, High)

template <class T>
struct Box {
    template <class V>
    void Describe(V& v) {
        v("V", Value);
    }
    // ExpectRoundTrip takes its parameter type from this name and fills the holder as
    // Holder{value}. Both holders therefore have to stay aggregates with Value as their first
    // member.
    T Value{};
};

template <class T, class C>
struct With {
    template <class V>
    void Describe(V& v) {
        // Names a converter for this member alone. The same value type in a Box still takes the
        // default conversion, so the two can be checked side by side.
        v("V", Value, C());
    }
    T Value{};
};

// Floats and doubles compare by their bits, so that -0.0 and NaN count.
template <class T>
bool Same(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        // The bit comparison separates -0.0 from 0.0. The second half accepts one NaN for another
        // even if their bits differ.
        return std::memcmp(&a, &b, sizeof(T)) == 0 || (std::isnan(a) && std::isnan(b));
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return Same(a.x, b.x) && Same(a.y, b.y);
    } else if constexpr (std::is_same_v<T, std::vector<float>>) {
        // The sizes must be compared first, because this form of std::equal takes the length from
        // the first range and would run past the end of a shorter second one.
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), Same<float>);
    } else if constexpr (std::is_same_v<T, std::optional<double>>) {
        // Once both sides agree on having a value, testing one of them is enough to guard both
        // dereferences.
        return a.has_value() == b.has_value() && (!a || Same(*a, *b));
    } else if constexpr (std::is_same_v<T, Vec3>) {
        return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z);
    } else {
        // Everything else relies on its own ==, duration<double> included, where -0.0 equals 0.0.
        // A new type with float parts lands here silently, so give it a branch above if its bits
        // matter.
        return a == b;
    }
}

// Writes the value, reads it back and writes it again: the value and the text must come
// back unchanged.
template <class Holder>
void ExpectRoundTrip(const decltype(Holder::Value)& value) {
    // The holder type cannot be deduced from the argument, so callers name it. In return they can
    // pass a braced list, as the map cases do.
    const std::string text = Json::Serialize(Holder{value});
    Holder read;
    try {
        read = Json::Deserialize<Holder>(text);
    } catch (const JsonException& error) {
        // Reported as a non-fatal failure together with the text, so that a caller looping over
        // values goes on to the next one. The return then skips comparing a holder that was never
        // filled.
        ADD_FAILURE() << text << " was written but not read: " << error.what();
        return;
    }
    EXPECT_TRUE(Same(read.Value, value)) << text;
    EXPECT_EQ(Json::Serialize(read), text);
}

// --- time spans at the limits of 64-bit ticks ---

struct SpanCase {
    const char* text;
    std::optional<std::int64_t> ticks;  // nullopt: refused
};

class TimeSpanLimitTest : public ::testing::TestWithParam<SpanCase> {};

TEST_P(TimeSpanLimitTest, ParsesWhatFitsAndRefusesTheRest) {
    const SpanCase& c = GetParam();
    std::int64_t ticks = 0;
    const bool parsed = JsonText::TryParseTimeSpan(c.text, ticks);
    // Stops here on a mismatch, because the tick count means something only after a successful
    // parse.
    ASSERT_EQ(parsed, c.ticks.has_value()) << c.text;
    if (c.ticks) {
        EXPECT_EQ(ticks, *c.ticks) << c.text;
    }
}

// The negative side reaches one tick further than the positive: a fraction of .4775808 is accepted
// with a minus and refused without it, so the magnitude cannot be built as a positive number and
// negated at the end. In "10675199.23:59:59" the days fit on their own and only the sum overflows.
// In "-0.00:00:00.0000001" the sign has to survive a day part of zero. A bare number counts days,
// and blanks at the ends are allowed. The last case is one day plus 7,380 seconds, or
// 937,800,000,000 ticks.
INSTANTIATE_TEST_SUITE_P(
    Limits, TimeSpanLimitTest,
    ::testing::Values(
        SpanCase{"-10675199.02:48:05.4775808", Min64}, SpanCase{"10675199.02:48:05.4775807", Max64},
        SpanCase{"10675199.02:48:05.4775808", std::nullopt},
        SpanCase{"-10675199.02:48:05.4775809", std::nullopt}, SpanCase{"10675199.23:59:59", std::nullopt},
        SpanCase{"-10675199.23:59:59", std::nullopt}, SpanCase{"10675199", 10'675'199 * TicksPerDay},
        SpanCase{"-10675199", -10'675'199 * TicksPerDay}, SpanCase{"10675200", std::nullopt},
        SpanCase{"10675200.00:00", std::nullopt}, SpanCase{"99999999999999999999", std::nullopt},
        SpanCase{"9223372036854775807.00:00", std::nullopt}, SpanCase{"-0.00:00:00.0000001", -1},
        SpanCase{" 1.02:03 ", TicksPerDay + (2 * 3600 + 3 * 60) * 10'000'000LL}));

TEST(TimeSpanLimitTest, SmallestAndLargestSpansRoundTrip) {
    for (const Ticks span : {Ticks::min(), Ticks::max(), Ticks{-1}, Ticks{1}}) {
        // The default conversion and the explicit converter are held to the same limits.
        ExpectRoundTrip<Box<Ticks>>(span);
        ExpectRoundTrip<With<Ticks, JsonConverterTimeSpan<>>>(span);
    }
    EXPECT_EQ(Json::Serialize(Box<Ticks>{Ticks::min()}), R"({"V":"-10675199.02:48:05.4775808"})");
    // In milliseconds the smallest span rounds past what ticks can hold: refused on reading,
    // so nothing read fails to be written back.
    EXPECT_THROW(Json::Deserialize<Box<std::chrono::milliseconds>>(R"({"V":"-10675199.02:48:05.4775808"})"),
                 JsonException);
    // The smallest span is -922,337,203,685,477.5808 milliseconds, which rounds down to a count
    // ending in 478 and no longer fits. This value, ending in 477, is the last that does.
    ExpectRoundTrip<Box<std::chrono::milliseconds>>(std::chrono::milliseconds(-922'337'203'685'477));
}

// --- what the writer produces, the reader accepts ---

TEST(WrittenFormsAreReadTest, FloatsAtTheirLimitsRoundTripExactly) {
    using F = std::numeric_limits<float>;
    for (const float value : {F::max(), F::lowest(), F::min(), -F::min(), F::denorm_min(), -F::denorm_min(),
                              F::epsilon(), std::nextafter(F::max(), 0.f),
                              // Its shortest text reads as a double exactly halfway between two
                              // floats: rounding that double again picks the wrong one.
                              0x1.5c87fap-84f}) {
        ExpectRoundTrip<Box<float>>(value);
        // Only magnitudes of 1 and above reach the vector form here. Smaller ones such as
        // denorm_min are replaced with 0, so this line says nothing about tiny components.
        ExpectRoundTrip<With<Vec2, JsonConverterVector2>>(
            Vec2{value >= 1 || value <= -1 ? value : 0.f, 1.5f});
    }
    EXPECT_EQ(Json::Serialize(Box<float>{F::max()}), R"({"V":3.4028235E+38})");
    // Beyond the float range: the largest double that still rounds to max, and the first
    // that rounds to infinity.
    EXPECT_EQ(Json::Deserialize<Box<float>>(R"({"V":-3.4028235677973362E+38})").Value, F::lowest());
    // The cut lies at 2^128 - 2^103, halfway between the largest float and 2^128. A tie goes to
    // the even side, which here is infinity, so this value is already refused while the double
    // just below it reads as the limit.
    EXPECT_THROW(Json::Deserialize<Box<float>>(R"({"V":3.4028235677973366E+38})"), JsonException);
    EXPECT_THROW(Json::Deserialize<Box<float>>(R"({"V":3.5E+38})"), JsonException);
}

struct DateCase {
    const char* text;
    bool accepted;
};

class DateRangeTest : public ::testing::TestWithParam<DateCase> {};

TEST_P(DateRangeTest, DatesOutsideYearsOneToNineThousandNineHundredNinetyNineAreRefused) {
    const DateCase& c = GetParam();
    const std::string document = std::string(R"({"V":")") + c.text + "\"}";
    if (c.accepted) {
        // An accepted date must also survive being written, so the cases at the edges test the
        // writer as well.
        const auto date = Json::Deserialize<Box<sys_time<Ticks>>>(document).Value;
        ExpectRoundTrip<Box<sys_time<Ticks>>>(date);
        return;
    }
    try {
        Json::Deserialize<Box<sys_time<Ticks>>>(document);
        ADD_FAILURE() << c.text << " was accepted";
    } catch (const JsonException& error) {
        // The word "outside" tells a range refusal from a format error. These texts are well
        // formed, and the message should say that the date itself is the problem.
        EXPECT_NE(std::string(error.what()).find("outside"), std::string::npos) << error.what();
    }
}

// The range applies to the instant after the offset is taken off. 05:00 at +05:00 on the first day
// is exactly the first allowed instant, and one tick earlier is refused. 23:00 at -05:00 on the
// last day is 04:00 UTC on the day after, so it is refused too. The written year counts as well:
// 0000-12-31T23:00:00-05:00 falls inside year 1 in UTC and is still refused.
INSTANTIATE_TEST_SUITE_P(Limits, DateRangeTest,
                         ::testing::Values(DateCase{"9999-12-31T23:59:59.9999999Z", true},
                                           DateCase{"9999-12-31T23:59:59+00:00", true},
                                           DateCase{"0001-01-01T00:00:00Z", true},
                                           DateCase{"0001-01-01T05:00:00+05:00", true},
                                           DateCase{"9999-12-31T23:00:00-05:00", false},
                                           DateCase{"9999-12-31T23:59:59.9999999-00:01", false},
                                           DateCase{"0001-01-01T00:00:00+00:01", false},
                                           DateCase{"0001-01-01T04:59:59.9999999+05:00", false},
                                           DateCase{"0000-06-01T00:00:00Z", false},
                                           DateCase{"0000-12-31T23:00:00-05:00", false}));

TEST(WrittenFormsAreReadTest, DatesReadIntoCoarseAndFineClocksFitOrAreRefused) {
    // Year 9999 does not fit 64-bit nanoseconds since 1970: refused instead of wrapping.
    EXPECT_THROW(Json::Deserialize<Box<sys_time<nanoseconds>>>(R"({"V":"9999-12-31T00:00:00Z"})"),
                 JsonException);
    // This span fits into ticks, but counted in nanoseconds it is about a hundred times too large
    // for 64 bits.
    EXPECT_THROW(Json::Deserialize<Box<nanoseconds>>(R"({"V":"10675199.00:00:00"})"), JsonException);
    // The instant is half a second before the epoch. Cutting toward zero would give 0 and move it
    // past the epoch.
    const auto early = Json::Deserialize<Box<sys_seconds>>(R"({"V":"1969-12-31T23:59:59.5Z"})").Value;
    EXPECT_EQ(early.time_since_epoch(), seconds{-1});  // floor, as the writer does
    // A tick holds 100 nanoseconds, so the count is first rounded down to a multiple of 100. Its
    // last two digits, 07, could not be written and would spoil the comparison.
    ExpectRoundTrip<Box<sys_time<nanoseconds>>>(sys_time<nanoseconds>{nanoseconds{Max64 / 100 * 100}});
    // Coarser clocks reach beyond 64-bit ticks: the write fails instead of wrapping.
    EXPECT_THROW(Json::Serialize(Box<seconds>{seconds::max()}), JsonException);
    EXPECT_THROW(Json::Serialize(Box<sys_days>{sys_days::min()}), JsonException);
    EXPECT_THROW(Json::Serialize(Box<duration<double>>{duration<double>{1e300}}), JsonException);
    // The explicit converter has to make the same overflow check as the default conversion above.
    EXPECT_THROW(Json::Serialize(With<seconds, JsonConverterTimeSpan<seconds>>{seconds::min()}),
                 JsonException);
}

// --- errors quote a short excerpt of the input ---

struct ExcerptCase {
    // Becomes part of the test name, so it may hold only letters, digits and underscores and must
    // be unique within its table.
    const char* name;
    std::function<void(const std::string& huge)> read;
};

class ErrorExcerptTest : public ::testing::TestWithParam<ExcerptCase> {};

TEST_P(ErrorExcerptTest, MessagesStayShort) {
    // Over a million sevens. Digits work both as a bare number and inside quotes, so one input
    // serves every case.
    const std::string huge(1 << 20, '7');
    try {
        GetParam().read(huge);
        ADD_FAILURE() << "no error";
    } catch (const JsonException& error) {
        const std::string message = error.what();
        // The message has to be short, show some of the input and mark the cut with dots. A
        // message that left the input out would pass the first check but not the other two.
        EXPECT_LT(message.size(), 400u) << message.substr(0, 400);
        EXPECT_NE(message.find("777"), std::string::npos) << message.substr(0, 400);
        EXPECT_NE(message.find("..."), std::string::npos) << message.substr(0, 400);
    }
}

// Each case puts the long text in a different place that a message may quote: a number, a string
// value, a dictionary key, the error path or a type name.
INSTANTIATE_TEST_SUITE_P(
    Readers, ErrorExcerptTest,
    ::testing::Values(
        ExcerptCase{"NumberOverflow",
                    [](const std::string& huge) { Json::Deserialize<Box<double>>(R"({"V":)" + huge + "}"); }},
        ExcerptCase{"StringForInteger",
                    [](const std::string& huge) { Json::Deserialize<Box<int>>(R"({"V":")" + huge + "\"}"); }},
        ExcerptCase{
            "Date",
            [](const std::string& huge) { Json::Deserialize<Box<sys_seconds>>(R"({"V":")" + huge + "\"}"); }},
        ExcerptCase{
            "TimeSpan",
            [](const std::string& huge) { Json::Deserialize<Box<Ticks>>(R"({"V":")" + huge + "\"}"); }},
        ExcerptCase{"ConverterText",
                    [](const std::string& huge) {
                        Json::Deserialize<With<Vec2, JsonConverterVector2>>(R"({"V":")" + huge + "\"}");
                    }},
        ExcerptCase{"DictionaryKey",
                    [](const std::string& huge) {
                        // The leading x makes the key something other than an integer, so the
                        // error is about its form and not about overflow. In this plain map a bad
                        // key throws.
                        Json::Deserialize<Box<std::map<int, int>>>(R"({"V":{"x)" + huge + "\":1}}");
                    }},
        ExcerptCase{"KeyInPath",
                    [](const std::string& huge) {
                        // Any text is a valid key here. What fails is the value, true in place of
                        // an integer, so the long key can reach the message only through the path.
                        Json::Deserialize<Box<std::map<std::string, int>>>(R"({"V":{")" + huge + "\":true}}");
                    }},
        ExcerptCase{"TypeName",
                    [](const std::string& huge) {
                        // This suite has no fixture to fill the shared registry, so the case does
                        // it before reading.
                        RegisterTestTypes();
                        Json::Deserialize<OfferHolder>(R"({"Offer":{"$type":")" + huge + "\"}}");
                    }}),
    [](const ::testing::TestParamInfo<ExcerptCase>& info) { return std::string(info.param.name); });

TEST(ErrorExcerptTest, CutsAtACharacterBoundary) {
    // The two-byte character takes up bytes 48 and 49. Cutting after 48 bytes would leave half of
    // it, so the excerpt ends at 47 and drops the character whole. Text that is short enough comes
    // back without dots.
    const std::string text = std::string(47, 'a') + "\xC3\xA9" + std::string(100, 'b');
    const std::string excerpt = JsonException::Excerpt(text);
    EXPECT_EQ(excerpt, std::string(47, 'a') + "...");
    EXPECT_EQ(JsonException::Excerpt("short"), "short");
}

// --- the round trip of every converter at representative values ---

struct RoundTripCase {
    const char* name;
    // Holds a whole check instead of a value, because the value types differ from case to case and
    // a table has a single parameter type.
    std::function<void()> check;
};

class RoundTripTest : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(RoundTripTest, WrittenValuesReadBackEqual) {
    GetParam().check();
}

template <class T>
void Integers() {
    using L = std::numeric_limits<T>;
    // Small types are widened to int by the division, so the result is cast back to keep the list
    // of one type.
    for (const T value : {L::min(), L::max(), T{0}, T(L::max() / 2)}) ExpectRoundTrip<Box<T>>(value);
}

INSTANTIATE_TEST_SUITE_P(
    Converters, RoundTripTest,
    ::testing::Values(
        RoundTripCase{"Integers",
                      [] {
                          Integers<std::int8_t>();
                          Integers<std::uint8_t>();
                          Integers<std::int16_t>();
                          Integers<std::uint16_t>();
                          Integers<std::int32_t>();
                          Integers<std::uint32_t>();
                          Integers<std::int64_t>();
                          // The largest value, 18,446,744,073,709,551,615, does not fit a signed
                          // 64-bit number, so the reader cannot pass every integer through one.
                          Integers<std::uint64_t>();
                      }},
        RoundTripCase{"Doubles",
                      [] {
                          using D = std::numeric_limits<double>;
                          // 0.1 + 0.2 needs 17 digits to come back exactly. 9007199254740993 is
                          // 2^53 + 1, which the literal already rounds to 2^53. JSON has no number
                          // for infinity or NaN, so the writer and the reader must agree on a form
                          // for them.
                          for (const double value :
                               {D::max(), D::lowest(), D::min(), D::denorm_min(), -D::denorm_min(), -0.0, 0.0,
                                D::epsilon(), 0.1 + 0.2, 1e15, 1e16, 123456789012345678.0, 1.0 / 3,
                                D::infinity(), -D::infinity(), D::quiet_NaN(), 9007199254740993.0, 4.35,
                                1e-7}) {
                              ExpectRoundTrip<Box<double>>(value);
                          }
                      }},
        RoundTripCase{"Floats",
                      [] {
                          using F = std::numeric_limits<float>;
                          // 16777216 is 2^24, the point beyond which a float can no longer hold
                          // every integer.
                          for (const float value :
                               {F::max(), F::lowest(), F::min(), F::denorm_min(), -0.0f, 0.1f, 16777216.f,
                                1e-7f, 3.4e38f, F::infinity(), F::quiet_NaN()}) {
                              ExpectRoundTrip<Box<float>>(value);
                          }
                      }},
        RoundTripCase{"Strings",
                      [] {
                          // The explicit length keeps the zero byte inside "a\0b", where the plain
                          // constructor would stop at it. The others cover escapes, control
                          // characters and characters of two, three and four bytes, one of them
                          // after a very long run.
                          for (const std::string value :
                               {std::string(), std::string("q\"b\\/\b\f\n\r\t"), std::string("\x01\x1F\x7F"),
                                std::string("a\0b", 3), std::string("\xC3\xA9\xE2\x80\xA8\xE2\x80\xA9"),
                                std::string("\xEF\xBF\xBF\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF"),
                                std::string(100'000, 'x') + "\xE4\xB8\xAD"}) {
                              ExpectRoundTrip<Box<std::string>>(value);
                          }
                      }},
        RoundTripCase{"MapKeys",
                      [] {
                          ExpectRoundTrip<Box<std::map<std::int64_t, int>>>({{Min64, 1}, {Max64, 2}, {0, 3}});
                          // An empty key, a key that looks like path syntax and one that needs
                          // escapes must all be treated as plain text.
                          ExpectRoundTrip<Box<std::map<std::string, int>>>(
                              {{"", 1}, {"a.b['c']", 2}, {"\xC3\xA9\n\"", 3}});
                      }},
        RoundTripCase{"TimeSpans",
                      [] {
                          // One tick less than a day is the longest span without a day part, and
                          // minus one day has nothing but a day part.
                          for (const Ticks value : {Ticks::min(), Ticks::max(), Ticks{0}, Ticks{-1},
                                                    Ticks{TicksPerDay - 1}, -Ticks{TicksPerDay}}) {
                              ExpectRoundTrip<Box<Ticks>>(value);
                              ExpectRoundTrip<With<Ticks, JsonConverterTimeSpan<>>>(value);
                          }
                          ExpectRoundTrip<Box<seconds>>(seconds{-86'400 * 10'675'199LL});
                          // The largest count of whole milliseconds that still fits into ticks:
                          // 922,337,203,685,477.
                          ExpectRoundTrip<Box<milliseconds>>(milliseconds{Max64 / 10'000});
                          ExpectRoundTrip<Box<duration<double>>>(duration<double>{-1.5});
                      }},
        RoundTripCase{"Dates",
                      [] {
                          const auto first = sys_days{year{1} / 1 / 1};
                          const auto last = sys_days{year{9999} / 12 / 31};
                          // The second value is the last tick of year 9999, reached by stepping
                          // back from the day after. The fourth lies just before the epoch, where
                          // the count turns negative. The last falls on a leap day and uses all
                          // seven decimals.
                          for (const sys_time<Ticks> value :
                               {sys_time<Ticks>{first}, sys_time<Ticks>{last + days{1}} - Ticks{1},
                                sys_time<Ticks>{}, sys_time<Ticks>{} - Ticks{1},
                                sys_time<Ticks>{sys_days{year{2024} / 2 / 29}} + Ticks{1234567}}) {
                              ExpectRoundTrip<Box<sys_time<Ticks>>>(value);
                          }
                          ExpectRoundTrip<Box<sys_seconds>>(sys_seconds{first});
                          ExpectRoundTrip<Box<sys_days>>(last);
                      }},
        RoundTripCase{
            "Vectors",
            [] {
                using F = std::numeric_limits<float>;
                for (const Vec2 value : {Vec2{F::max(), F::lowest()}, Vec2{-0.5f, 1e20f}, Vec2{0.125f, 0}})
                    ExpectRoundTrip<With<Vec2, JsonConverterVector2>>(value);
                ExpectRoundTrip<With<Vec3, JsonConverterVector3>>(Vec3{F::max(), -2.25f, 1e-3f});
                using I = std::numeric_limits<std::int32_t>;
                // Whole numbers at both ends of the 32-bit range, which a float could not carry
                // exactly.
                ExpectRoundTrip<With<Vec2Int, JsonConverterVector2Int>>(Vec2Int{I::min(), I::max()});
                ExpectRoundTrip<With<Vec3Int, JsonConverterVector3Int>>(Vec3Int{I::min(), 0, I::max()});
            }},
        RoundTripCase{
            "CollectionsAndEnums",
            [] {
                using I = std::numeric_limits<std::int32_t>;
                ExpectRoundTrip<With<std::map<std::int32_t, std::string>, JsonConverterIntDictionary>>(
                    {{I::min(), "\xC3\xA9"}, {I::max(), ""}, {0, "\""}});
                // Low is checked as a dictionary key here and in the default form below. The two
                // single-value enum converters get only High.
                ExpectRoundTrip<With<std::map<Level, int>, JsonConverterEnumDictionary>>(
                    {{Level::Low, I::min()}, {Level::High, I::max()}});
                ExpectRoundTrip<With<std::set<std::string>, JsonConverterHashSet>>({"", "a b", "\n"});
                ExpectRoundTrip<With<Level, JsonConverterStringEnum<>>>(Level::High);
                ExpectRoundTrip<With<Level, JsonConverterIntEnum>>(Level::High);
                ExpectRoundTrip<Box<Level>>(Level::Low);
                // The sign of the zero counts here and in the vector below, because Same has a
                // branch for both types.
                ExpectRoundTrip<Box<std::optional<double>>>(-0.0);
                ExpectRoundTrip<Box<std::vector<float>>>({std::numeric_limits<float>::max(), -0.0f});
            }},
        RoundTripCase{"ColoursAndVersions",
                      [] {
                          // The components are whole steps of 1/255, which a form with eight bits
                          // per channel can hold exactly. A value such as 0.5 lies between two
                          // steps.
                          ExpectRoundTrip<With<Color, JsonConverterColor>>(Color{1, 128 / 255.f, 0, 1});
                          ExpectRoundTrip<With<Color, JsonConverterColor>>(Color{0, 0, 1 / 255.f, 1});
                          // The shortest form in the table, with two parts, is set against all
                          // four parts at the 32-bit limit.
                          ExpectRoundTrip<With<Version, JsonConverterVersion>>(Version(0, 0));
                          ExpectRoundTrip<With<Version, JsonConverterVersion>>(
                              Version(2147483647, 2147483647, 2147483647, 2147483647));
                      }}),
    [](const ::testing::TestParamInfo<RoundTripCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Core::Json::Testing
