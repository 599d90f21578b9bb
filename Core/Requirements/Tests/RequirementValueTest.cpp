/*
 * Checks how a requirement's target is compared with a current value, how requirements turn into
 * text, and which segment id a list gets from its neighbours. The comparisons form one table: a
 * case holds a deferred check that builds a node and compares when the test runs, and the expected
 * answer. The operands read as "current operator target", though the helpers take the target
 * first. A comparison that has no meaning, such as an ordering of strings or an unreadable
 * version, is expected to fail and not to throw.
 */
#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "Core/Requirements/RequirementDISABLED.h"
#include "Core/Requirements/RequirementExtensions.h"
#include "Core/Requirements/SegmentCalculator.h"
#include "Core/Requirements/Tests/TestKinds.h"
#include "Engine/Log/LogCapture.h"

namespace Core::Requirements {
namespace {

using Core::Interface::Requirements::InvalidOperator;
using Core::Interface::Requirements::Operator;
using Core::Interface::Requirements::RequirementList;
using namespace Testing;

struct ComparisonCase {
    // Doubles as the suffix of the test's name, so it must be unique in the table and consist of
    // letters, digits and underscores.
    const char* name;
    std::function<bool()> check;
    bool expected;
};
// GoogleTest finds this by argument-dependent lookup; without it, a failing case would be shown as
// the raw bytes of the struct.
void PrintTo(const ComparisonCase& value, std::ostream* out) {
    *out << value.name;
}

// ValueType sits in a non-deduced position, so a plain literal converts to the kind's type: -1
// becomes a 64-bit target for the long kind. The current value keeps the type it was passed with.
template <class TNode, class TCurrent>
std::function<bool()> Compare(Operator op, typename TNode::ValueType target, TCurrent current) {
    // Captures by copy, because the lambda runs long after this function's parameters are gone.
    return [=] { return RequirementExtensions::Check(*Node<TNode>(op, target), current); };
}
// The target stays text, so a case may pass one that is no version. The current value is parsed
// here and dereferenced unchecked, so it must be a text that parses. Its pointer is captured as it
// is, which works for string literals since they live as long as the program.
std::function<bool()> CompareVersion(Operator op, std::string target, const char* current) {
    return [=] {
        return RequirementExtensions::Check(*Node<RequirementTestVersion>(op, target),
                                            *Core::Json::Version::TryParse(current));
    };
}

enum class Colour { Red, Green };
// Covers enum values, which support equality but no ordering here.
class RequirementTestColour final : public Requirement<Colour> {};

class ComparisonTable : public ::testing::TestWithParam<ComparisonCase> {};

TEST_P(ComparisonTable, Compares) {
    EXPECT_EQ(GetParam().check(), GetParam().expected);
}

// The lowest value modulo -1 is undefined in C++, as the quotient does not fit the type. These two
// constants make sure that such a check answers true without performing that division.
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kLongMin = std::numeric_limits<std::int64_t>::min();

// MOD passes when the current value is a multiple of the target: 7.5 is 3 times 2.5, while 6
// leaves 1. A target of 0 accepts just 0. NaN and -1e30 fail even where plain float comparison
// would hold, as in NaN != 1. Bools fail on orderings, even true <= true. Version parts compare as
// numbers, so 1.9.5 is below 1.10, and a missing part ranks below 0, so 1.2.0 is above 1.2. A
// target that is no version fails under NE too.
INSTANTIATE_TEST_SUITE_P(
    Requirements, ComparisonTable,
    ::testing::Values(
        ComparisonCase{"FloatMod5", Compare<RequirementTestFloat>(Operator::MOD, 2.5f, 5.0f), true},
        ComparisonCase{"FloatMod7_5", Compare<RequirementTestFloat>(Operator::MOD, 2.5f, 7.5f), true},
        ComparisonCase{"FloatMod6", Compare<RequirementTestFloat>(Operator::MOD, 2.5f, 6.0f), false},
        ComparisonCase{"FloatLessOnScaledIntegers", Compare<RequirementTestFloat>(Operator::LT, 0.5f, 0.25f),
                       true},
        ComparisonCase{"FloatBeyondTheRangeFails", Compare<RequirementTestFloat>(Operator::LE, 1.0f, -1e30f),
                       false},
        ComparisonCase{
            "FloatNaNFails",
            Compare<RequirementTestFloat>(Operator::NE, 1.0f, std::numeric_limits<float>::quiet_NaN()),
            false},
        ComparisonCase{"IntMod0", Compare<RequirementTestInt>(Operator::MOD, 3, 0), true},
        ComparisonCase{"IntMod3", Compare<RequirementTestInt>(Operator::MOD, 3, 3), true},
        ComparisonCase{"IntMod6", Compare<RequirementTestInt>(Operator::MOD, 3, 6), true},
        ComparisonCase{"IntMod4", Compare<RequirementTestInt>(Operator::MOD, 3, 4), false},
        ComparisonCase{"ByZeroOnlyZero", Compare<RequirementTestInt>(Operator::MOD, 0, 0), true},
        ComparisonCase{"ByZeroNotSeven", Compare<RequirementTestInt>(Operator::MOD, 0, 7), false},
        ComparisonCase{"ByMinusOneEverything", Compare<RequirementTestInt>(Operator::MOD, -1, 7), true},
        ComparisonCase{"ByMinusOneLowestInt", Compare<RequirementTestInt>(Operator::MOD, -1, kIntMin), true},
        ComparisonCase{"ByMinusOneLowestLong", Compare<RequirementTestLong>(Operator::MOD, -1, kLongMin),
                       true},
        ComparisonCase{"IntOrder", Compare<RequirementTestInt>(Operator::GE, 9, 9), true},
        ComparisonCase{"IntNotEqual", Compare<RequirementTestInt>(Operator::NE, 9, 9), false},
        ComparisonCase{"InvalidOperatorFailsInt", Compare<RequirementTestInt>(InvalidOperator, 9, 9), false},
        ComparisonCase{"BoolEqual", Compare<RequirementTestBool>(Operator::EQ, true, true), true},
        ComparisonCase{"BoolLt", Compare<RequirementTestBool>(Operator::LT, true, false), false},
        ComparisonCase{"BoolLe", Compare<RequirementTestBool>(Operator::LE, true, true), false},
        ComparisonCase{"BoolGt", Compare<RequirementTestBool>(Operator::GT, false, true), false},
        ComparisonCase{"BoolGe", Compare<RequirementTestBool>(Operator::GE, true, true), false},
        ComparisonCase{"BoolMod", Compare<RequirementTestBool>(Operator::MOD, true, true), false},
        ComparisonCase{"StringEqualIsCaseSensitive",
                       Compare<RequirementTestString>(Operator::EQ, std::string("a"), std::string("A")),
                       false},
        ComparisonCase{"StringNotEqual",
                       Compare<RequirementTestString>(Operator::NE, std::string("a"), std::string("A")),
                       true},
        ComparisonCase{"StringLt",
                       Compare<RequirementTestString>(Operator::LT, std::string("b"), std::string("a")),
                       false},
        ComparisonCase{"StringGe",
                       Compare<RequirementTestString>(Operator::GE, std::string("a"), std::string("a")),
                       false},
        ComparisonCase{"StringMod",
                       Compare<RequirementTestString>(Operator::MOD, std::string("a"), std::string("a")),
                       false},
        ComparisonCase{"EnumEqual", Compare<RequirementTestColour>(Operator::EQ, Colour::Red, Colour::Red),
                       true},
        ComparisonCase{"EnumOrderFails",
                       Compare<RequirementTestColour>(Operator::LT, Colour::Green, Colour::Red), false},
        ComparisonCase{"VersionShorterTargetGt", CompareVersion(Operator::GT, "1.2", "1.2.0"), true},
        ComparisonCase{"VersionShorterTargetEq", CompareVersion(Operator::EQ, "1.2", "1.2.0"), false},
        ComparisonCase{"VersionLess", CompareVersion(Operator::LT, "1.10", "1.9.5"), true},
        ComparisonCase{"VersionMod", CompareVersion(Operator::MOD, "1.2", "1.2"), false},
        ComparisonCase{"NoVersionEq", CompareVersion(Operator::EQ, "one", "1.2"), false},
        ComparisonCase{"NoVersionNe", CompareVersion(Operator::NE, "1.x", "1.2"), false},
        ComparisonCase{"NoVersionGe", CompareVersion(Operator::GE, "1", "1.2"), false},
        ComparisonCase{"NoVersionLt", CompareVersion(Operator::LT, "-1.0", "1.2"), false}),
    [](const ::testing::TestParamInfo<ComparisonCase>& info) { return std::string(info.param.name); });

TEST(RequirementExtensionsTest, FloatBeyondTheRangeIsLogged) {
    Engine::Log::LogCapture log;
    // As plain floats 2e12 >= 1e12 holds, but both operands lie beyond the supported range, so the
    // check fails and this single call logs two lines.
    EXPECT_FALSE(RequirementExtensions::Check(*Node<RequirementTestFloat>(Operator::GE, 1e12f), 2e12f));
    EXPECT_EQ(log.Count("[RequirementExtensions] TestFloat compares"), 2);
}

TEST(RequirementTest, ParameterAndTexts) {
    const auto level = Node<RequirementTestInt>(Operator::GE, 9);
    // The parameter is the class name without its "Requirement" prefix, so renaming a class
    // changes this text.
    EXPECT_EQ(level->Parameter(), "TestInt");
    EXPECT_EQ(level->ToString(), "TestInt");
    EXPECT_EQ(level->ValueText(), "9");
    // Bools print with a capital letter, unlike the JSON literals.
    EXPECT_EQ(Node<RequirementTestBool>(Operator::EQ, true)->ValueText(), "True");
    EXPECT_EQ(Node<RequirementTestFloat>(Operator::EQ, 2.5f)->ValueText(), "2.5");
    EXPECT_EQ(Node<RequirementTestString>(Operator::EQ, "")->ValueText(), "");
    EXPECT_EQ(RequirementDISABLED().Parameter(), "DISABLED");
}

// The level kind's name, for the segment ids the game's configurations get.
class RequirementCoreLevel final : public Requirement<std::int32_t> {};

// Segments on one parameter, each with its neighbours' lists.
std::vector<std::string> Segments(Operator op, std::vector<std::int32_t> thresholds) {
    std::vector<RequirementList> lists;
    // The lists are all built before the next loop takes addresses of them; growing the vector in
    // between would leave those pointers dangling.
    for (std::int32_t threshold : thresholds) lists.push_back({Node<RequirementCoreLevel>(op, threshold)});
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < lists.size(); ++i)
        ids.push_back(SegmentCalculator::Calculate(i > 0 ? &lists[i - 1] : nullptr, &lists[i],
                                                   i + 1 < lists.size() ? &lists[i + 1] : nullptr));
    return ids;
}

TEST(SegmentCalculatorTest, ThresholdsGiveIntervals) {
    // A neighbour's threshold closes the open side. Under LT, the second list means below 10, and
    // the previous one (below 5) has not held, which gives [5;10). The first has no previous list,
    // so its lower end is printed as Infinity, without a sign.
    EXPECT_EQ(Segments(Operator::LT, {5, 10, 20}),
              (std::vector<std::string>{"CoreLevel_[Infinity;5)", "CoreLevel_[5;10)", "CoreLevel_[10;20)"}));
    // With GE the thresholds descend, and the previous one becomes the exclusive upper end: at
    // least 10 but not at least 20 gives [10;20).
    EXPECT_EQ(Segments(Operator::GE, {20, 10, 0}),
              (std::vector<std::string>{"CoreLevel_[20;Infinity]", "CoreLevel_[10;20)", "CoreLevel_[0;10)"}));
    // Equality needs no neighbour: the interval starts and ends on the threshold. NE prints the
    // same pair with the brackets turned outwards.
    EXPECT_EQ(Segments(Operator::EQ, {5, 6}),
              (std::vector<std::string>{"CoreLevel_[5;5]", "CoreLevel_[6;6]"}));
    EXPECT_EQ(Segments(Operator::NE, {5, 6})[0], "CoreLevel_]5;5[");
}

TEST(SegmentCalculatorTest, LoneOrLogicOnlySegments) {
    const RequirementList own{Node<RequirementCoreLevel>(Operator::GE, 5)};
    // A usable threshold is not enough: without a neighbour on either side there is nothing to
    // segment.
    EXPECT_EQ(SegmentCalculator::Calculate(nullptr, &own, nullptr), "None");
    const RequirementList logic{std::make_shared<RequirementDISABLED>()};
    EXPECT_EQ(SegmentCalculator::Calculate(&logic, &logic, &logic), "None");
    // A logic-only own list contributes no bound: the neighbours decide.
    const RequirementList previous{Node<RequirementCoreLevel>(Operator::LT, 5)};
    // The previous list ends below 5, so this one starts at 5. The ids are compared literally, and
    // here the unbounded end closes with ")", unlike the "]" of the GE case above.
    EXPECT_EQ(SegmentCalculator::Calculate(&previous, &logic, nullptr), "CoreLevel_[5;Infinity)");
}

}  // namespace
}  // namespace Core::Requirements
