/*
 * Reads manifests from JSON text and checks what the model makes of them: validation against a
 * predecessor, start order, lifetimes, insertion without duplicates and the way back to text. A
 * section that was absent stays null and can be filled from the previous manifest, while a present
 * but empty one counts as a value. The stored campaign lists keep document order, and the campaign
 * getters return them sorted and without null entries.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Core/Json/Json.h"
#include "Core/Json/JsonException.h"
#include "Core/Quorrel/Manifest.h"

using Core::Quorrel::ABTest;
using Core::Quorrel::Campaign;
using Core::Quorrel::Distribution;
using Core::Quorrel::Manifest;
using Core::Quorrel::QuorrelStatus;

namespace {

// Wrong kinds surface here as JsonException, while empty text or a null document gives a null
// pointer instead of a manifest.
std::shared_ptr<Manifest> Read(const std::string& text) {
    return Core::Json::Json::Deserialize<std::shared_ptr<Manifest>>(text);
}

// Dereferences the entries, so it expects a list without nulls, as the campaign getters return it.
std::vector<std::string> Bundles(const Manifest::CampaignList& campaigns) {
    std::vector<std::string> names;
    for (const auto& campaign : campaigns) names.push_back(campaign->Content().value_or("-"));
    return names;
}

// Every section holds one entry, so a test can tell a section taken over from one that was
// replaced.
constexpr const char* Previous = R"({
    "cdn": "https://cdn.example.com/old",
    "campaigns": [{"id": "c1", "bundleId": "lc1", "distribution": {"type": "dated", "from": 10}}],
    "extendedCampaigns": [{"id": "e1", "bundleId": "ec1", "distribution": {"type": "permanent"}}],
    "abtests": [{"id": "t1", "cohort": "a", "cohorts": ["a", "b"], "status": "ACTIVE"}],
    "parameters": {"Limit": 3}
})";

}  // namespace

TEST(ManifestTest, ValidateRefusesADocumentWithoutSectionsAndTakesOverWhatIsMissing) {
    auto previous = Read(Previous);

    // Only "cdn" (or nothing at all) carries no section.
    EXPECT_FALSE(Read(R"({"cdn": "https://cdn.example.com"})")->Validate(previous));
    EXPECT_FALSE(Read("{}")->Validate(nullptr));

    // Only "parameters": the campaigns and tests of the previous manifest stay, the same lists.
    auto fresh = Read(R"({"parameters": {"Limit": 5}})");
    // Validate both judges and fills: it returns true because parameters is present, and the
    // sections left out now share the previous lists. Limit stays 5 because the new document gave
    // it.
    ASSERT_TRUE(fresh->Validate(previous));
    EXPECT_EQ(fresh->LoadableCampaigns(), previous->LoadableCampaigns());
    EXPECT_EQ(fresh->ExtendedCampaigns(), previous->ExtendedCampaigns());
    EXPECT_EQ(fresh->ABTests(), previous->ABTests());
    EXPECT_EQ(fresh->FindParameter("Limit")->get<int>(), 5);
    // The content server is never taken over.
    EXPECT_FALSE(fresh->CDN().has_value());

    // A present but empty list replaces the previous campaigns with none.
    auto emptied = Read(R"({"campaigns": []})");
    // An empty array is a section too, so validation passes and the old campaign is not brought
    // back. Parameters were absent, which is why Limit reads 3 from the previous manifest.
    ASSERT_TRUE(emptied->Validate(previous));
    EXPECT_TRUE(emptied->GetLoadableCampaigns().empty());
    EXPECT_EQ(emptied->FindParameter("Limit")->get<int>(), 3);

    // Without a previous manifest nothing is filled in.
    auto first = Read(R"({"abtests": []})");
    // One section is enough even with no predecessor. The absent ones stay null, so code reading
    // the stored lists directly must check them.
    ASSERT_TRUE(first->Validate(nullptr));
    EXPECT_EQ(first->LoadableCampaigns(), nullptr);
    EXPECT_EQ(first->Parameters(), nullptr);
}

// The order is ascending by from and stable: c200a precedes c200b as in the document. Six entries
// go in and five names come out, since the null one is dropped.
TEST(ManifestTest, CampaignsAreOrderedByTheirStartKeepingTheDocumentOrderOfEqualStarts) {
    auto manifest = Read(R"({"campaigns": [
        {"bundleId": "c300", "distribution": {"from": 300}},
        {"bundleId": "none"},
        {"bundleId": "c100", "distribution": {"from": 100}},
        {"bundleId": "c200a", "distribution": {"from": 200}},
        {"bundleId": "c200b", "distribution": {"from": 200}},
        null
    ], "extendedCampaigns": [{"bundleId": "e2", "distribution": {"from": 2}}, {"bundleId": "e1", "distribution": {"from": 1}}]})");
    // A campaign without a calendar cannot be placed: it comes last. A null entry names nothing.
    EXPECT_EQ(Bundles(manifest->GetLoadableCampaigns()),
              (std::vector<std::string>{"c100", "c200a", "c200b", "c300", "none"}));
    EXPECT_EQ(Bundles(manifest->GetExtendedCampaigns()), (std::vector<std::string>{"e1", "e2"}));
    // The stored list keeps the document's order.
    EXPECT_EQ(manifest->LoadableCampaigns()->front()->Content(), "c300");

    EXPECT_TRUE(Manifest().GetLoadableCampaigns().empty());
    EXPECT_TRUE(Manifest().GetABTests().empty());
}

TEST(ManifestTest, TimeToLiveIsTheEndPlusThirtyDaysOrForeverForPermanentCampaigns) {
    struct Case {
        const char* type;
        std::int64_t till;
        std::int64_t ttl;
    };
    constexpr std::int64_t max = std::numeric_limits<std::int64_t>::max();
    // The end is in seconds and the lifetime in milliseconds. Thirty days are 2,592,000 seconds,
    // so 1,700,000,000 becomes 1,702,592,000 and then 1,702,592,000,000. PERMANENT is not
    // recognised as permanent, so its end of 0 gives just the thirty days. For max / 10 the sum
    // still fits, but multiplying by 1000 would overflow, hence the maximum.
    const Case cases[] = {
        {"dated", 1'700'000'000, 1'702'592'000'000},
        {"permanent", 1'700'000'000, max},
        {"PERMANENT", 0, 2'592'000'000},  // the type compares exactly
        // A server value beyond any calendar saturates instead of wrapping into the past.
        {"dated", max / 10, max},
    };
    for (const Case& c : cases) {
        Distribution distribution(c.type, 0, 0, 0, c.till);
        EXPECT_EQ(distribution.TTL(), c.ttl) << c.type << " " << c.till;
    }
}

// The bundle is the key, and a different id does not help: second is refused because bp is taken,
// and first stays in place. The two lists are checked separately, so bp can be inserted again as
// an extended campaign.
TEST(ManifestTest, InsertingACampaignWhoseBundleIsListedChangesNothing) {
    Manifest manifest;
    auto campaign = [](const char* bundle, const char* id) {
        return std::make_shared<Campaign>(id, "Battlepass", bundle, 1, 1, std::nullopt, QuorrelStatus::ACTIVE,
                                          Distribution("permanent", 0, 0, 0, 0));
    };
    EXPECT_TRUE(manifest.InsertLoadableCampaign(campaign("bp", "first")));
    EXPECT_FALSE(manifest.InsertLoadableCampaign(campaign("bp", "second")));
    EXPECT_TRUE(manifest.InsertLoadableCampaign(campaign("BP", "third")));  // ordinal comparison
    EXPECT_TRUE(manifest.InsertExtendedCampaign(campaign("bp", "extended")));
    ASSERT_EQ(manifest.LoadableCampaigns()->size(), 2u);
    EXPECT_EQ(manifest.LoadableCampaigns()->front()->ID(), "first");
    EXPECT_EQ(manifest.ExtendedCampaigns()->size(), 1u);
}

TEST(ManifestTest, ABTestTextIsIdColonCohort) {
    EXPECT_EQ(ABTest("t1", "b", std::nullopt, QuorrelStatus::ACTIVE).ToString(), "t1:b");
    EXPECT_EQ(ABTest("t1", std::nullopt, std::nullopt, QuorrelStatus::ACTIVE).ToString(), "t1:");
}

TEST(ManifestTest, TheDocumentRoundTripsWithNamesForStatusesAndNoneLeftOut) {
    auto manifest = Read(R"({
        "cdn": "https://cdn.example.com",
        "campaigns": [{"id": "c1", "type": "Battlepass", "bundleId": "bp", "generation": 2, "version": 7,
                       "absoluteUrl": "https://x", "status": "SUSPENDED", "unknown": {"ignored": true},
                       "distribution": {"type": "dated", "from": 1, "mainPhaseFrom": 2, "mainPhaseTill": 3, "till": 4}}],
        "abtests": [{"id": "t1", "status": "NOSUCH"}],
        "parameters": {"z": {"nested": [1, 2.5, "x", null, true]}, "a": 18446744073709551615, "m": -1}
    })");
    const Campaign& campaign = *manifest->GetLoadableCampaigns().front();
    EXPECT_EQ(campaign.Status(), QuorrelStatus::SUSPENDED);
    EXPECT_EQ(campaign.Generation(), 2);
    EXPECT_EQ(campaign.Distribution()->MainTill(), 3);
    // A status that names no member keeps the default.
    EXPECT_EQ(manifest->GetABTests().front()->Status(), QuorrelStatus::ACTIVE);

    const std::string text = Core::Json::Json::Serialize(*manifest);
    // An ordered parse is needed because the comparison of the parameters depends on member order.
    // The value 18446744073709551615 is the largest unsigned 64-bit number, which a signed 64-bit
    // integer or a double could not hold exactly.
    auto tree = nlohmann::ordered_json::parse(text);
    EXPECT_EQ(tree["campaigns"][0]["status"], "SUSPENDED");
    EXPECT_FALSE(tree.contains("extendedCampaigns"));
    EXPECT_FALSE(tree["abtests"][0].contains("cohort"));
    EXPECT_EQ(tree["abtests"][0]["status"], "ACTIVE");
    // Parameters keep their order and their number kinds.
    EXPECT_EQ(tree["parameters"].dump(),
              R"({"z":{"nested":[1,2.5,"x",null,true]},"a":18446744073709551615,"m":-1})");
    EXPECT_EQ(Core::Json::Json::Serialize(*Read(text)), text);

    nlohmann::ordered_json value;
    EXPECT_TRUE(manifest->TryGetParameter("m", value));
    EXPECT_EQ(value, -1);
    // The variable still holds -1 from the hit; a miss resets it to null, so no stale result is
    // left behind.
    EXPECT_FALSE(manifest->TryGetParameter("missing", value));
    EXPECT_TRUE(value.is_null());
}

TEST(ManifestTest, SectionsOfTheWrongKindAreNoManifest) {
    // The cases are an array for an object, an object for an array, a fractional status, a
    // top-level array, and a generation that does not fit 32 bits.
    for (const char* text :
         {R"({"parameters": [1, 2]})", R"({"campaigns": {"a": 1}})", R"({"campaigns": [{"status": 1.5}]})",
          "[]", R"({"campaigns": [{"generation": 99999999999}]})"}) {
        EXPECT_THROW(Read(text), Core::Json::JsonException) << text;
    }
    EXPECT_EQ(Read(""), nullptr);
    EXPECT_EQ(Read("null"), nullptr);
}

TEST(ManifestTest, ADocumentCannotNameClassesOfItsOwn) {
    // Type names are read only where a polymorphic member declares them; the manifest has
    // none, so they are plain unknown members, and parameters stay JSON values.
    auto manifest = Read(
        R"({"$type": "Evil.Class, Evil", "campaigns": [{"$type": "Evil.Campaign, Evil", "bundleId": "a"}],
                              "parameters": {"Offer": {"$type": "Evil.Offer, Evil", "Price": 1}}})");
    ASSERT_NE(manifest, nullptr);
    EXPECT_EQ(manifest->GetLoadableCampaigns().front()->Content(), "a");
    EXPECT_EQ((*manifest->FindParameter("Offer"))["$type"], "Evil.Offer, Evil");
}
