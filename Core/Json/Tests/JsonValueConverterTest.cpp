/*
 * Checks the value converters by pushing single values through Json in both directions and
 * comparing exact text, parsed values or exception messages. Write and Read wrap a value in With,
 * a one-member box that ties it to the converter under test. Converters built with arguments, and
 * the case that needs a deeper error path, use small structs with a Describe of their own. Read
 * can seed the box, so a test can tell an untouched value from an overwritten one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "Core/Json/Json.h"
#include "Core/Json/JsonConverters.h"

namespace Core::Json::Testing {
namespace {

using Engine::Scene::Color;
using Engine::Scene::Vec2;
using Engine::Scene::Vec2Int;
using Engine::Scene::Vec3;
using Engine::Scene::Vec3Int;

// The numbers skip 1 so that a value can't pass for a position: Paused is the second name but has
// the value 2.
enum class Status { ACTIVE = 0, Paused = 2, Done = 3 };
CORE_JSON_ENUM(Status, ACTIVE, Paused, Done)

template <class T, class C>
struct With {
    // Serves writing and reading alike. The key "V" is the path that the expected error messages
    // quote, and C() requires a default-constructible converter.
    template <class V>
    void Describe(V& v) {
        v("V", Value, C());
    }
    T Value{};
};

template <class T, class C>
std::string Write(const T& value) {
    return Json::Serialize(With<T, C>{value});
}

// The text is pasted in as raw JSON, so a string must bring its own quotes. Error positions count
// the wrapper's characters too.
template <class T, class C>
T Read(const std::string& text, T initial = T{}) {
    With<T, C> box{initial};
    Json::PopulateObject(R"({"V":)" + text + "}", box);
    return box.Value;
}

TEST(JsonValueConverterTest, Colours) {
    // The extra parentheses keep the commas of the template arguments from splitting the macro's
    // arguments. Green is 0.5 * 255 = 127.5, written as hex 80 (128).
    EXPECT_EQ((Write<Color, JsonConverterColor>({1, 0.5f, 0, 1})), R"({"V":"FF8000"})");
    EXPECT_EQ((Write<Color, JsonConverterColor>({0.2f, 0.4f, 0.6f, 0.3f})), R"({"V":"336699"})");
    EXPECT_EQ((Write<Color, JsonConverterColor>({2, -1, 0.5f / 255, 1})),
              R"({"V":"FF0000"})");  // clamped; 0.5 to even
    const Color read = Read<Color, JsonConverterColor>(R"("336699")");
    EXPECT_NEAR(read.r, 0.2f, 1e-6);
    EXPECT_NEAR(read.b, 0.6f, 1e-6);
    EXPECT_EQ(read.a, 1.0f);
    // In the short form each digit is doubled: 8 becomes hex 88, which is 136.
    EXPECT_EQ((Read<Color, JsonConverterColor>(R"("F80")")).g, 136 / 255.0f);
    EXPECT_EQ((Read<Color, JsonConverterColor>(R"("FF000080")")).a, 128 / 255.0f);
    // The seed is white, so getting Color{} shows that unreadable text overwrites the member with
    // the default colour.
    EXPECT_EQ((Read<Color, JsonConverterColor>(R"("nonsense")", Color::White())), Color{});  // not reported
}

TEST(JsonValueConverterTest, FloatVectors) {
    struct Case {
        Vec2 value;
        const char* text;
    };
    // At most three decimals, ties to even: 0.0625 gives 0.062, 0.1875 gives 0.188. The float
    // nearest -0.0005 lies slightly beyond it, so it is no tie and gives -0.001. -0.0001 becomes 0
    // without a sign, and the two huge values take an exponent and 15 significant digits.
    for (const Case& c : {Case{{0.0625f, 0.1875f}, "0.062;0.188"}, Case{{1.23456f, -2}, "1.235;-2"},
                          Case{{0.0625f, 0}, "0.062;0"}, Case{{1e20f, -0.0001f}, "1.00000002004088E+20;0"},
                          Case{{-0.0005f, 2.5f}, "-0.001;2.5"},
                          Case{{0.00001f, 1125899906842624.f}, "0;1.12589990684262E+15"}}) {
        EXPECT_EQ((Write<Vec2, JsonConverterVector2>(c.value)), std::string(R"({"V":")") + c.text + "\"}")
            << c.text;
    }
    EXPECT_EQ((Write<Vec3, JsonConverterVector3>({1, 2.5f, -3})), R"({"V":"1;2.5;-3"})");

    EXPECT_EQ((Read<Vec2, JsonConverterVector2>(R"(" 1.5 ;2e1;9")")), (Vec2{1.5f, 20}));
    // A sign may also trail its digits, so "5-" reads as -5.
    EXPECT_EQ((Read<Vec2, JsonConverterVector2>(R"("5-;+2")")), (Vec2{-5, 2}));
    EXPECT_EQ((Read<Vec3, JsonConverterVector3>(R"("1;2;3")")), (Vec3{1, 2, 3}));
    // "1,5;2": the group separator is refused instead of reading 15.
    for (const char* bad : {R"("1,5;2")", R"("1")", R"("a;2")", R"("1e40;0")", R"("1;2")"}) {
        // "1;2" is a complete Vec2 and fails only for want of a third component, so it has to be
        // read as a Vec3.
        if (std::string(bad) == R"("1;2")") {
            EXPECT_THROW((Read<Vec3, JsonConverterVector3>(bad)), JsonException) << bad;
        } else {
            EXPECT_THROW((Read<Vec2, JsonConverterVector2>(bad)), JsonException) << bad;
        }
    }
}

TEST(JsonValueConverterTest, IntegerVectors) {
    EXPECT_EQ((Write<Vec2Int, JsonConverterVector2Int>({3, -5})), R"({"V":"3;-5"})");
    EXPECT_EQ((Write<Vec3Int, JsonConverterVector3Int>({1, 2, 3})), R"({"V":"1;2;3"})");
    EXPECT_EQ((Read<Vec2Int, JsonConverterVector2Int>(R"("4;5;6")")), (Vec2Int{4, 5}));
    // The notation is free as long as the value is whole: 5e1 is 50, while 4.5 below is refused.
    EXPECT_EQ((Read<Vec2Int, JsonConverterVector2Int>(R"("4.0;5e1")")), (Vec2Int{4, 50}));
    EXPECT_EQ((Read<Vec3Int, JsonConverterVector3Int>(R"("-1;0;7")")), (Vec3Int{-1, 0, 7}));
    for (const char* bad : {R"("4")", R"("4.5;1")", R"("1,000;2")", R"("3000000000;1")"}) {
        EXPECT_THROW((Read<Vec2Int, JsonConverterVector2Int>(bad)), JsonException) << bad;
    }
    try {
        Read<Vec2Int, JsonConverterVector2Int>(R"("4")");
    } catch (const JsonException& error) {
        // Position 8 is the closing quote of the value in {"V":"4"}, counted from 1.
        EXPECT_STREQ(error.what(),
                     "Error parsing Engine::Scene::Vec2Int string: 4. Path 'V', line 1, position 8.");
    }
}

TEST(JsonValueConverterTest, VersionsAndTimeSpans) {
    EXPECT_EQ((Write<Version, JsonConverterVersion>(Version(1, 4))), R"({"V":"1.4"})");
    EXPECT_EQ((Write<Version, JsonConverterVersion>(Version(1, 4, 2))), R"({"V":"1.4.2"})");
    EXPECT_EQ((Read<Version, JsonConverterVersion>(R"("2.0")")), Version(2, 0));
    EXPECT_EQ((Read<Version, JsonConverterVersion>(R"("1.2.3.4")")), Version(1, 2, 3, 4));
    for (const char* bad : {R"("2")", R"("1.-2")", R"("1.x")", R"("1.2.3.4.5")"}) {
        EXPECT_THROW((Read<Version, JsonConverterVersion>(bad)), JsonException) << bad;
    }
    EXPECT_LT(Version(1, 4), Version(1, 4, 0));
    // Components compare as numbers, 4 before 10, although "1.10" sorts before "1.4.2" as text.
    EXPECT_LT(Version(1, 4, 2), Version(1, 10));

    using namespace std::chrono;
    using Span = JsonConverterTimeSpan<>;
    const auto span =
        duration_cast<detail::Ticks>(days{1} + hours{2} + minutes{3} + seconds{4} + milliseconds{500});
    // Days, then hours, minutes and seconds, then seven fraction digits. Zero days and a zero
    // fraction are left out, as the next check shows.
    EXPECT_EQ((Write<detail::Ticks, Span>(span)), R"({"V":"1.02:03:04.5000000"})");
    EXPECT_EQ((Write<detail::Ticks, Span>(-duration_cast<detail::Ticks>(minutes{90}))),
              R"({"V":"-01:30:00"})");
    EXPECT_EQ((Read<detail::Ticks, Span>(R"("1.02:03:04.5")")), span);
    // A lone number counts days, whereas two parts are hours and minutes.
    EXPECT_EQ((Read<detail::Ticks, Span>(R"("3")")), duration_cast<detail::Ticks>(days{3}));
    EXPECT_EQ((Read<detail::Ticks, Span>(R"("10:20")")),
              duration_cast<detail::Ticks>(hours{10} + minutes{20}));
    // Hours don't carry over into days, so 25 is refused.
    EXPECT_THROW((Read<detail::Ticks, Span>(R"("25:00")")), JsonException);
}

// Sits inside OfferList below, so that an error path has both an index and a member name to show.
struct OfferStatus {
    template <class V>
    void Describe(V& v) {
        v("Status", Value, StringEnum);
    }
    Status Value = Status::Done;
};

struct OfferList {
    template <class V>
    void Describe(V& v) {
        v("Offers", Offers);
    }
    std::vector<OfferStatus> Offers;
};

TEST(JsonValueConverterTest, StringEnumerations) {
    EXPECT_EQ((Write<Status, decltype(StringEnum)>(Status::Paused)), R"({"V":"Paused"})");
    EXPECT_EQ((Write<Status, decltype(StringEnum)>(static_cast<Status>(7))), R"({"V":"7"})");
    EXPECT_EQ((Write<std::optional<Status>, decltype(StringEnum)>(std::nullopt)), R"({})");
    EXPECT_EQ((Read<Status, decltype(StringEnum)>(R"("ACTIVE")", Status::Done)), Status::ACTIVE);
    // An unmatched name doesn't throw here; the seed Done simply stays.
    EXPECT_EQ((Read<Status, decltype(StringEnum)>(R"("active")", Status::Done)),
              Status::Done);  // exact case, no fallback
    EXPECT_EQ((Read<Status, decltype(StringEnum)>("2", Status::Done)), Status::Paused);
    EXPECT_EQ((Read<Status, decltype(StringEnum)>(R"("3")", Status::ACTIVE)), Status::Done);
    EXPECT_EQ((Read<std::optional<Status>, decltype(StringEnum)>("null", Status::Done)), Status::Done);
    EXPECT_THROW((Read<Status, decltype(StringEnum)>("null")), JsonException);

    OfferStatus status;
    Json::PopulateObject(R"({"Status":"ACTIVE"})", status);
    EXPECT_EQ(status.Value, Status::ACTIVE);

    // A boolean fails with the converter's message, path, line and position.
    try {
        Json::Deserialize<OfferList>("{\"Offers\": [\n  {\n    \"Status\": true}]}");
        FAIL();
    } catch (const JsonException& error) {
        // Position 18 is the end of true on the third line: 4 spaces, 8 for the quoted key, 2 for
        // the colon and space, 4 for the word.
        EXPECT_STREQ(
            error.what(),
            "Unexpected token Boolean when parsing enum. Path 'Offers[0].Status', line 3, position 18.");
        EXPECT_EQ(error.Path(), "Offers[0].Status");
    }
}

struct FallbackStatus {
    template <class V>
    void Describe(V& v) {
        v("S", Value, JsonConverterStringEnum(Status::Paused));
        v("O", Optional, JsonConverterStringEnum(Status::Paused));
    }
    Status Value = Status::Done;
    std::optional<Status> Optional;
};

TEST(JsonValueConverterTest, StringEnumerationFallback) {
    // Value starts as Done and Optional as empty, so Paused in both must come from the fallback.
    // Without a fallback, null left the seed in place.
    const auto read = Json::Deserialize<FallbackStatus>(R"({"S":"Gone","O":null})");
    EXPECT_EQ(read.Value, Status::Paused);
    EXPECT_EQ(read.Optional, Status::Paused);
    EXPECT_EQ(JsonConverterStringEnum(Status::Done).Fallback(), Status::Done);
    EXPECT_FALSE(StringEnum.HasFallback());
}

struct Shell {
    template <class V>
    void Describe(V& v) {
        v("Big", Big, JsonConverterMongo(true));
        v("Small", Small, JsonConverterMongo(true));
        v("Kind", Kind, JsonConverterMongo(true));
        v("Off", Off, JsonConverterMongo(false));
    }
    std::int64_t Big = 5;
    std::int32_t Small = 6;
    Status Kind = Status::Paused;
    std::int64_t Off = 7;
};

TEST(JsonValueConverterTest, IntEnumerationsAndShellNumbers) {
    EXPECT_EQ((Write<Status, JsonConverterIntEnum>(Status::Paused)), R"({"V":2})");
    EXPECT_EQ((Read<Status, JsonConverterIntEnum>("3")), Status::Done);
    EXPECT_EQ((Read<Status, JsonConverterIntEnum>(R"("Paused")")), Status::Paused);
    EXPECT_EQ((Read<std::optional<Status>, JsonConverterIntEnum>("null", Status::Done)), Status::Done);
    try {
        Read<Status, JsonConverterIntEnum>(R"("Nope")");
        FAIL();
    } catch (const JsonException& error) {
        EXPECT_STREQ(error.what(),
                     "Error converting value \"Nope\" to type 'Status'. Path 'V', line 1, position 11.");
    }
    EXPECT_THROW((Read<Status, JsonConverterIntEnum>("1.5")), JsonException);
    EXPECT_THROW((Read<Status, JsonConverterIntEnum>("null")), JsonException);

    // The width of the member picks the wrapper, and the enum is written like a 32-bit number. Off
    // shows the plain form.
    EXPECT_EQ(Json::Serialize(Shell{}),
              R"({"Big":NumberLong(5),"Small":NumberInt(6),"Kind":NumberInt(2),"Off":7})");
    EXPECT_EQ(Json::Deserialize<Shell>(R"({"Big":9})").Big, 9);  // reading skips the converter
    // Dereferencing the temporary pointer yields an int lvalue, which lives until the whole
    // expression has been evaluated.
    EXPECT_THROW(JsonConverterMongo(true).ReadJson(JsonReader(), *std::make_unique<int>()), std::logic_error);
}

}  // namespace
}  // namespace Core::Json::Testing
