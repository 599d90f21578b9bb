/*
 * Tests the ASCII text helpers, type naming and exception description. Trimming and exceptions run
 * as parameterised suites, where a table of cases feeds one test body and each case carries its
 * own expected values. The remaining tests are plain checks on chosen inputs, many of them at the
 * edges of the ASCII ranges.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Text/TextUtil.h"

using namespace Engine::Text;

namespace {

// One input with the expected result of each trim direction; an empty `both` also means that the
// text counts as blank.
struct TrimCase {
    const char* name;
    std::string text;
    std::string start;
    std::string end;
    std::string both;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the
// object's raw bytes.
void PrintTo(const TrimCase& c, std::ostream* os) {
    *os << c.name;
}

class TrimTest : public testing::TestWithParam<TrimCase> {};

TEST_P(TrimTest, TrimsAsciiWhitespaceOnly) {
    const TrimCase& c = GetParam();
    EXPECT_EQ(TrimStart(c.text), c.start);
    EXPECT_EQ(TrimEnd(c.text), c.end);
    EXPECT_EQ(Trim(c.text), c.both);
    // Blank and trimmed to nothing must agree, so no separate expected value is needed.
    EXPECT_EQ(IsBlank(c.text), c.both.empty());
}

// The case with embedded nuls passes explicit lengths, because building a std::string from a bare
// literal would stop at the first nul.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrimTest,
    testing::Values(TrimCase{"empty", "", "", "", ""},
                    TrimCase{"every whitespace byte", " \t\n\v\f\r", "", "", ""},
                    TrimCase{"nothing to trim", "a b", "a b", "a b", "a b"},
                    TrimCase{"both ends", "\t a b \r\n", "a b \r\n", "\t a b", "a b"},
                    TrimCase{"single character", " x ", "x ", " x", "x"},
                    TrimCase{"embedded nul is not whitespace", std::string(" \0 ", 3), std::string("\0 ", 2),
                             std::string(" \0", 2), std::string("\0", 1)},
                    // No-break space (UTF-8 and Latin-1) and other high bytes stay.
                    TrimCase{"non-ASCII bytes", "\xC2\xA0x\xA0 ", "\xC2\xA0x\xA0 ", "\xC2\xA0x\xA0",
                             "\xC2\xA0x\xA0"},
                    TrimCase{"high bytes only", "\x85\xA0", "\x85\xA0", "\x85\xA0", "\x85\xA0"}),
    [](const testing::TestParamInfo<TrimCase>& info) {
        // GoogleTest accepts only letters, digits and underscores in test names, so "both ends"
        // becomes "both_ends". Names must still differ after this replacement. The cast matters
        // because std::isalnum is undefined for negative char values.
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(TextUtilTest, TrimsAChosenSetOfCharacters) {
    // Only the given characters count: the outer spaces go, and the tabs behind them stop the
    // trimming although they are whitespace by default.
    EXPECT_EQ(Trim(" \tx\t ", " "), "\tx\t");
    EXPECT_EQ(TrimEnd("v: 1\r\n", "\r\n"), "v: 1");
    EXPECT_EQ(TrimStart("--x--", "-"), "x--");
    // An empty set matches no character, so nothing is removed.
    EXPECT_EQ(Trim("x", ""), "x");
    EXPECT_TRUE(IsBlank("  ", " "));
    EXPECT_FALSE(IsBlank(" \t", " "));
}

TEST(TextUtilTest, ComparesIgnoringAsciiCaseOnly) {
    struct Case {
        std::string a;
        std::string b;
        bool equal;
    };
    // The punctuation rows use the direct neighbours of the letter ranges: @ and [ enclose A to Z,
    // the backquote and { enclose a to z. An off-by-one in the range check would fold one of them.
    const Case cases[] = {
        {"", "", true},
        {"Content-Type", "content-TYPE", true},
        {"abc", "abcd", false},
        {"a", "b", false},
        {"@[`{", "@[`{", true},
        {"@", "`", false},  // 0x40 and 0x60 differ by the case bit but are not letters
        {"[", "{", false},
        {"\xC3\x89", "\xC3\xA9", false},  // É and é: not folded
        {"\xC9", "\xE9", false},          // Latin-1 É and é: not folded either
        {"\xC3\x89t\xC3\xA9", "\xC3\x89T\xC3\xA9", true},
    };
    for (const Case& c : cases) {
        // Each pair is compared in both orders, since the result must not depend on which side is
        // folded.
        EXPECT_EQ(EqualsIgnoreCase(c.a, c.b), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(EqualsIgnoreCase(c.b, c.a), c.equal) << c.b << " / " << c.a;
    }
    EXPECT_EQ(ToLowerAscii("MiXeD \xC3\x89 Z@[9"), "mixed \xC3\x89 z@[9");
    EXPECT_TRUE(StartsWithIgnoreCase("HTTPS://x", "https://"));
    EXPECT_TRUE(StartsWithIgnoreCase("abc", ""));
    EXPECT_FALSE(StartsWithIgnoreCase("http", "https"));
    // Prefix and text start have the same length here, eight characters, so the mismatch at the
    // fifth decides and not the length check.
    EXPECT_FALSE(StartsWithIgnoreCase("httpx://", "https://"));
}

namespace Sample {
struct Widget {};
template <class T>
struct Box {};
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};
}  // namespace Sample

TEST(TextUtilTest, NamesTypesDemangled) {
    EXPECT_EQ(TypeName<int>(), "int");
    EXPECT_EQ(TypeName<Sample::Widget>(), "(anonymous namespace)::Sample::Widget");
    // typeid drops references and top-level const, so this gives the same name as the plain type.
    EXPECT_EQ(TypeName<const Sample::Widget&>(), "(anonymous namespace)::Sample::Widget");
    EXPECT_EQ(TypeName<Sample::Box<std::vector<int>>>(),
              "(anonymous namespace)::Sample::Box<std::vector<int, std::allocator<int> > >");
    EXPECT_EQ(TypeName(typeid(std::map<int, char>)),
              "std::map<int, char, std::less<int>, std::allocator<std::pair<int const, char> > >");
    // Through a reference to a polymorphic base, typeid yields the dynamic type, so the derived
    // name is expected.
    const Sample::Failure failure("x");
    const std::exception& base = failure;
    EXPECT_EQ(TypeName(typeid(base)), "(anonymous namespace)::Sample::Failure");
}

// An exception with its expected description and type name; an empty `type` marks a case that is
// not a std::exception, null pointer included.
struct ExceptionCase {
    const char* name;
    std::exception_ptr error;
    std::string description;
    std::optional<std::string> type;
};

void PrintTo(const ExceptionCase& c, std::ostream* os) {
    *os << c.name;
}

class ExceptionTest : public testing::TestWithParam<ExceptionCase> {};

TEST_P(ExceptionTest, DescribesStdExceptionsByWhatAndOthersAsUnknown) {
    const ExceptionCase& c = GetParam();
    EXPECT_EQ(DescribeException(c.error), c.description);
    EXPECT_EQ(ExceptionTypeName(c.error), c.type);
    // A custom fallback text may replace only the default fallback; a real what() text, even an
    // empty one, must come through unchanged.
    const std::string unknownText = c.type ? c.description : "unknown error";
    EXPECT_EQ(DescribeException(c.error, "unknown error"), unknownText);
    // Rethrowing a null pointer is undefined, so the null case ends here.
    if (!c.error) return;
    try {
        std::rethrow_exception(c.error);
    } catch (...) {
        // Inside the handler the same exception is the current one, so both ways of describing it
        // must agree.
        EXPECT_EQ(DescribeCurrentException(), c.description);
        EXPECT_EQ(DescribeCurrentException("unknown error"), unknownText);
    }
}

// Builds an exception that carries another. std::throw_with_nested captures the exception being
// handled, so it has to be called inside the first handler; the thrown object derives from both
// std::logic_error and std::nested_exception.
std::exception_ptr Nested() {
    try {
        throw std::runtime_error("inner");
    } catch (...) {
        try {
            std::throw_with_nested(std::logic_error("outer"));
        } catch (...) {
            return std::current_exception();
        }
    }
    // Not reached, because the throw above leads to the inner return.
    return nullptr;
}

struct NotStd {};

// The nested case expects "outer" alone, so the inner exception is not unfolded, and its type is
// the library's own wrapper class. An empty what() stays empty and does not turn into the fallback
// text.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExceptionTest,
    testing::Values(
        ExceptionCase{"runtime_error", std::make_exception_ptr(std::runtime_error("disk full")), "disk full",
                      "std::runtime_error"},
        ExceptionCase{"derived", std::make_exception_ptr(Sample::Failure("bad save")), "bad save",
                      "(anonymous namespace)::Sample::Failure"},
        ExceptionCase{"empty what", std::make_exception_ptr(std::runtime_error("")), "",
                      "std::runtime_error"},
        ExceptionCase{"nested", Nested(), "outer", "std::_Nested_exception<std::logic_error>"},
        ExceptionCase{"int", std::make_exception_ptr(42), "unknown exception", std::nullopt},
        ExceptionCase{"string literal", std::make_exception_ptr("text"), "unknown exception", std::nullopt},
        ExceptionCase{"non-std class", std::make_exception_ptr(NotStd{}), "unknown exception", std::nullopt},
        ExceptionCase{"null", std::exception_ptr(), "unknown exception", std::nullopt}),
    [](const testing::TestParamInfo<ExceptionCase>& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// With no exception being handled, std::current_exception gives a null pointer, which must end in
// the fallback text as passed, capital letter included.
TEST(TextUtilTest, OutsideAHandlerTheCurrentExceptionIsUnknown) {
    EXPECT_EQ(DescribeCurrentException(), "unknown exception");
    EXPECT_EQ(DescribeCurrentException("Unknown exception"), "Unknown exception");
}

}  // namespace
