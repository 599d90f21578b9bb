/*
 * Runs the JSON facade from the caller's side: small structs are written, read or filled in place,
 * and the results are compared exactly. Their Describe templates name the members, and Box wraps
 * one value under the name V, so a single kind of value can be tried at a time. The tests cover
 * nulls and defaults, number ranges, dates, depth and loop limits, UTF-8, duplicate names, error
 * messages and parallel use. Those that write filled offers or rules call RegisterTestTypes first.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <thread>

#include "Core/Json/Json.h"
#include "Core/Json/JsonConverters.h"
#include "Core/Json/Tests/TestTypes.h"

namespace Core::Json::Testing {
namespace {

struct One {
    template <class V>
    void Describe(V& v) {
        v("A", A);
    }
    int A = 1;
};

struct Profile {
    template <class V>
    void Describe(V& v) {
        v("Name", Name);
        v("Coins", Coins);
        v("Nick", Nick);
        v("Rule", Rule);
        v("Tags", Tags);
        v("Inner", Inner);
    }
    // Name, Coins and Tags start out neither zero nor empty, so a test can tell a kept default
    // from a value that was reset.
    std::string Name = "new";
    int Coins = 10;
    std::optional<std::string> Nick;
    std::shared_ptr<GiftRule> Rule;
    std::vector<int> Tags = {1, 2};
    One Inner;
};

template <class T>
struct Box {
    template <class V>
    void Describe(V& v) {
        v("V", Value);
    }
    T Value{};
};

struct Node {
    template <class V>
    void Describe(V& v) {
        v("Next", Next);
    }
    // Each link nests one object deeper in the text, so the length of a chain sets the depth.
    std::shared_ptr<Node> Next;
};

// Writes every int as text, to show converters applied by type.
class IntAsText : public JsonConverter<int> {
public:
    void Serialize(const int& value, JsonWriter& writer) const override {
        writer.String("#" + std::to_string(value));
    }
};

std::string Nested(int depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonFacadeTest, IndentedAndCompactForms) {
    EXPECT_EQ(Json::Serialize(One{}), R"({"A":1})");
    EXPECT_EQ(Json::Serialize(One{}, Formatting::Indented), "{\n  \"A\": 1\n}");

    Box<std::vector<int>> box{{1, 2}};
    EXPECT_EQ(Json::Serialize(box, Formatting::Indented), "{\n  \"V\": [\n    1,\n    2\n  ]\n}");
    Box<std::vector<int>> empty;
    EXPECT_EQ(Json::Serialize(empty, Formatting::Indented), "{\n  \"V\": []\n}");
}

TEST(JsonFacadeTest, NullsAreOmittedAndNeverOverwrite) {
    Profile profile;
    // Nick and Rule are null and left out by the facade's own settings; the plain defaults below
    // write both.
    EXPECT_EQ(Json::Serialize(profile), R"({"Name":"new","Coins":10,"Tags":[1,2],"Inner":{"A":1}})");

    // Null leaves a member at its constructed value, and a name that Describe does not list is
    // skipped with its nested content.
    Profile read = Json::Deserialize<Profile>(
        R"({"Name":null,"Coins":null,"Nick":null,"Unknown":{"x":[1]},"Tags":null})");
    EXPECT_EQ(read.Name, "new");
    EXPECT_EQ(read.Coins, 10);
    EXPECT_FALSE(read.Nick);
    EXPECT_EQ(read.Tags, (std::vector<int>{1, 2}));

    // The plain defaults write nulls.
    EXPECT_EQ(Json::Serialize(profile, Formatting::None, JsonSettings::Defaults()),
              R"({"Name":"new","Coins":10,"Nick":null,"Rule":null,"Tags":[1,2],"Inner":{"A":1}})");
}

TEST(JsonFacadeTest, PopulateFillsInPlaceAndReplacesLists) {
    Profile profile;
    // The constructor sets A to 1, so the 5 would be lost if Inner were built anew.
    profile.Inner.A = 5;
    Json::PopulateObject(R"({"Coins":3,"Tags":[7],"Inner":{}})", profile);
    EXPECT_EQ(profile.Coins, 3);
    EXPECT_EQ(profile.Name, "new");
    EXPECT_EQ(profile.Tags, (std::vector<int>{7}));  // replaced, not appended to the defaults
    EXPECT_EQ(profile.Inner.A, 5);                   // nested object filled in place

    // Round trips do not grow constructor-made lists.
    Profile again = Json::Deserialize<Profile>(Json::Serialize(Profile{}));
    EXPECT_EQ(again.Tags, (std::vector<int>{1, 2}));
}

TEST(JsonFacadeTest, EmptyTextAndNullGiveDefaults) {
    // Empty, blank or null text counts as no document; truncated text and an array in place of an
    // object are errors.
    EXPECT_EQ(Json::Deserialize<Profile>("").Coins, 10);
    EXPECT_EQ(Json::Deserialize<Profile>("null").Coins, 10);
    EXPECT_EQ(Json::Deserialize<std::shared_ptr<Offer>>("  "), nullptr);
    EXPECT_THROW(Json::Deserialize<Profile>("{\"Coins\":"), JsonException);
    EXPECT_THROW(Json::Deserialize<Profile>("[1]"), JsonException);
}

struct IntegerCase {
    const char* text;
    bool ok;
};

template <class T>
void ExpectIntegers(std::initializer_list<IntegerCase> cases) {
    for (const IntegerCase& c : cases) {
        // The text goes in as it is, so a case for a string brings its own quotes.
        const std::string text = std::string(R"({"V":)") + c.text + "}";
        if (c.ok) {
            EXPECT_NO_THROW(Json::Deserialize<Box<T>>(text)) << c.text;
        } else {
            EXPECT_THROW(Json::Deserialize<Box<T>>(text), JsonException) << c.text;
        }
    }
}

TEST(JsonFacadeTest, IntegersAreCheckedForKindAndRange) {
    // A whole number may carry a fraction of zero: 2.0 passes, 1.5 does not. 300 is refused
    // instead of wrapping to 300 - 256 = 44.
    ExpectIntegers<std::uint8_t>(
        {{"255", true}, {"300", false}, {"-1", false}, {"1.5", false}, {"2.0", true}});
    // 1e2 is whole and fits, so it reads as 100; a string of digits, a boolean or an array is not
    // converted.
    ExpectIntegers<int>({{"2147483647", true},
                         {"2147483648", false},
                         {"1.5", false},
                         {"1e2", true},
                         {"\"12\"", false},
                         {"true", false},
                         {"[]", false}});
    ExpectIntegers<std::int64_t>(
        {{"-9223372036854775808", true}, {"9223372036854775808", false}, {"1e19", false}});
    // The largest value needs all 64 bits; a double, with 53, would round it up to 2^64.
    ExpectIntegers<std::uint64_t>({{"18446744073709551615", true}, {"-1", false}});
    // 1e300 is finite but far beyond the largest float, about 3.4e38, and fails instead of turning
    // into infinity.
    ExpectIntegers<float>({{"1e300", false}, {"1.5", true}, {"\"NaN\"", true}});

    EXPECT_EQ(Json::Deserialize<Box<int>>(R"({"V":1e2})").Value, 100);
    try {
        Json::Deserialize<Box<std::uint8_t>>("{\n  \"V\": 300\n}");
        FAIL();
    } catch (const JsonException& error) {
        // The position is that of the last digit: two blanks, "V" up to 5, the colon at 6, a
        // blank, and 300 from 8 to 10.
        EXPECT_STREQ(error.what(),
                     "Error converting value 300 to type 'uint8'. Path 'V', line 2, position 10.");
        EXPECT_EQ(error.Path(), "V");
        EXPECT_EQ(error.LineNumber(), 2);
        EXPECT_EQ(error.LinePosition(), 10);
    }
}

TEST(JsonFacadeTest, NumbersAndStringsAreWrittenInTheirInvariantForms) {
    EXPECT_EQ(Json::Serialize(Box<double>{1.0}), R"({"V":1.0})");
    EXPECT_EQ(Json::Serialize(Box<double>{0.25}), R"({"V":0.25})");
    EXPECT_EQ(Json::Serialize(Box<double>{1e20}), R"({"V":1E+20})");
    // The shortest text is found for float; as a double the same value would need
    // 0.10000000149011612.
    EXPECT_EQ(Json::Serialize(Box<float>{0.1f}), R"({"V":0.1})");
    EXPECT_EQ(Json::Serialize(Box<double>{std::numeric_limits<double>::quiet_NaN()}), R"({"V":"NaN"})");
    EXPECT_EQ(Json::Serialize(Box<double>{-std::numeric_limits<double>::infinity()}), R"({"V":"-Infinity"})");
    EXPECT_TRUE(std::isinf(Json::Deserialize<Box<double>>(R"({"V":"Infinity"})").Value));
    // The sum is 0.30000000000000004, so the comparison fails unless all 17 digits survive the
    // trip.
    EXPECT_EQ(Json::Deserialize<Box<double>>(Json::Serialize(Box<double>{0.1 + 0.2})).Value, 0.1 + 0.2);
    EXPECT_EQ(Json::Serialize(Box<bool>{true}), R"({"V":true})");

    Box<std::string> text{"q\"b\\\n\x01 \xE2\x80\xA8 \xC3\xA9 \xF0\x9F\x98\x80"};
    const std::string written = Json::Serialize(text);
    EXPECT_EQ(written, "{\"V\":\"q\\\"b\\\\\\n\\u0001 \\u2028 \xC3\xA9 \xF0\x9F\x98\x80\"}");
    EXPECT_EQ(Json::Deserialize<Box<std::string>>(written).Value, text.Value);
}

TEST(JsonFacadeTest, DatesAreIsoUtc) {
    using namespace std::chrono;
    const sys_time<milliseconds> date =
        sys_days{year{2024} / 5 / 1} + hours{12} + minutes{30} + milliseconds{250};
    EXPECT_EQ(Json::Serialize(Box<sys_time<milliseconds>>{date}), R"({"V":"2024-05-01T12:30:00.25Z"})");
    EXPECT_EQ(Json::Serialize(Box<sys_seconds>{floor<seconds>(date)}), R"({"V":"2024-05-01T12:30:00Z"})");
    EXPECT_EQ(Json::Deserialize<Box<sys_time<milliseconds>>>(R"({"V":"2024-05-01T12:30:00.25Z"})").Value,
              date);
    // 14:30 at +02:00 is 12:30 UTC, the same instant as above.
    EXPECT_EQ(Json::Deserialize<Box<sys_time<milliseconds>>>(R"({"V":"2024-05-01T14:30:00.25+02:00"})").Value,
              date);
    // Seven digits count steps of 100 ns, so .1234567 is 123456700 ns and needs the nanosecond
    // type.
    const auto ticks =
        Json::Deserialize<Box<sys_time<nanoseconds>>>(R"({"V":"2024-05-01T12:30:00.1234567Z"})").Value;
    EXPECT_EQ(Json::Serialize(Box<sys_time<nanoseconds>>{ticks}), R"({"V":"2024-05-01T12:30:00.1234567Z"})");
    // Well-formed, but February 2024 ends on the 29th.
    EXPECT_THROW(Json::Deserialize<Box<sys_seconds>>(R"({"V":"2024-02-30T00:00:00Z"})"), JsonException);
    EXPECT_THROW(Json::Deserialize<Box<sys_seconds>>(R"({"V":"yesterday"})"), JsonException);
}

TEST(JsonFacadeTest, CollectionsAndEnumsWithoutConverters) {
    enum class Kind : std::uint8_t { A, B };
    Box<std::map<std::string, int>> map{{{"b", 2}, {"a", 1}}};
    EXPECT_EQ(Json::Serialize(map), R"({"V":{"a":1,"b":2}})");
    Box<std::map<int, std::string>> byInt{{{3, "x"}}};
    EXPECT_EQ(Json::Serialize(byInt), R"({"V":{"3":"x"}})");
    EXPECT_EQ(Json::Deserialize<decltype(byInt)>(R"({"V":{"3":"x"}})").Value.at(3), "x");
    EXPECT_THROW(Json::Deserialize<decltype(byInt)>(R"({"V":{"three":"x"}})"), JsonException);
    Box<std::set<std::string>> set{{"x", "y"}};
    EXPECT_EQ(Json::Serialize(set), R"({"V":["x","y"]})");
    // Enumerations without a converter are numbers.
    EXPECT_EQ(Json::Serialize(Box<Kind>{Kind::B}), R"({"V":1})");
    EXPECT_EQ(Json::Deserialize<Box<Kind>>(R"({"V":1})").Value, Kind::B);
    // 256 does not fit the std::uint8_t beneath Kind; a plain cast would turn it into 0, the value
    // of A.
    EXPECT_THROW(Json::Deserialize<Box<Kind>>(R"({"V":256})"), JsonException);
    Box<std::optional<int>> optional{5};
    EXPECT_EQ(Json::Serialize(optional), R"({"V":5})");
    EXPECT_EQ(Json::Deserialize<decltype(optional)>(R"({"V":6})").Value, 6);
}

TEST(JsonFacadeTest, DepthBombIsRefusedBeforeAnyCopy) {
    // 256 levels are still read and 257 are not.
    EXPECT_NO_THROW(Json::Deserialize(Nested(256)));
    EXPECT_THROW(Json::Deserialize(Nested(257)), JsonException);
    // Far deeper than any stack would take if it were copied or dumped recursively.
    try {
        Json::Deserialize<Box<std::vector<int>>>(R"({"V":)" + Nested(1'000'000) + "}");
        FAIL();
    } catch (const JsonException& error) {
        EXPECT_NE(std::string(error.what()).find("MaxDepth of 256"), std::string::npos) << error.what();
    }
    // Objects count towards the depth like arrays: this text nests 300 of them around a single 1.
    const std::string objects = [] {
        std::string text;
        for (int i = 0; i < 300; ++i) text += R"({"a":)";
        text += "1";
        for (int i = 0; i < 300; ++i) text += "}";
        return text;
    }();
    EXPECT_THROW(Json::Deserialize(objects), JsonException);
}

TEST(JsonFacadeTest, DeepButBoundedChainsRoundTrip) {
    // The head and 250 links make 251 nested objects, just inside the limit of 256.
    auto head = std::make_shared<Node>();
    auto tail = head;
    // The assignment runs from right to left: the new node is linked behind tail, and then tail
    // moves to it.
    for (int i = 0; i < 250; ++i) tail = tail->Next = std::make_shared<Node>();
    const std::string text = Json::Serialize(*head);
    Node copy = Json::Deserialize<Node>(text);
    int length = 0;
    for (auto node = copy.Next; node; node = node->Next) ++length;
    EXPECT_EQ(length, 250);
    EXPECT_EQ(Json::Serialize(copy), text);
    // Takes both chains apart from the front, since dropping a whole chain would destroy its nodes
    // by nested destructor calls, one level per node.
    for (auto* chain : {&head, &copy.Next}) {
        while (*chain) *chain = std::exchange((*chain)->Next, nullptr);
    }
    // vector<bool> yields proxy objects instead of references to bool, so it is a case of its own.
    EXPECT_EQ((Json::Deserialize<Box<std::vector<bool>>>(R"({"V":[true,false]})").Value),
              (std::vector<bool>{true, false}));
}

TEST(JsonFacadeTest, ReferenceLoopFailsTheWrite) {
    auto node = std::make_shared<Node>();
    node->Next = node;
    EXPECT_THROW(Json::Serialize(*node), JsonException);
    node->Next.reset();  // break the cycle for the leak checker
    // A chain deeper than the bound fails as well, so every written text can be read.
    auto head = std::make_shared<Node>();
    auto tail = head;
    for (int i = 0; i < 300; ++i) tail = tail->Next = std::make_shared<Node>();
    EXPECT_THROW(Json::Serialize(*head), JsonException);
    while (head) head = std::exchange(head->Next, nullptr);
}

TEST(JsonFacadeTest, InvalidUtf8IsRefusedOnReadAndWrite) {
    // In order: a lead byte without its continuation, an overlong slash, the surrogate U+D800, a
    // value above U+10FFFF, a byte that UTF-8 never uses, and a three-byte sequence cut short.
    for (const char* bad : {"\xC3\x28", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF", "\xE2\x82"}) {
        const std::string text = std::string(R"({"V":")") + bad + "\"}";
        EXPECT_THROW(Json::Deserialize<Box<std::string>>(text), JsonException) << text;
        EXPECT_THROW(Json::Serialize(Box<std::string>{bad}), JsonException);
    }
    EXPECT_THROW(Json::Deserialize<Box<std::string>>(R"({"V":"\ud800"})"),
                 JsonException);  // lone surrogate escape
    // The two surrogate escapes join into one code point, U+1F600, stored as four bytes.
    EXPECT_EQ(Json::Deserialize<Box<std::string>>(R"({"V":"\u00e9\ud83d\ude00"})").Value,
              "\xC3\xA9\xF0\x9F\x98\x80");
}

TEST(JsonFacadeTest, TreeKeepsMemberOrderAndLastDuplicate) {
    // The repeated b takes the last value but keeps the place of the first.
    const nlohmann::ordered_json tree = Json::Deserialize(R"({"b":1,"a":2,"b":3})");
    EXPECT_EQ(tree.dump(), R"({"b":3,"a":2})");
    // Large objects take the indexed path.
    std::string text = "{";
    for (int i = 0; i < 40; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    text += R"("k5":"last"})";
    const nlohmann::ordered_json big = Json::Deserialize(text);
    EXPECT_EQ(big.size(), 40u);
    EXPECT_EQ(big["k5"], "last");
    EXPECT_EQ(big.begin().key(), "k0");
}

TEST(JsonFacadeTest, ConverterOverloadUsesPlainDefaults) {
    RegisterTestTypes();
    OfferHolder holder;
    auto gift = std::make_shared<GiftOffer>();
    gift->Price = 5;
    holder.Held = gift;
    // With a converter given, the plain defaults apply: Gift appears as null and there is no
    // $type. The call without one does the opposite.
    EXPECT_EQ(Json::Serialize(holder, Formatting::None, IntAsText()),
              R"({"Offer":{"Price":"#5","Gift":null}})");
    EXPECT_EQ(Json::Serialize(holder),
              R"({"Offer":{"$type":"Shop.Offers.GiftOffer, Shop.Offers","Price":5}})");
}

TEST(JsonExceptionTest, MessageComposition) {
    EXPECT_EQ(JsonException::FormatMessage(true, 3, 18, "Offers[0].Status",
                                           "Unexpected token Boolean when parsing enum."),
              "Unexpected token Boolean when parsing enum. Path 'Offers[0].Status', line 3, position 18.");
    // Without line information only the path is added. The message is trimmed and given a full
    // stop, unless it already has one or ends in a line break, which is kept.
    EXPECT_EQ(JsonException::FormatMessage(false, 0, 0, "A", "  bad thing  "), "bad thing. Path 'A'.");
    EXPECT_EQ(JsonException::FormatMessage(false, 0, 0, "A", "kept as is\n"), "kept as is\nPath 'A'.");
    EXPECT_EQ(JsonException::FormatMessage(false, 0, 0, "['a b'].c", "x."), "x. Path '['a b'].c'.");
    const JsonException plain("plain");
    EXPECT_STREQ(plain.what(), "plain");
    EXPECT_EQ(plain.LineNumber(), 0);
    EXPECT_EQ(JsonException::GetLineNumber(nullptr), 0);
}

TEST(JsonFacadeTest, UsableFromSeveralThreadsAtOnce) {
    // Registration is finished before the first thread starts.
    RegisterTestTypes();
    RuleList list;
    for (int i = 0; i < 50; ++i) list.Rules.push_back(std::make_shared<GiftRule>(i));
    const std::string expected = Json::Serialize(list);
    std::vector<std::thread> threads;
    // One slot per thread, so no two threads write the same element; the main thread reads them
    // after the joins.
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t) {
        // t is copied because the loop goes on changing it; the rest can be captured by reference,
        // as the threads are joined before it goes out of scope.
        threads.emplace_back([&, t] {
            for (int round = 0; round < 50; ++round) {
                if (Json::Serialize(Json::Deserialize<RuleList>(expected)) != expected) ++failures[t];
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failures, std::vector<int>(4, 0));
}

}  // namespace
}  // namespace Core::Json::Testing

TEST(JsonFacadeTest, ParseErrorsNameThePositionButNeverQuoteTheDocument) {
    // An unterminated string, a bare word and a doubled comma, which must all fail to parse.
    for (const char* text :
         {R"({"Name": "secret-player-7)", R"({"Name": secret})", R"({"A": 1,, "Token": "abc"})"}) {
        try {
            Core::Json::Json::Deserialize(text);
            ADD_FAILURE() << "no error for " << text;
        } catch (const Core::Json::JsonException& error) {
            std::string message = error.what();
            EXPECT_EQ(message.find("secret"), std::string::npos) << message;
            // "last read" is how nlohmann's parse errors introduce the input they quote, so its
            // absence shows that this part is not passed on.
            EXPECT_EQ(message.find("last read"), std::string::npos) << message;
            EXPECT_NE(message.find("line 1"), std::string::npos) << message;
        }
    }
}
