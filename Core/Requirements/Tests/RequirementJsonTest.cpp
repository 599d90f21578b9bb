/*
 * Reads requirement lists from JSON text and writes them back, checking both the nodes that come
 * out and the exact text. Most cases wrap a list in Gate, so it passes through the same member
 * converter both ways, while the last one goes through TriggerData. Elements that do not read are
 * dropped and logged one by one, so a bad element costs neither its siblings nor its parent list.
 * The type names in the texts resolve because the fixture registers the test kinds first.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Core/Interface/Requirements/RequirementList.h"
#include "Core/Interface/Triggers/TriggerData.h"
#include "Core/Json/Json.h"
#include "Core/Requirements/RequirementAND.h"
#include "Core/Requirements/RequirementDISABLED.h"
#include "Core/Requirements/RequirementNOT.h"
#include "Core/Requirements/Tests/TestKinds.h"
#include "Engine/Log/LogCapture.h"

namespace Core::Requirements {
namespace {

using Core::Interface::Requirements::InvalidOperator;
using Core::Interface::Requirements::Operator;
using Core::Interface::Requirements::RequirementList;
using namespace Testing;

// A configuration that holds one condition.
class Gate {
public:
    template <class V>
    void Describe(V& v) {
        // The converter is handed over with the member, so the list inside a Gate is read and
        // written under its rules for typed elements.
        v("Requirements", Requirements, Core::Interface::Requirements::JsonConverterRequirementList());
    }
    RequirementList Requirements;
};

class RequirementJsonTest : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so the registration has to bear being repeated within
    // one process.
    void SetUp() override { RegisterTestKinds(); }
    // The argument is raw JSON and is pasted in unquoted, which lets a test pass null as well as
    // an array.
    static RequirementList Read(const std::string& list) {
        return Core::Json::Json::Deserialize<Gate>("{\"Requirements\":" + list + "}").Requirements;
    }
    static std::string Write(RequirementList list) {
        Gate gate;
        gate.Requirements = std::move(list);
        return Core::Json::Json::Serialize(gate);
    }
};

TEST_F(RequirementJsonTest, TypedNodeReadsAndWritesBack) {
    const std::string text = R"([{"__type":"RequirementTestInt","Operator":">=","Value":9}])";
    const RequirementList list = Read(text);
    ASSERT_EQ(list.size(), 1u);
    const auto* node = dynamic_cast<const RequirementTestInt*>(list[0].get());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Operator(), Operator::GE);
    EXPECT_EQ(node->Value(), 9);
    // The whole text is compared, so key order, spacing and the operator's spelling are part of
    // the expectation.
    EXPECT_EQ(Write(list), R"({"Requirements":)" + text + "}");
}

TEST_F(RequirementJsonTest, UnknownTypesAndBadValuesAreDroppedNullIsEmpty) {
    Engine::Log::LogCapture log;
    // Five of the seven elements go: an unknown type, no type, text for an int, 4294967296 (2^32,
    // too large for 32 bits) and a bare 7. The bool child with value 3 is the sixth drop, inside
    // the AND. The AND and the last node remain, in their original order.
    const RequirementList list = Read(R"([{"__type":"RequirementNobody","Value":1},
        {"Operator":"==","Value":1},
        {"__type":"RequirementTestInt","Operator":"==","Value":"nine"},
        {"__type":"RequirementTestInt","Operator":"==","Value":4294967296},
        7,
        {"__type":"RequirementAND","AND":[{"__type":"RequirementTestBool","Value":3},{"__type":"RequirementTestInt","Value":2}]},
        {"__type":"RequirementTestInt","Operator":"<","Value":3}])");
    ASSERT_EQ(list.size(), 2u);
    const auto* all = dynamic_cast<const RequirementAND*>(list[0].get());
    ASSERT_NE(all, nullptr);
    ASSERT_EQ(all->AND()->size(), 1u);  // its bad child alone is dropped
    EXPECT_EQ(dynamic_cast<const RequirementTestInt&>(*(*all->AND())[0]).Value(), 2);
    EXPECT_EQ(dynamic_cast<const RequirementTestInt&>(*list[1]).Operator(), Operator::LT);
    EXPECT_EQ(log.Count("[Requirements] Dropped an element"), 6);
    EXPECT_TRUE(Read("null").empty());
    EXPECT_TRUE(Read("[]").empty());
}

TEST_F(RequirementJsonTest, UnknownOperatorTextOrNumberFailsEveryComparison) {
    for (const char* op : {R"("=>")", "5", R"("")", R"("mod")"}) {
        const RequirementList list =
            Read(std::string(R"([{"__type":"RequirementTestInt","Operator":)") + op + R"(,"Value":9}])");
        ASSERT_EQ(list.size(), 1u) << op;
        const auto& node = dynamic_cast<const RequirementTestInt&>(*list[0]);
        EXPECT_EQ(node.Operator(), InvalidOperator) << op;
        // With the target 9, these values lie below, on and above it, and 0 is a multiple of it. A
        // text wrongly taken for one of the real operators would therefore pass at least one of
        // the checks.
        for (std::int32_t current : {8, 9, 10, 0})
            EXPECT_FALSE(RequirementExtensions::Check(node, current)) << op << " " << current;
        // It writes as a text that reads back invalid, so the round trip holds.
        EXPECT_EQ(Write(list),
                  R"({"Requirements":[{"__type":"RequirementTestInt","Operator":"","Value":9}]})");
    }
}

TEST_F(RequirementJsonTest, NotWritesItsChildWithTypeNameFirst) {
    // The child of a NOT is named by "$type" and its full registered name, whereas list elements
    // carry "__type" and the short class name. Both forms have to come first in their object for
    // the texts to match.
    const std::string text =
        R"({"Requirements":[{"__type":"RequirementNOT","NOT":{"$type":"Tests.RequirementTestInt, Tests",)"
        R"("Operator":"==","Value":1}},{"__type":"RequirementAND","AND":[{"__type":"RequirementDISABLED"}]}]})";
    EXPECT_EQ(
        Write({std::make_shared<RequirementNOT>(Node<RequirementTestInt>(Operator::EQ, 1)),
               std::make_shared<RequirementAND>(RequirementList{std::make_shared<RequirementDISABLED>()})}),
        text);
    const RequirementList list = Core::Json::Json::Deserialize<Gate>(text).Requirements;
    ASSERT_EQ(list.size(), 2u);
    const auto& negation = dynamic_cast<const RequirementNOT&>(*list[0]);
    EXPECT_EQ(dynamic_cast<const RequirementTestInt&>(*negation.NOT()).Value(), 1);
    EXPECT_EQ(Write(list), text);
    // An AND read without its list stays without one; NOT of an unknown name is dropped.
    Engine::Log::LogCapture log;
    // The AND is the one survivor. Its missing list has to stay distinct from an empty one, hence
    // the has_value check. The second NOT fails because its child names no type at all.
    const RequirementList odd = Read(R"([{"__type":"RequirementAND"},
        {"__type":"RequirementNOT","NOT":{"$type":"Nobody, Nowhere"}},
        {"__type":"RequirementNOT","NOT":{"Value":1}}])");
    ASSERT_EQ(odd.size(), 1u);
    EXPECT_FALSE(dynamic_cast<const RequirementAND&>(*odd[0]).AND().has_value());
    EXPECT_EQ(log.Count("[Requirements] Dropped an element that does not read"), 2);
}

TEST_F(RequirementJsonTest, TriggerDataReadsItsRequirements) {
    const std::string text =
        R"({"Trigger":"FocusTrigger","Requirements":[{"__type":"RequirementTestInt","Operator":"<","Value":3}]})";
    const auto data = Core::Json::Json::Deserialize<Core::Interface::Triggers::TriggerData>(text);
    EXPECT_EQ(data.Trigger(), "FocusTrigger");
    ASSERT_EQ(data.Requirements().size(), 1u);
    EXPECT_EQ(dynamic_cast<const RequirementTestInt&>(*data.Requirements()[0]).Value(), 3);
    EXPECT_EQ(Core::Json::Json::Serialize(data), text);
    // A missing key gives an empty list, so a trigger without conditions still reads.
    EXPECT_TRUE(Core::Json::Json::Deserialize<Core::Interface::Triggers::TriggerData>(R"({"Trigger":"X"})")
                    .Requirements()
                    .empty());
}

}  // namespace
}  // namespace Core::Requirements
