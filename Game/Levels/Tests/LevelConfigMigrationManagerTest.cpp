/*
 * Runs the migration manager over a table of documents, with one stub step from version 2 to 3,
 * and compares the returned text or the error's message. Each row goes through Manager(), which
 * builds a fresh manager with or without a version provider, and then through Migrate with or
 * without a target. Two plain tests follow: one for the ordering and printing of versions, one for
 * the step name in a refusal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "Game/Levels/LevelConfigMigrationException.h"
#include "Game/Levels/LevelConfigMigrationManager.h"
#include "Game/Levels/LevelVersionProvider.h"

namespace {

using Game::Interface::Levels::LevelConfigVersion;
using Game::Levels::LevelConfigMigrationManager;

// A step that only lifts the version, so that the table shows the manager's own rules.
class StepV2ToV3 final : public Game::Levels::LevelConfigMigrator {
public:
    LevelConfigVersion From() const override { return LevelConfigVersion(2); }
    LevelConfigVersion To() const override { return LevelConfigVersion(3); }
    using LevelConfigMigrator::Migrate;
    // This override would hide the base's text overload; the using line above keeps both callable,
    // and the last test needs the text one.
    void Migrate(nlohmann::ordered_json& document) const override {
        Assert(document.contains("Data"), "no Data");
        // Assigning to a key that exists keeps its place in ordered_json, so "Version" stays
        // first, as the expected texts have it.
        document["Version"] = 3;
    }

protected:
    std::string_view Name() const override { return "StepV2ToV3"; }
};

// Without a provider the manager has no default version, so a row must name its target to succeed.
LevelConfigMigrationManager Manager(bool withProvider = true) {
    std::vector<LevelConfigMigrationManager::VersionProvider> providers;
    if (withProvider) providers.push_back(std::make_shared<Game::Levels::LevelVersionProvider>());
    return LevelConfigMigrationManager({std::make_shared<StepV2ToV3>()}, providers);
}

// Builds the expected text with the same library, so a row pins the content, the key order and the
// two-space indent without spelling out line breaks.
std::string Indented(const char* text) {
    return nlohmann::ordered_json::parse(text).dump(2);
}

struct MigrationCase {
    const char* name;
    const char* document;
    std::optional<int> target;
    bool withProvider;
    std::string expected;  // the returned text, or the error's message
    bool fails;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of the
// struct's raw bytes.
void PrintTo(const MigrationCase& c, std::ostream* out) {
    *out << c.name;
}

class LevelMigrationCases : public testing::TestWithParam<MigrationCase> {};

// One body serves both outcomes: a row that should fail but returns is caught by the first
// expectation, a row that throws unexpectedly by the one in the handler. An exception of another
// type is not caught here, and GoogleTest reports it as a failure.
TEST_P(LevelMigrationCases, GivesTheDocumentOrTheError) {
    const MigrationCase& c = GetParam();
    const LevelConfigMigrationManager manager = Manager(c.withProvider);
    const std::optional<LevelConfigVersion> target =
        c.target ? std::optional(LevelConfigVersion(*c.target)) : std::nullopt;
    try {
        const std::string result = manager.Migrate(c.document, target);
        EXPECT_FALSE(c.fails) << "returned " << result;
        EXPECT_EQ(result, c.expected);
    } catch (const Game::Levels::LevelConfigMigrationException& error) {
        EXPECT_TRUE(c.fails) << error.what();
        EXPECT_EQ(error.what(), c.expected);
    }
}

// The three blanks in the version 3 rows would vanish if the text were parsed and written again,
// so they prove it comes back untouched. In the row with target 5 the step lifts 2 to 3 before the
// chain ends, hence an error that names 3 and not 2. The last row shows that an explicit target
// needs no provider.
INSTANTIATE_TEST_SUITE_P(
    Documents, LevelMigrationCases,
    testing::Values(MigrationCase{"CurrentIsTheIdenticalText", "{\"Version\":3,   \"Data\":{}}", 3, true,
                                  "{\"Version\":3,   \"Data\":{}}", false},
                    MigrationCase{"CurrentWithTheDefaultTarget", "{\"Version\":3,   \"Data\":{}}",
                                  std::nullopt, true, "{\"Version\":3,   \"Data\":{}}", false},
                    MigrationCase{"VersionTwoIsLiftedAndIndented", R"({"Version":2,"Data":{"A":1}})",
                                  std::nullopt, true, Indented(R"({"Version":3,"Data":{"A":1}})"), false},
                    MigrationCase{
                        "NewerThanTheTarget", R"({"Version":4,"Data":{}})", 3, true,
                        "Target level version [Version(3)] is lower than current level version [Version(4)]",
                        true},
                    MigrationCase{"WithoutVersionIsReformatted", R"({"Data":{"A":1}})", std::nullopt, true,
                                  Indented(R"({"Data":{"A":1}})"), false},
                    MigrationCase{"AChainThatStopsShort", R"({"Version":1,"Data":{}})", std::nullopt, true,
                                  "No level migration from [Version(1)] to [Version(3)]", true},
                    MigrationCase{"AChainPastTheLastStep", R"({"Version":2,"Data":{}})", 5, true,
                                  "No level migration from [Version(3)] to [Version(5)]", true},
                    MigrationCase{"NoVersionProvider", R"({"Version":2,"Data":{}})", std::nullopt, false,
                                  "No ILevelVersionProvider implementation found", true},
                    MigrationCase{"NoProviderWithATarget", R"({"Version":2,"Data":{}})", 3, false,
                                  Indented(R"({"Version":3,"Data":{}})"), false}),
    [](const testing::TestParamInfo<MigrationCase>& info) { return std::string(info.param.name); });

TEST(LevelConfigVersionTest, OrdersAndPrints) {
    EXPECT_LT(LevelConfigVersion(2), LevelConfigVersion(3));
    EXPECT_EQ(LevelConfigVersion(2), LevelConfigVersion(2));
    const std::optional<LevelConfigVersion> absent;
    // An empty optional sorts below every value, so a missing version counts as older than version
    // 2.
    EXPECT_LT(absent, std::optional(LevelConfigVersion(2)));
    EXPECT_EQ(absent, std::optional<LevelConfigVersion>());
    // A missing version is not the same as version 0.
    EXPECT_NE(absent, std::optional(LevelConfigVersion(0)));
    EXPECT_EQ(LevelConfigVersion(3).ToString(), "[Version(3)]");
}

TEST(LevelConfigMigratorTest, AStepsAssertionNamesTheStep) {
    try {
        StepV2ToV3().Migrate(std::string_view(R"({"Version":2})"));
        FAIL() << "a document without Data was migrated";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "[StepV2ToV3] no Data");
    }
}

}  // namespace
