/*
 * Drives the JSON layer with write-and-read pairs to pin down how an object's class is recorded in
 * the text and recovered from it. Two keys are in play: "__type" holds a short registered key in
 * members, lists and dictionaries, while "$type" holds a full type name where the run-time class
 * differs from the declared one. The holder structs describe their members once, and that
 * description serves both writing and reading. The fixture fills the shared registry before each
 * of its tests. Tests that need a class or registry state of their own build a local
 * JsonClassRegistry and, to read with it, pass it in through JsonSettings.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <stdexcept>

#include "Core/Json/JsonPolymorph.h"
#include "Core/Json/Tests/TestTypes.h"
#include "Engine/Log/LogCapture.h"

namespace Core::Json::Testing {
namespace {

// Declares the member as the concrete GiftRule instead of the interface. An object without a key
// can then still be created, and a key that names some other kind of rule has to fail the cast.
struct GiftRuleHolder {
    template <class V>
    void Describe(V& v) {
        v("Rule", Rule, JsonConverterPolymorphic());
    }
    std::shared_ptr<GiftRule> Rule;
};

// Maps the type key itself to a member. If the reader left "__type" in the object, Seen would
// become "Tagged", so finding "unset" afterwards shows that the key was taken out first.
struct Tagged : JsonPolymorphicBase {
    template <class V>
    void Describe(V& v) {
        v("__type", Seen);
    }
    std::string Seen = "unset";
};

struct TaggedHolder {
    template <class V>
    void Describe(V& v) {
        v("Item", Item, Polymorph);
    }
    std::shared_ptr<Tagged> Item;
};

// Covers both kinds of dictionary key. JSON keys are text, so an integer key has to be converted
// both ways: 12 is written as "12" and parsed back to 12.
struct Slots {
    template <class V>
    void Describe(V& v) {
        v("Slots", Named, Polymorph);
        v("Levels", Numbered, Polymorph);
    }
    std::map<std::string, std::shared_ptr<IRule>> Named;
    std::map<std::int32_t, std::shared_ptr<IRule>> Numbered;
};

struct Fragile : JsonPolymorphicBase {
    template <class V>
    void Describe(V& v) {
        v("Count", Count);
    }
    // Eight bits give the class an easy way to fail a read, since the 300 used below is above the
    // limit of 255.
    std::uint8_t Count = 0;
};

class JsonPolymorphTest : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so the same registrations are repeated within one
    // process and must not count as a clash. A plain TEST does not get this and has to call
    // RegisterTestTypes itself.
    void SetUp() override { RegisterTestTypes(); }
};

TEST_F(JsonPolymorphTest, SingleMemberCarriesTypeKeyFirstAndReadsBack) {
    RuleHolder holder;
    holder.Rule = std::make_shared<TimeRule>(24);
    const std::string text = Json::Serialize(holder);
    EXPECT_EQ(text, R"({"Rule":{"__type":"TimeRule","Hours":24}})");

    const auto copy = Json::Deserialize<RuleHolder>(text);
    auto rule = std::dynamic_pointer_cast<TimeRule>(copy.Rule);
    ASSERT_TRUE(rule);
    EXPECT_EQ(rule->Hours, 24);
}

TEST_F(JsonPolymorphTest, SingleMemberEdgeCases) {
    // Untagged: read as the declared interface, which cannot be created.
    EXPECT_THROW(Json::Deserialize<RuleHolder>(R"({"Rule":{"Hours":24}})"), JsonException);
    // A null leaves the member as it is; a token that is no object fails.
    RuleHolder holder;
    // The member is filled beforehand so that "left as it is" can be told from "cleared" or
    // "replaced": the old value 3 must still be there after the null.
    holder.Rule = std::make_shared<GiftRule>(3);
    Json::PopulateObject(R"({"Rule":null})", holder);
    ASSERT_TRUE(holder.Rule);
    EXPECT_EQ(holder.Rule->Value(), 3);
    EXPECT_THROW(Json::PopulateObject(R"({"Rule":"TimeRule"})", holder), JsonException);
    // The key matches with its case only: "__Type" is an ordinary member.
    EXPECT_THROW(Json::Deserialize<RuleHolder>(R"({"Rule":{"__Type":"TimeRule","Hours":1}})"), JsonException);
}

TEST_F(JsonPolymorphTest, ListOfTwoKindsRoundTripsAndDropsUnknownElements) {
    RuleList list;
    list.Rules = {std::make_shared<GiftRule>(3), std::make_shared<TimeRule>(24)};
    const std::string text = Json::Serialize(list);
    EXPECT_EQ(text, R"({"Rules":[{"__type":"GiftRule","Limit":3},{"__type":"TimeRule","Hours":24}]})");

    const auto copy = Json::Deserialize<RuleList>(text);
    ASSERT_EQ(copy.Rules.size(), 2u);
    EXPECT_EQ(std::dynamic_pointer_cast<GiftRule>(copy.Rules[0])->Limit, 3);
    EXPECT_EQ(std::dynamic_pointer_cast<TimeRule>(copy.Rules[1])->Hours, 24);

    // The first element names an unregistered key and the second has none. Both are skipped
    // without an error, and the survivor moves up to index 0 with its limit of 5. A single member
    // differs here: without a key it throws if its declared type is the interface.
    const auto filtered = Json::Deserialize<RuleList>(
        R"({"Rules":[{"__type":"OldRule","Limit":1},{"Limit":2},{"__type":"GiftRule","Limit":5}]})");
    ASSERT_EQ(filtered.Rules.size(), 1u);
    EXPECT_EQ(filtered.Rules[0]->Value(), 5);
}

TEST_F(JsonPolymorphTest, ListReadReplacesAndNullReadsEmpty) {
    RuleList list;
    list.Rules = {std::make_shared<GiftRule>(1)};
    // For a list, null means empty, unlike a single member, which keeps its old value. The list is
    // then written as [], so the null itself does not come back.
    Json::PopulateObject(R"({"Rules":null})", list);
    EXPECT_TRUE(list.Rules.empty());
    EXPECT_EQ(Json::Serialize(list), R"({"Rules":[]})");

    // A null element is an error, although an element with an unknown key is merely dropped.
    EXPECT_THROW(Json::PopulateObject(R"({"Rules":[null]})", list), JsonException);
    EXPECT_THROW(Json::PopulateObject(R"({"Rules":{}})", list), JsonException);

    list.Rules = {nullptr};
    // The writer refuses a null element too, so it never produces a list that the reader would
    // reject for that reason.
    EXPECT_THROW(Json::Serialize(list), JsonException);
}

TEST_F(JsonPolymorphTest, UnmarkedSubclassHasNoKey) {
    RuleList list;
    // A subclass does not inherit the key of its base. Its members are written without "__type",
    // and the list reader then drops the element, so this text loses the rule on the way back.
    list.Rules = {std::make_shared<SpecialGiftRule>()};
    const std::string text = Json::Serialize(list);
    EXPECT_EQ(text, R"({"Rules":[{"Limit":0,"Bonus":7}]})");
    EXPECT_TRUE(Json::Deserialize<RuleList>(text).Rules.empty());

    // In a single member it comes back as the declared class.
    GiftRuleHolder holder;
    auto special = std::make_shared<SpecialGiftRule>();
    special->Limit = 4;
    holder.Rule = special;
    const auto copy = Json::Deserialize<GiftRuleHolder>(Json::Serialize(holder));
    ASSERT_TRUE(copy.Rule);
    // Compares the exact class, because a dynamic cast to GiftRule would also succeed for the
    // subclass. Limit survives as 4, while Bonus has no place in the declared class.
    EXPECT_EQ(typeid(*copy.Rule), typeid(GiftRule));
    EXPECT_EQ(copy.Rule->Limit, 4);
}

TEST_F(JsonPolymorphTest, TypeKeyIsRemovedBeforeTheClassReads) {
    JsonClassRegistry registry;
    JsonPolymorphBuilder::Register<Tagged>(registry, "Tests.Tagged, Tests", JsonPolymorphAttribute());
    JsonSettings settings;
    // The settings hold only a pointer, so the registry has to outlive every read that uses them.
    settings.Registry = &registry;
    const auto holder = Json::Deserialize<TaggedHolder>(R"({"Item":{"__type":"Tagged"}})", settings);
    ASSERT_TRUE(holder.Item);
    EXPECT_EQ(holder.Item->Seen, "unset");
}

TEST_F(JsonPolymorphTest, KeyOfAClassThatIsNotTheDeclaredTypeFailsWithCastError) {
    try {
        // The key itself is known, so the lookup succeeds and the failure comes from the fit: a
        // TimeRule is not a GiftRule.
        Json::Deserialize<GiftRuleHolder>(R"({"Rule":{"__type":"TimeRule","Hours":1}})");
        FAIL() << "expected a cast failure";
    } catch (const JsonException& error) {
        EXPECT_NE(std::string(error.what()).find("Unable to cast object of type"), std::string::npos)
            << error.what();
        // The path ends at the member and does not include the key inside the object.
        EXPECT_EQ(error.Path(), "Rule");
    }
}

TEST_F(JsonPolymorphTest, DictionariesTagEveryValue) {
    Slots slots;
    slots.Named["daily"] = std::make_shared<GiftRule>(3);
    slots.Numbered[12] = std::make_shared<TimeRule>(2);
    const std::string text = Json::Serialize(slots);
    EXPECT_EQ(
        text,
        R"({"Slots":{"daily":{"__type":"GiftRule","Limit":3}},"Levels":{"12":{"__type":"TimeRule","Hours":2}}})");

    // Each map gets one good entry and one bad one. "old" names an unknown class, and "x" holds a
    // valid rule but is no integer. Both are dropped without an error.
    const auto copy = Json::Deserialize<Slots>(
        R"({"Slots":{"daily":{"__type":"GiftRule","Limit":3},"old":{"__type":"OldRule"}},)"
        R"("Levels":{"12":{"__type":"TimeRule","Hours":2},"x":{"__type":"TimeRule","Hours":9}}})");
    ASSERT_EQ(copy.Named.size(), 1u);
    EXPECT_EQ(copy.Named.at("daily")->Value(), 3);
    ASSERT_EQ(copy.Numbered.size(), 1u);
    EXPECT_EQ(copy.Numbered.at(12)->Value(), 2);
}

TEST_F(JsonPolymorphTest, TypeNameWhereTheClassDiffersFromTheDeclaredType) {
    OfferHolder holder;
    auto gift = std::make_shared<GiftOffer>();
    gift->Price = 5;
    holder.Held = gift;
    const std::string text = Json::Serialize(holder);
    EXPECT_EQ(text, R"({"Offer":{"$type":"Shop.Offers.GiftOffer, Shop.Offers","Price":5}})");
    const auto copy = Json::Deserialize<OfferHolder>(text);
    ASSERT_TRUE(std::dynamic_pointer_cast<GiftOffer>(copy.Held));
    EXPECT_EQ(copy.Held->Price, 5);

    // Exactly the declared class: no "$type".
    holder.Held = std::make_shared<Offer>();
    EXPECT_EQ(Json::Serialize(holder), R"({"Offer":{"Price":0}})");

    // A name the registry does not hold, or a class that does not fit, fails the read.
    EXPECT_THROW(Json::Deserialize<OfferHolder>(R"({"Offer":{"$type":"Shop.Offers.Evil, Shop.Offers"}})"),
                 JsonException);
    EXPECT_THROW(Json::Deserialize<OfferHolder>(R"({"Offer":{"$type":"Tests.Rules.GiftRule, Tests.Rules"}})"),
                 JsonException);
}

TEST_F(JsonPolymorphTest, RootNeverCarriesTypeNameButHonoursIt) {
    std::shared_ptr<Offer> root = std::make_shared<GiftOffer>();
    root->Price = 5;
    // The declared and the run-time class differ here just as in a member, yet nothing marks it.
    // Text written from a root therefore does not say which class it came from.
    EXPECT_EQ(Json::Serialize(root), R"({"Price":5})");

    const auto read = Json::Deserialize<std::shared_ptr<Offer>>(
        R"({"$type":"Shop.Offers.GiftOffer, Shop.Offers","Price":8})");
    ASSERT_TRUE(std::dynamic_pointer_cast<GiftOffer>(read));
    EXPECT_EQ(read->Price, 8);
}

TEST_F(JsonPolymorphTest, PolymorphSerializeAndDeserializeTrees) {
    GiftOffer gift;
    gift.Price = 5;
    // The static type of the argument counts as the declared type, so the reference to Offer is
    // what makes "$type" appear.
    const Offer& declared = gift;
    EXPECT_EQ(JsonPolymorph::SerializeText(declared),
              R"({"$type":"Shop.Offers.GiftOffer, Shop.Offers","Price":5})");
    nlohmann::ordered_json tree;
    JsonPolymorph::Serialize(declared, tree);
    EXPECT_EQ(tree.dump(), R"({"$type":"Shop.Offers.GiftOffer, Shop.Offers","Price":5})");

    GiftRule rule(3);
    // Seen through IRule, a GiftRule gets neither "$type" nor "__type" from this call.
    EXPECT_EQ(JsonPolymorph::SerializeText(static_cast<const IRule&>(rule)), R"({"Limit":3})");
    TimeRule time(2);  // final and exactly the declared class
    EXPECT_EQ(JsonPolymorph::SerializeText(time), R"({"Hours":2})");

    const auto read = JsonPolymorph::Deserialize<Offer>(tree);
    ASSERT_TRUE(std::dynamic_pointer_cast<GiftOffer>(read));
    EXPECT_EQ(read->Price, 5);
    // These calls answer null where Json::Deserialize would throw or fall back. Without "$type"
    // the result is null even though an Offer could be created.
    EXPECT_EQ(JsonPolymorph::Deserialize<Offer>(nlohmann::ordered_json::parse(R"({"Price":5})")), nullptr);
    EXPECT_EQ(JsonPolymorph::Deserialize<IRule>(tree), nullptr);  // not an IRule
    // A final T ignores "$type".
    const auto sealed = JsonPolymorph::Deserialize<TimeRule>(
        nlohmann::ordered_json::parse(R"({"$type":"Shop.Offers.GiftOffer, Shop.Offers","Hours":6})"));
    ASSERT_TRUE(sealed);
    EXPECT_EQ(sealed->Hours, 6);
}

TEST_F(JsonPolymorphTest, ErrorIgnoredClassLogsAndYieldsNothing) {
    JsonClassRegistry registry;
    // Registered with the error-ignoring attribute, so the failed conversion of 300 is logged and
    // turned into null instead of reaching the caller as an exception.
    JsonPolymorphBuilder::Register<Fragile>(registry, "Tests.Fragile, Tests", JsonErrorIgnoreAttribute());
    JsonSettings settings = JsonSettings::Defaults();
    settings.Registry = &registry;
    const auto tree = nlohmann::ordered_json::parse(R"({"$type":"Tests.Fragile, Tests","Count":300})");
    Engine::Log::LogCapture capture;
    EXPECT_EQ(JsonPolymorph::Deserialize<Fragile>(tree, &settings), nullptr);
    EXPECT_TRUE(capture.Contains("JSON: Fragile parsing exception!"));
}

TEST(JsonPolymorphBuilderTest, KeyClashBreaksTheRegistry) {
    // A clash spoils a registry for good, so this test must use a local one. In the shared
    // registry it would make later lookups throw as well.
    JsonClassRegistry registry;
    JsonPolymorphBuilder::Register<GiftRule>(registry, "A.GiftRule, A", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<GiftRule>(registry, "A.GiftRule, A",
                                             JsonPolymorphAttribute());  // same pair: no change
    EXPECT_EQ(registry.Count(), 1u);
    const std::string message =
        "[JsonPolymorphBuilder] Two different types registered on the same key: GiftRule -> B.GiftRule, "
        "A.GiftRule";
    try {
        // The key comes from the type name, not from the C++ class: "B.GiftRule, B" yields
        // "GiftRule", which clashes although the class is TimeRule. The message gives the new name
        // first and then the one already held.
        JsonPolymorphBuilder::Register<TimeRule>(registry, "B.GiftRule, B", JsonPolymorphAttribute());
        FAIL() << "expected a clash";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(error.what(), message);
    }
    try {
        // This key was registered properly before the clash, and looking it up still throws the
        // same message.
        registry.FindByKey("GiftRule");
        FAIL() << "a broken registry must refuse every use";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(error.what(), message);
    }
}

TEST(JsonPolymorphBuilderTest, LookupsByKeyClassAndName) {
    RegisterTestTypes();
    EXPECT_EQ(JsonPolymorphBuilder::GetTarget<TimeRule>(), "TimeRule");
    // GiftOffer is known by its type name but has no key, which is reported as empty text and not
    // as an error.
    EXPECT_EQ(JsonPolymorphBuilder::GetTarget<GiftOffer>(), "");
    EXPECT_EQ(JsonPolymorphBuilder::GetTarget<RuleHolder>(), "");
    ASSERT_NE(JsonPolymorphBuilder::GetClass("GiftRule"), nullptr);
    EXPECT_EQ(*JsonPolymorphBuilder::GetClass("GiftRule")->Type, typeid(GiftRule));
    EXPECT_EQ(JsonPolymorphBuilder::GetClass(""), nullptr);
    EXPECT_EQ(JsonPolymorphBuilder::GetClass("OldRule"), nullptr);
    // "$type" may carry more after the module name.
    EXPECT_NE(
        JsonClassRegistry::Shared().FindByTypeName("Shop.Offers.GiftOffer, Shop.Offers, Version=1.0.0.0"),
        nullptr);
    JsonClassRegistry registry;
    // A type name needs a comma and a module part. Without them registration throws, whereas a
    // lookup that finds nothing returns null.
    EXPECT_THROW(JsonPolymorphBuilder::Register<GiftRule>(registry, "NoModule"), std::logic_error);
}

}  // namespace
}  // namespace Core::Json::Testing
